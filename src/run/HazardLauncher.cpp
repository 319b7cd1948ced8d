/*
 * Counts down the frame time and, on each expiry, creates a projectile ahead of the pod and gives
 * its body a velocity.
 */
#include "run/HazardLauncher.h"

#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/Services.h"

namespace qb {

void HazardLauncher::Update() {
    // A negative timer means not yet started, so the configured interval is picked up on the first
    // update.
    if (untilNextShot_ < 0.0f) untilNextShot_ = interval;
    untilNextShot_ -= services().time.deltaTime;
    if (untilNextShot_ > 0.0f) return;
    // Adding keeps the overshoot: with an interval of 2.5, a timer at -0.01 restarts at 2.49.
    untilNextShot_ += interval;
    Shoot();
}

void HazardLauncher::Shoot() {
    if (!projectile) return;
    const float facing = transform().lossyScale().x < 0.0f ? -1.0f : 1.0f;
    const Vec2 ahead = transform().right() * facing;
    GameObject& shot = scene().Instantiate(projectile, gameObject().parent());
    shot.transform().SetPosition(transform().position() + ahead * muzzle);
    if (auto* body = shot.GetComponent<Rigidbody2D>()) body->SetVelocity(ahead * speed);
}

}  // namespace qb
