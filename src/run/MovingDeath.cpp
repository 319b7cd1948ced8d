/*
 * Drives the death line through its body's velocity, set on each fixed step. Enabling the object
 * resets position, speed and timers and starts the delay that later sets moveNow. Each step then
 * updates the speed, measures the distance to the runner, checks whether the runner is out, and
 * finally moves.
 */
#include "run/MovingDeath.h"

#include "pets/CharacterScript.h"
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
    secondsInGoo_ = 0.0f;
    // Tied to this object's id; until the delay ends, FixedUpdate leaves the velocity at the zero
    // set above.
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
    // With the defaults, speed 3 becomes 4 above altitude 500 and 5 above 1000, up to 8 above
    // 2500. A step raises it at most once, so a sudden climb is made up over several steps.
    if (altitude > static_cast<float>(scoreNeededToActiveNextSpeed) && curMoveSpeed < maxMoveSpeed) {
        ++curMoveSpeed;
        scoreNeededToActiveNextSpeed += scoreIntervalforNextSpeed;
    }
    if (!rb2D) return;
    GameObject* runner = PlayAreaManager::i ? PlayAreaManager::i->runner() : nullptr;
    if (!runner) {
        rb2D->SetVelocity({});
        return;
    }
    distanceFromPlayer = runner->transform().position().y - transform().position().y;
    // Comes after the distance is updated, which it reads, and before the moveNow check, so it
    // also applies during the delay.
    if (auto* stats = runner->GetComponent<CharacterScript>()) TakeLingeringRunner(*stats);
    if (!moveNow) return;
    // Only a runner far above is caught up with: one below the line is out, never chased downwards.
    const std::int32_t speed = distanceFromPlayer > maxDistanceFromPlayer ? catchUpSpeed : curMoveSpeed;
    rb2D->SetVelocity({rb2D->velocity().x, static_cast<float>(speed)});
}

void MovingDeath::TakeLingeringRunner(CharacterScript& runner) {
    // Counts unbroken time only: one step at or above the line starts it again from 0.
    secondsInGoo_ = distanceFromPlayer < 0.0f ? secondsInGoo_ + services().time.fixedDeltaTime : 0.0f;
    // A runner already out is not put out or logged again.
    if (runner.curHitPoints <= 0.0f) return;
    // With a depth of 60, a distance of -61 ends the run at once, while -60 still leaves the timer
    // to decide.
    const bool belowGoo = distanceFromPlayer < -depth;
    if (secondsInGoo_ <= kMostSecondsInGoo && !belowGoo) return;
    Log::Info(belowGoo ? "The runner fell below the goo" : "The runner stayed in the goo too long");
    runner.curHitPoints = 0.0f;
}

}  // namespace qb
