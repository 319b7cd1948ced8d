/*
 * The store holds the truth for every switch: Toggle() writes there and UpdateUI() redraws all of
 * them from it, then has the sound manager catch up. The delete question is a swap of active
 * objects, with the delete button on one side and the question with its answers on the other.
 * Confirming folds the question, then hands the deletion itself to the GameStateManager.
 */
#include "shell/SettingsUIManager.h"

#include "audiofx/SoundManager.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Services.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

void Activate(Component* part, bool active) {
    if (part) part->gameObject().SetActive(active);
}

}  // namespace

void SettingsUIManager::Start() {
    i = this;
    UpdateUI();
}

void SettingsUIManager::OnDestroy() {
    // Another instance may have started since and taken `i`; clearing it without this check would
    // lose that one.
    if (i == this) i = nullptr;
}

void SettingsUIManager::UpdateUI() {
    const KeyValueStore& store = *services().store;
    for (const Switch& setting : switches) {
        const bool on = IsSettingOn(store, setting.saveTag, setting.onWhenAbsent);
        if (setting.state) setting.state->text = on ? kOnText : kOffText;
        // The face changes only when both pictures are set; otherwise it keeps the one it has.
        if (setting.face && onFace && offFace) setting.face->sprite = on ? onFace : offFace;
    }
    if (SoundManager::i) SoundManager::i->UpdateSounds();
}

void SettingsUIManager::Toggle(std::string_view saveTag) {
    const Switch* setting = Find(saveTag);
    // A tag missing from `switches` is still flipped in the store, counted as on when absent.
    ToggleSetting(*services().store, saveTag, setting ? setting->onWhenAbsent : true);
    UpdateUI();
}

const SettingsUIManager::Switch* SettingsUIManager::Find(std::string_view saveTag) const {
    for (const Switch& setting : switches) {
        if (setting.saveTag == saveTag) return &setting;
    }
    return nullptr;
}

bool SettingsUIManager::IsAsking() const {
    // No separate flag records the asking state; the question text's own active flag is that
    // state, so both swaps below must keep switching it.
    return deleteConfirmationText && deleteConfirmationText->gameObject().activeSelf();
}

void SettingsUIManager::DeleteDataStart() {
    Activate(deleteDataYes, true);
    Activate(deleteDataNo, true);
    Activate(deleteConfirmationText, true);
    Activate(deleteData, false);
}

void SettingsUIManager::DeleteDataCancel() {
    Activate(deleteData, true);
    Activate(deleteDataYes, false);
    Activate(deleteDataNo, false);
    Activate(deleteConfirmationText, false);
}

void SettingsUIManager::DeleteDataConfirm() {
    // Done before the check for `flow`, so the question is withdrawn even when nothing can be
    // deleted.
    DeleteDataCancel();
    GameStateManager* flow = GameStateManager::i;
    if (!flow) return;
    if (flow->settingsMenu) flow->settingsMenu->SetShown(false);
    if (flow->coinsUI) flow->coinsUI->SetShown(false);
    flow->RemoveCharacters();
    flow->DeleteData();
    if (flow->titleScreen) flow->titleScreen->SetActive(true);
    // Raised last, so listeners run after DeleteData() and with the title already activated.
    OnTitleScreenMenu.Raise();
}

}  // namespace qb
