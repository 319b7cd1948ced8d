/*
 * Copies the runner's stats into the run HUD on each frame of play mode, and hides the power-up
 * elements on request. Update finds the runner through the play area manager and returns before
 * touching any element when there is none, so the last values stay in place after the runner is
 * gone.
 */
#include "run/PlayAreaCharInfo.h"

#include <algorithm>
#include <sstream>

#include "pets/CharacterScript.h"
#include "pets/PetStatTables.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "run/PlayAreaManager.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

void Hide(GameObject* object) {
    if (object) object->SetActive(false);
}

/// A number as the default format writes it: 3, 2.5.
std::string Plain(float value) {
    // A stream drops trailing zeros and keeps six significant digits, where std::to_string would
    // turn 2.5 into 2.500000.
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void PlayAreaCharInfo::Start() {
    i = this;
}

void PlayAreaCharInfo::OnDestroy() {
    // Another instance may have taken over `i` by now, so only its current holder clears it.
    if (i == this) i = nullptr;
}

void PlayAreaCharInfo::HidePowerUpUIs() {
    for (GameObject* part : {cornerVignette, coinMagnet, coinMagnetDurationBar, shield, shieldDurationBar,
                             superBoost, superBoostDurationBar}) {
        Hide(part);
    }
}

void PlayAreaCharInfo::Update() {
    const bool playing = GameStateManager::i && GameStateManager::i->gameState == GameState::playMode;
    GameObject* runner = PlayAreaManager::i ? PlayAreaManager::i->runner() : nullptr;
    const auto* stats = runner ? runner->GetComponent<CharacterScript>() : nullptr;
    if (!playing || !stats) return;
    curActiveCharacter = runner->id();

    if (hitPoints) hitPoints->text = Plain(stats->curHitPoints) + "/" + Plain(stats->hitPoints);
    if (hpBar) {
        // Hit points below 0 give an empty bar instead of a mirrored one, and a maximum of 0 skips
        // the division; 30 of 120 gives 0.25.
        const float share =
            stats->hitPoints > 0.0f ? std::max(stats->curHitPoints, 0.0f) / stats->hitPoints : 0.0f;
        hpBar->transform().SetLocalScale({share, 1.0f});
    }
    if (charIcon) charIcon->sprite = stats->headIcon;
    if (charName) charName->text = stats->petName;
    if (charlevel) charlevel->text = std::to_string(stats->curCharLevel);
    if (status) {
        // Mood is read from the store, not from the runner's component, so a change held only in
        // memory does not show here.
        const float mood =
            services().store->GetFloat(SaveKeys::PetKey(stats->petId(), SaveKeys::kStatusPointsSuffix));
        status->text = std::string(PetStatTables::MoodLabel(mood));
    }
}

}  // namespace qb
