/*
 * Moves the object along its own up axis and reverses when the leg's time runs out.
 */
#include "run/MoveUpAndDown.h"

#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/Services.h"

namespace qb {

void MoveUpAndDown::Start() {
    body_ = gameObject().GetComponent<Rigidbody2D>();
    // Only a kinematic body is driven by velocity; with another type the transform moves instead.
    if (body_ && body_->bodyType() != BodyType::Kinematic) body_ = nullptr;
}

void MoveUpAndDown::Update() {
    const float dt = services().time.deltaTime;
    curMoveTime -= dt;
    const Vec2 direction = transform().up() * (moveUp ? 1.0f : -1.0f);
    if (body_) {
        body_->SetVelocity(direction * moveSpeed);
    } else {
        transform().Translate(direction * (moveSpeed * dt));
    }
    // The reversal takes effect on the next update, so from a curMoveTime of 0 the first downward
    // leg lasts one update.
    if (curMoveTime <= 0.0f) {
        curMoveTime = moveTime;
        moveUp = !moveUp;
    }
}

}  // namespace qb
