/*
 * Turns the runner's jumps, landings and deaths into squashes, particles and a camera shake. Jumps
 * and deaths arrive as events subscribed in Awake, while landings are found in FixedUpdate by
 * comparing the grounded state with that of the step before.
 */
#include "run/RunnerFeedback.h"

#include <algorithm>

#include "audiofx/ParticleEffectsManager.h"
#include "pets/PetBounce.h"
#include "platform/GameObject.h"
#include "platform/ParticleBurst.h"
#include "platform/Rigidbody2D.h"
#include "run/CameraScript.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/PlayAreaManager.h"

namespace qb {
namespace {

PetBounce* BounceOf(GameObject* runner) {
    return runner ? runner->GetComponent<PetBounce>() : nullptr;
}

}  // namespace

void RunnerFeedback::Awake() {
    CharacterPlayAreaAI::OnCharJump.Subscribe([this] { OnJump(); });
    PlayAreaManager::OnCharDeath.Subscribe([this] { OnDeath(); });
}

void RunnerFeedback::OnJump() {
    // The event can arrive while this component is disabled or no play area exists, and is then
    // ignored.
    if (!isActiveAndEnabled() || !PlayAreaManager::i) return;
    if (PetBounce* bounce = BounceOf(PlayAreaManager::i->runner())) bounce->Squash(kJumpStretch);
}

void RunnerFeedback::OnDeath() {
    if (!isActiveAndEnabled() || !PlayAreaManager::i) return;
    ParticleEffectsManager::PlayAt(deathBurst, PlayAreaManager::i->respawnPoint);
    if (CameraScript::i) CameraScript::i->TriggerShake();
}

// Every step, so a landing between two frames is not missed.
void RunnerFeedback::FixedUpdate() {
    GameObject* runner = PlayAreaManager::i ? PlayAreaManager::i->runner() : nullptr;
    const auto* ai = runner ? runner->GetComponent<CharacterPlayAreaAI>() : nullptr;
    if (!ai) return;
    // A new runner starts from its own grounded state, so one that already stands is not counted
    // as landing.
    if (runner->id() != runner_) {
        runner_ = runner->id();
        wasGrounded_ = ai->isGrounded;
        landings_ = 0;
    }
    const bool grounded = ai->isGrounded;
    if (grounded && !wasGrounded_) {
        ++landings_;
        // A harder landing squashes more.
        const float impact = std::clamp(fallSpeed_ / (kDustFallSpeed * 6.0f), 0.35f, 1.0f);
        // The share is full at a fall speed of 24. A fall at 12 gives 0.5, a squash of 0.16, and
        // anything below 8.4 is held at 0.35.
        if (PetBounce* bounce = BounceOf(runner)) bounce->Squash(kLandSquash * impact);
        if (fallSpeed_ >= kDustFallSpeed) ParticleEffectsManager::PlayAt(dust, runner->transform().position());
    }
    // Stored after the landing check, so a landing is judged by the speed of the step before, as
    // contact may already have stopped the body.
    if (const auto* body = runner->GetComponent<Rigidbody2D>()) fallSpeed_ = std::max(0.0f, -body->velocity().y);
    wasGrounded_ = grounded;
}

}  // namespace qb
