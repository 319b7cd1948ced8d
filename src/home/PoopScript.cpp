#include "home/PoopScript.h"

#include <string>

#include "audiofx/ParticleEffectsManager.h"
#include "audiofx/PopupTexts.h"
#include "home/PoopManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "shell/SavedState.h"
#include "wallet/CoinCounter.h"

namespace qb {

// Switching the whole object hides its sprite and its tap area at once, and keeps hidden poops out of
// every search of the scene.
void PoopScript::SetShown(bool shown) {
    gameObject().SetActive(shown);
}

bool PoopScript::shown() const {
    return gameObject().activeSelf();
}

void PoopScript::Clean() {
    if (!PoopManager::i || !PoopManager::i->ReturnToPool(gameObject())) return;
    AddPoopCleaningReward(*services().store, kCleaningReward);
    if (CoinCounter::i) {
        CoinCounter::i->UpdateCounter();
        CoinCounter::i->FlyFrom(transform().position(), kCleaningReward);
    }
    if (ParticleEffectsManager::i) ParticleEffectsManager::i->PlaySmolPoof(transform().position());
    if (PopupTexts::i) PopupTexts::i->Show(transform().position(), "+" + std::to_string(kCleaningReward));
    SetShown(false);
    OnPoopClean.Raise();
}

}  // namespace qb
