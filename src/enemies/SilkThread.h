// The strand a hanging creature dangles from: it stretches from the creature up to a fixed height.
#pragma once

#include "platform/Component.h"

namespace qb {

class SpriteRenderer;

/// On a child of the creature, with a sprite whose pivot is its bottom end.
class SilkThread : public Component {
public:
    /// How far above the creature's starting point the strand is tied.
    float reach = 4.5f;
    float width = 0.08f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    SpriteRenderer* renderer_ = nullptr;
    float anchorY_ = 0.0f;
};

}  // namespace qb
