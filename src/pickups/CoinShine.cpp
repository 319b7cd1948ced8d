#include "pickups/CoinShine.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Services.h"

namespace qb {
namespace {

constexpr float kTwoPi = 6.28318530718f;
/// A golden-ratio step spreads the objects' phases evenly without drawing from the game's randomness.
constexpr float kPhaseStep = 0.618034f;

}  // namespace

void CoinShine::Start() {
    phase_ = std::fmod(static_cast<float>(gameObject().id().value) * kPhaseStep, 1.0f);
    clock_ = phase_ * kTwinkleEvery;
}

void CoinShine::LateUpdate() {
    clock_ += services().time.deltaTime;
    const float turn = std::cos(kTwoPi * (clock_ / kTurnSeconds + phase_));
    const float width = kNarrowest + (1.0f - kNarrowest) * std::fabs(turn);
    transform().SetLocalScale({width, 1.0f});
    if (!twinkle) return;
    const float age = std::fmod(clock_, kTwinkleEvery);
    const float pop = age < kTwinkleSeconds ? std::sin(kTwoPi * 0.5f * age / kTwinkleSeconds) : 0.0f;
    // Undoes the turn's narrowing, so the twinkle keeps its shape.
    twinkle->transform().SetLocalScale({pop / width, pop});
}

}  // namespace qb
