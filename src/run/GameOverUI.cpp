/*
 * Refreshes the revive offers every frame from one flag, alreadyUseRevive, and the saved coin
 * balance. Paying sets the flag and takes the coins; the next Update then hides the offers and
 * shrinks the card.
 */
#include "run/GameOverUI.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Services.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "shell/SavedState.h"
#include "wallet/CoinCounter.h"

namespace qb {
namespace {

constexpr Color kFull{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kDimmedImage{1.0f, 1.0f, 1.0f, 0.5f};
constexpr Color kDimmedLabel{1.0f, 1.0f, 1.0f, 0.7f};

void ShowButton(Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void GameOverUI::Start() {
    i = this;
    for (Button* button : gameObject().GetComponentsInChildren<Button>(true)) button->settleSeconds = kSettleSeconds;
}

void GameOverUI::OnDestroy() {
    // Cleared only if still ours, so a newer instance keeps its place.
    if (i == this) i = nullptr;
}

void GameOverUI::ShowOffers(bool shown) {
    ShowButton(reviveByCoinsButton, shown);
    ShowButton(reviveByAdsButton, shown);
    if (continueText) continueText->SetActive(shown);
    if (!panel) return;
    // The top stays put: the centre rises by half of what the bottom loses.
    const float lost = shown ? 0.0f : offersHeight;
    // With an offersHeight of 120, hiding the offers takes 120 from the height and 60 from the y
    // offset.
    panel->Pin({0.5f, 0.5f}, {0.5f, 0.5f}, {panelOffset.x, panelOffset.y - lost * 0.5f},
               {panelSize.x, panelSize.y - lost});
}

void GameOverUI::Update() {
    ShowOffers(!alreadyUseRevive);
    if (alreadyUseRevive || !reviveByCoinsButton) return;
    UiText* label = reviveByCoinsButton->label();
    if (label) label->text = std::to_string(reviveByCoinsAmount);
    // A balance equal to the price is enough.
    const bool affordable = CoinBalance(*services().store) >= reviveByCoinsAmount;
    if (UiImage* image = reviveByCoinsButton->targetImage()) image->color = affordable ? kFull : kDimmedImage;
    if (label) label->color = affordable ? kFull : kDimmedLabel;
    if (coinIcon) coinIcon->color = affordable ? kFull : kDimmedLabel;
    reviveByCoinsButton->SetInteractable(affordable, MoreCoinsNote(*services().store, reviveByCoinsAmount));
}

// Does not compare the balance itself: Update does that by making the button interactable only
// while the price is covered.
void GameOverUI::ReviveByCoins() {
    alreadyUseRevive = true;
    AddCoins(*services().store, -reviveByCoinsAmount);
    // The counter is refreshed by hand after the balance changes, if one exists.
    if (CoinCounter::i) CoinCounter::i->UpdateCounter();
}

}  // namespace qb
