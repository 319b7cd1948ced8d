// A small burst of sparkles under the finger on every press.
#pragma once

#include "platform/Component.h"

namespace qb {

class ParticleBurst;

class TapEffect : public Component {
public:
    /// The burst played at each press.
    ParticleBurst* TapEffectObject = nullptr;

protected:
    void Update() override;
};

}  // namespace qb
