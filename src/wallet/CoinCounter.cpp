#include "wallet/CoinCounter.h"

#include <string>

#include "decoration/DecorationUIManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"
#include "shell/SavedState.h"

namespace qb {

void CoinCounter::Awake() {
    i = this;
    counter = gameObject().GetComponent<UiText>();
    UpdateCounter();
    DecorationUIManager::OnPurchaseDeco.Subscribe([this] { UpdateCounter(); });
    GameStateManager::OnPlayArea.Subscribe([this] { HideAddCoin(); });
    GameStateManager::OnStartMainMenu.Subscribe([this] { ShowAddCoin(); });
}

void CoinCounter::Start() {
    if (!devMode) return;
    AddDeveloperTopUp(*services().store, CoinsAmountOnDevMode);
    UpdateCounter();
}

void CoinCounter::OnDestroy() {
    if (i == this) i = nullptr;
}

void CoinCounter::UpdateCounter() {
    if (counter) counter->text = std::to_string(CoinBalance(*services().store));
}

void CoinCounter::HideAddCoin() {
    if (addCoinButton) addCoinButton->gameObject().SetActive(false);
}

void CoinCounter::ShowAddCoin() {
    if (addCoinButton) addCoinButton->gameObject().SetActive(true);
}

}  // namespace qb
