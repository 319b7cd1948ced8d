/*
 * Animates a tell by rescaling objects frame by frame. Start records the look's rest scale and
 * hides the extras, so it must run before the first Play, or the look would be posed from a scale
 * of 1. Shooters can await Play, while movers call PlayIn and carry on.
 */
#include "enemies/EnemyWindUp.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace qb {

void EnemyWindUp::Start() {
    if (look) restScale_ = look->transform().localScale();
    for (GameObject* shown : {charge, alert}) {
        if (shown) shown->SetActive(false);
    }
}

Routine EnemyWindUp::Play(float seconds) {
    for (GameObject* shown : {charge, alert}) {
        if (shown) shown->SetActive(true);
    }
    // With `seconds` at 0 the loop is skipped, so the division by it never happens.
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += services().time.deltaTime) {
        Pose(elapsed / seconds, elapsed);
        co_await NextFrame();
    }
    Pose(0.0f, 0.0f);
    for (GameObject* shown : {charge, alert}) {
        if (shown) shown->SetActive(false);
    }
}

void EnemyWindUp::PlayIn(float delay, float seconds) {
    scene().routines().Start(PlayAfter(delay, seconds), gameObject().id());
}

Routine EnemyWindUp::PlayAfter(float delay, float seconds) {
    co_await WaitSeconds(delay);
    co_await Play(seconds);
}

void EnemyWindUp::Pose(float share, float elapsed) {
    if (look) {
        // The tremble grows with the share and widens as it flattens. Halfway through one second
        // the sine is 0, leaving the swell alone: 1.07 times the width, 0.95 times the height.
        const float tremble =
            share * kTremble * std::sin(elapsed * kTrembleHz * 2.0f * std::numbers::pi_v<float>);
        look->transform().SetLocalScale({restScale_.x * (1.0f + kSwell.x * share + tremble),
                                         restScale_.y * (1.0f + kSwell.y * share - tremble)});
    }
    if (charge) charge->transform().SetLocalScale({share, share});
    if (alert) {
        const float pop = std::fmin(share / kAlertPop, 1.0f);
        alert->transform().SetLocalScale({pop, pop});
    }
}

}  // namespace qb
