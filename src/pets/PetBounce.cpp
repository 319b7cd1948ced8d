/*
 * Plays two motions on the drawn pet: a timed hop that sets its position and a damped spring that
 * sets its scale. Hop and Squash set the starting state, and LateUpdate then advances both each
 * frame. A hop stretches the pet at take-off and squashes it on landing.
 */
#include "pets/PetBounce.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Services.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {

void PetBounce::Hop(float height) {
    if (!look) return;
    // Taken once, so a hop begun in mid-air still comes down to the original position.
    if (!restPosition_) restPosition_ = look->transform().localPosition();
    hopElapsed_ = 0.0f;
    hopHeight_ = height;
    Squash(-kHopSquash);
}

void PetBounce::Squash(float amount) {
    if (!look || ReducesMotion(*services().store)) return;
    if (!restScale_) restScale_ = look->transform().localScale();
    squash_ = std::clamp(amount, -kMaxSquash, kMaxSquash);
    squashSpeed_ = 0.0f;
    Apply();
}

void PetBounce::OnTapped() {
    const GameStateManager* flow = GameStateManager::i;
    if (flow && flow->gameState == GameState::roomMode && !IsHopping()) Hop(kTapHop);
}

void PetBounce::LateUpdate() {
    if (!look) return;
    const float dt = services().time.deltaTime;
    if (hopElapsed_) {
        *hopElapsed_ += dt;
        const float t = std::min(*hopElapsed_ / kHopSeconds, 1.0f);
        // A parabola, zero at both ends: a 0.35 hop peaks at t = 0.5 with 4 * 0.35 * 0.25 = 0.35.
        look->transform().SetLocalPosition(*restPosition_ + Vec2{0.0f, 4.0f * hopHeight_ * t * (1.0f - t)});
        if (t >= 1.0f) {
            hopElapsed_.reset();
            Squash(kHopSquash);
        }
    }
    if (restScale_ && (squash_ != 0.0f || squashSpeed_ != 0.0f)) {
        // A damped spring, stepped in small slices so a long frame cannot make it ring wider.
        for (float left = dt; left > 0.0f; left -= 0.01f) {
            const float step = std::min(left, 0.01f);
            squashSpeed_ += (-kStiffness * squash_ - kDamping * squashSpeed_) * step;
            squash_ += squashSpeed_ * step;
        }
        // Exact zeros make the test above fail next frame, so a settled pet's scale is no longer
        // written.
        if (std::fabs(squash_) < 0.002f && std::fabs(squashSpeed_) < 0.02f) squash_ = squashSpeed_ = 0.0f;
        Apply();
    }
}

void PetBounce::Apply() {
    if (!look || !restScale_) return;
    // A squash of 0.18 gives 1.18 of the rest width and 0.82 of the rest height.
    look->transform().SetLocalScale({restScale_->x * (1.0f + squash_), restScale_->y * (1.0f - squash_)});
}

void PetBounce::OnDisable() {
    if (!look) return;
    squash_ = squashSpeed_ = 0.0f;
    if (restScale_) look->transform().SetLocalScale(*restScale_);
    // Only a hop cut short needs this, as a landed one has already returned to rest.
    if (hopElapsed_ && restPosition_) look->transform().SetLocalPosition(*restPosition_);
    hopElapsed_.reset();
}

}  // namespace qb
