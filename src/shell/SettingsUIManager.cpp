#include "shell/SettingsUIManager.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"

namespace qb {
namespace {

void Activate(Component* part, bool active) {
    if (part) part->gameObject().SetActive(active);
}

}  // namespace

void SettingsUIManager::Start() {
    i = this;
}

void SettingsUIManager::OnDestroy() {
    if (i == this) i = nullptr;
}

bool SettingsUIManager::IsAsking() const {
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
    DeleteDataCancel();
    GameStateManager* flow = GameStateManager::i;
    if (!flow) return;
    if (flow->settingsMenu) flow->settingsMenu->SetShown(false);
    if (flow->coinsUI) flow->coinsUI->SetShown(false);
    flow->RemoveCharacters();
    flow->DeleteData();
    if (flow->titleScreen) flow->titleScreen->SetActive(true);
    OnTitleScreenMenu.Raise();
}

}  // namespace qb
