/*
 * Raises the death line at a speed that grows with the altitude score, after a delay on each
 * activation. OnEnable resets position, speed and threshold; FixedUpdate then picks the normal or
 * the catch-up speed and sets it on the body.
 */
#include "run/MovingDeath.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "run/PlayAreaManager.h"
#include "run/ScoreManager.h"

namespace qb {

void MovingDeath::Awake() {
    i = this;
    initialPos = transform().position();
    rb2D = gameObject().GetComponent<Rigidbody2D>();
}

void MovingDeath::OnDestroy() {
    if (i == this) i = nullptr;
}

void MovingDeath::OnEnable() {
    if (rb2D) rb2D->SetVelocity({});
    transform().SetPosition(initialPos);
    moveNow = false;
    scene().routines().Start(Delay(), gameObject().id());
    curMoveSpeed = startingMoveSpeed;
    scoreNeededToActiveNextSpeed = scoreIntervalforNextSpeed;
}

Routine MovingDeath::Delay() {
    co_await WaitSeconds(static_cast<float>(spawnDelay));
    moveNow = true;
    Log::Info("Death is moving now");
}

void MovingDeath::FixedUpdate() {
    const float altitude = ScoreManager::i ? ScoreManager::i->altitudeScore : 0.0f;
    if (altitude > static_cast<float>(scoreNeededToActiveNextSpeed) && curMoveSpeed < maxMoveSpeed) {
        // At most one step per physics update: with an interval of 50, an altitude of 120 passes
        // 50 and 100 in two updates, then the threshold waits at 150.
        ++curMoveSpeed;
        scoreNeededToActiveNextSpeed += scoreIntervalforNextSpeed;
    }
    if (!rb2D) return;
    const GameObject* runner = PlayAreaManager::i ? PlayAreaManager::i->runner() : nullptr;
    if (!runner) {
        // The body would otherwise keep its last velocity and go on rising.
        rb2D->SetVelocity({});
        return;
    }
    distanceFromPlayer = Vec2::Distance(runner->transform().position(), transform().position());
    if (!moveNow) return;
    // Catching up leaves curMoveSpeed untouched, so the normal speed returns once the runner is
    // near enough.
    const std::int32_t speed = distanceFromPlayer > maxDistanceFromPlayer ? catchUpSpeed : curMoveSpeed;
    rb2D->SetVelocity({rb2D->velocity().x, static_cast<float>(speed)});
}

}  // namespace qb
