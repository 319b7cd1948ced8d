/*
 * Records the player's starting pet and hands over to the home. A choice writes the pet's saved
 * flags, brings the roster's lists in line, raises the event and last starts the main menu, so
 * each step finds the earlier ones done. The roster and menu steps are skipped when their
 * instances are not set.
 */
#include "shell/StartingScreenScript.h"

#include <algorithm>
#include <string_view>

#include "pets/CharacterData.h"
#include "pets/CharacterDataManager.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "services/AchievementsManager.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"
#include "shell/TitleScreenScript.h"

namespace qb {
namespace {

constexpr std::string_view kChoiceAchievement = "achievement_good_decision";

void AppendOnce(std::vector<const CharacterData*>& list, const CharacterData& pet) {
    // Compares addresses, not names, so the pet must be the catalogue's own record; a copy would
    // be listed a second time.
    if (std::find(list.begin(), list.end(), &pet) == list.end()) list.push_back(&pet);
}

}  // namespace

void StartingScreenScript::Start() {
    i = this;
    if (auto* canvas = gameObject().GetComponent<Canvas>()) canvas->SetShown(false);
}

void StartingScreenScript::OnEnable() {
    if (TitleScreenScript* title = TitleScreenScript::i; title && title->gameObject().activeSelf()) {
        title->gameObject().SetActive(false);
    }
}

void StartingScreenScript::OnDestroy() {
    if (i == this) i = nullptr;
}

void StartingScreenScript::ChooseStartingCharacter(const CharacterData& charData) {
    if (AchievementsManager::i) AchievementsManager::i->AdvanceUnlessDone(kChoiceAchievement, 1);

    KeyValueStore& store = *services().store;
    SetPresenceFlag(store, charData.name);
    SetPresenceFlag(store, SaveKeys::PetKey(charData.name, SaveKeys::kActiveSuffix));
    SetPresenceFlag(store, SaveKeys::kStartingCharacter);

    if (CharacterDataManager* roster = CharacterDataManager::i) {
        AppendOnce(roster->ownedCharactersList, charData);
        AppendOnce(roster->activeCharList, charData);
        roster->InitializedCharacters();
    }
    // Set before the event so that listeners can read it. Only the pointer is kept, so the record
    // must stay alive.
    chosenChar = &charData;
    OnChooseStartingChar.Raise();
    if (GameStateManager* flow = GameStateManager::i) {
        if (flow->gameUI) flow->gameUI->SetActive(true);
        flow->StartMainMenu();
    }
}

}  // namespace qb
