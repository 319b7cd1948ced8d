/*
 * Compares, on each update with the pet panel open, the shown pet's level with the one remembered
 * for its identifier, and starts the badge's timed pop when it has risen. The first sight of a pet
 * only records its level. The level is stored after the comparison, so one rise celebrates once,
 * and the timer advances in the same LateUpdate.
 */
#include "pets/LevelUpCelebration.h"

#include <algorithm>

#include "audiofx/ParticleEffectsManager.h"
#include "pets/CharacterInfoUIManager.h"
#include "pets/CharacterScript.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace qb {

void LevelUpCelebration::LateUpdate() {
    const CharacterInfoUIManager* panel = CharacterInfoUIManager::i;
    GameObject* pet = panel && panel->IsOpen() ? scene().Resolve(panel->curCharSelected) : nullptr;
    const auto* stats = pet ? pet->GetComponent<CharacterScript>() : nullptr;
    if (!stats) {
        shownPet_ = {};
    } else {
        const auto seen = seen_.find(stats->petId());
        const bool fresh = pet->id() != shownPet_;
        // Switching to another pet can restart a running celebration; a further rise of the same
        // pet meanwhile is only recorded.
        if (seen != seen_.end() && stats->curCharLevel > seen->second && (fresh || !celebrating())) Celebrate(*pet);
        seen_[stats->petId()] = stats->curCharLevel;
        shownPet_ = pet->id();
    }

    if (!elapsed_ || !badge) return;
    *elapsed_ += services().time.unscaledDeltaTime;
    if (*elapsed_ >= kShowSeconds || !stats) {
        elapsed_.reset();
        badge->SetActive(false);
        return;
    }
    const float pop = Evaluate(Ease::OutBack, std::min(*elapsed_ / kPopSeconds, 1.0f));
    badge->transform().SetLocalScale({pop, pop});
}

void LevelUpCelebration::Celebrate(const GameObject& pet) {
    elapsed_ = 0.0f;
    if (badge) {
        badge->SetActive(true);
        badge->transform().SetLocalScale({0.0f, 0.0f});
    }
    if (ParticleEffectsManager::i) ParticleEffectsManager::i->PlayProjectileHit(pet.transform().position());
}

}  // namespace qb
