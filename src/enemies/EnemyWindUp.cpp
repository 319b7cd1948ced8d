/*
 * Plays the tell by rescaling two objects over time: Start records the look's rest scale and hides
 * the charge, and Play drives Pose frame by frame before restoring both.
 */
#include "enemies/EnemyWindUp.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Services.h"

namespace qb {

void EnemyWindUp::Start() {
    if (look) restScale_ = look->transform().localScale();
    if (charge) charge->SetActive(false);
}

Routine EnemyWindUp::Play(float seconds) {
    if (charge) charge->SetActive(true);
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += services().time.deltaTime) {
        Pose(elapsed / seconds, elapsed);
        co_await NextFrame();
    }
    Pose(0.0f, 0.0f);
    if (charge) charge->SetActive(false);
}

// The tremble grows with `share` and widens the look as it flattens it. At share 1 the width is
// 1.14 and the height 0.9 of rest, give or take 0.03.
void EnemyWindUp::Pose(float share, float elapsed) {
    if (look) {
        const float tremble =
            share * kTremble * std::sin(elapsed * kTrembleHz * 2.0f * std::numbers::pi_v<float>);
        look->transform().SetLocalScale({restScale_.x * (1.0f + kSwell.x * share + tremble),
                                         restScale_.y * (1.0f + kSwell.y * share - tremble)});
    }
    if (charge) charge->transform().SetLocalScale({share, share});
}

}  // namespace qb
