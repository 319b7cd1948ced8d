// Moves a platform or obstacle up and down along its own vertical axis in alternating legs.
#pragma once

#include "platform/Component.h"

namespace qb {

class Rigidbody2D;

/// With a kinematic body on the object the motion is its velocity, so what stands on it rides along;
/// without one the object's transform moves.
class MoveUpAndDown : public Component {
public:
    /// Seconds per leg.
    float moveTime = 2.0f;
    /// Seconds left in the current leg; its starting value is configuration.
    float curMoveTime = 0.0f;
    /// Units per second.
    float moveSpeed = 2.0f;
    /// The current direction; the first leg goes down.
    bool moveUp = false;

protected:
    void Start() override;
    void Update() override;

private:
    Rigidbody2D* body_ = nullptr;
};

}  // namespace qb
