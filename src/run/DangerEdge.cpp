/*
 * Turns the height gap between runner and death line into a danger value from 0 to 1, eases the
 * kept value towards it each frame and writes it, times a throb, into the image's alpha.
 */
#include "run/DangerEdge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/UiImage.h"
#include "run/MovingDeath.h"
#include "run/PlayAreaManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {

float DangerEdge::DangerFor(float gap) {
    // A gap of 17 gives (28 - 17) / 22 = 0.5; the clamp holds 0 from 28 up and 1 from 6 down.
    return std::clamp((kCalmGap - gap) / (kCalmGap - kAlarmGap), 0.0f, 1.0f);
}

void DangerEdge::LateUpdate() {
    const GameObject* runner = PlayAreaManager::i ? PlayAreaManager::i->runner() : nullptr;
    const MovingDeath* death = MovingDeath::i;
    // Without a runner (the pause before the game-over screen) the glow lets go gently.
    const float target = runner && death && death->isActiveAndEnabled()
                             ? DangerFor(runner->transform().position().y - death->transform().position().y)
                             : 0.0f;
    const float dt = services().time.unscaledDeltaTime;
    // The cap at 1 keeps a frame longer than a sixth of a second from overshooting the target.
    danger_ += (target - danger_) * std::min(1.0f, dt * 6.0f);
    const float rate = kSlowThrob + (kFastThrob - kSlowThrob) * danger_;
    // Accumulating the phase lets the rate change without a jump in the glow.
    phase_ = std::fmod(phase_ + dt * rate, 1.0f);
    const bool throbs = !ReducesMotion(*services().store);
    const float throb = throbs ? 0.8f + 0.2f * std::sin(2.0f * std::numbers::pi_v<float> * phase_) : 1.0f;
    if (auto* image = gameObject().GetComponent<UiImage>()) image->color.a = danger_ * throb;
}

}  // namespace qb
