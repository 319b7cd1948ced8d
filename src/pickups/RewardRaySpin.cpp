#include "pickups/RewardRaySpin.h"

#include "platform/GameObject.h"
#include "platform/RoutineRunner.h"
#include "platform/Scene.h"
#include "platform/TweenRunner.h"

namespace qb {

void RewardRaySpin::Awake() {
    spinTag = RoutineRunner::TagFor(gameObject(), "Spin");
}

void RewardRaySpin::Start() {
    scene().routines().Start(Spin(), gameObject().id(), spinTag);
}

Routine RewardRaySpin::Spin() {
    TweenRunner& tweens = scene().tweens();
    // The whole turn, not the shortest way to the same angle (which is none at all).
    const auto get = [](GameObject& ray) { return Vec2{ray.transform().localRotation(), 0.0f}; };
    const auto set = [](GameObject& ray, Vec2 angle) { ray.transform().SetLocalRotation(angle.x); };
    for (;;) {
        transform().SetLocalRotation(0.0f);
        co_await tweens.Wait(
            tweens.Start(gameObject(), get, set, {kTurnDegrees, 0.0f}, kSpinSeconds, Ease::Linear));
    }
}

}  // namespace qb
