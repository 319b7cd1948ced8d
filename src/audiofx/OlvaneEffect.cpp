/*
 * Runs an endless routine while the component is enabled: each round starts a scale and a tilt
 * tween together, pauses, then flips the phase. The phase outlives a disable, so enabling again
 * repeats the round that was cut short.
 */
#include "audiofx/OlvaneEffect.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace qb {

void OlvaneEffect::Awake() {
    startingScale = transform().localScale();
}

void OlvaneEffect::OnEnable() {
    wobble_ = scene().routines().Start(Wobble(), gameObject().id());
}

void OlvaneEffect::OnDisable() {
    scene().routines().Stop(wobble_);
}

OlvaneEffect::Round OlvaneEffect::PlanRound(Random& random) const {
    Round round;
    // Both targets are measured from startingScale, not from the current scale, so rounds never
    // add up: 1.0, 0.9, 1.0 again.
    round.scale = isUp ? startingScale : startingScale - Vec2{kShrink, kShrink};
    round.scaleSeconds = random.Range(kShortestTween, movementLength);
    round.tilt = static_cast<float>(isUp ? random.Range(0, kMaxTilt) : random.Range(-kMaxTilt, 0));
    round.tiltSeconds = random.Range(kShortestTween, movementLength);
    round.pauseSeconds = random.Range(kShortestPause, movementLength);
    return round;
}

Routine OlvaneEffect::Wobble() {
    while (true) {
        const Round round = PlanRound(services().random);
        scene().tweens().ScaleTo(gameObject(), round.scale, round.scaleSeconds);
        scene().tweens().RotateTo(gameObject(), round.tilt, round.tiltSeconds);
        // The pause is drawn apart from the tween times, so a round can end before its tweens do,
        // such as 0.3 s against 1.0 s.
        co_await WaitSeconds(round.pauseSeconds);
        isUp = !isUp;
    }
}

}  // namespace qb
