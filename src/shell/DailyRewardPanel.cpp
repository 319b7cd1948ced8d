/*
 * Listens for the claimed daily reward and plays it as one timed routine: the card, the flight of
 * the coins, then the empty canvas put away.
 */
#include "shell/DailyRewardPanel.h"

#include <algorithm>
#include <string>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"
#include "wallet/CoinCounter.h"
#include "wallet/CoinFlight.h"

namespace qb {

void DailyRewardPanel::Awake() {
    GameStateManager::OnDailyReward.Subscribe([this] {
        if (const GameStateManager* flow = GameStateManager::i) Present(flow->dailyRewardCoinsAmount);
    });
}

void DailyRewardPanel::Present(int coins) {
    if (amountText) amountText->text = "+" + std::to_string(coins);
    // The earlier run is stopped first, or its remaining steps would hide the card and canvas of
    // the new one.
    scene().routines().Stop(presentation_);
    presentation_ = scene().routines().Start(Presentation(coins), gameObject().id());
}

bool DailyRewardPanel::IsPresenting() const { return canvas && canvas->shown(); }

Routine DailyRewardPanel::Presentation(int coins) {
    if (canvas) canvas->SetShown(true);
    if (card) card->SetActive(true);
    co_await WaitSeconds(kShowSeconds);

    const UiRect* from = pile ? pile->GetComponent<UiRect>() : nullptr;
    if (from && CoinCounter::i) CoinCounter::i->FlyFromScreen(from->RectOnScreen().center(), coins);
    if (card) card->SetActive(false);
    // The canvas stays for one flight plus a gap per flying coin. The cap keeps a large reward
    // from stretching the wait; 0 coins wait for the flight time alone.
    const int flying = std::clamp(coins, 0, CoinCounter::kMostFlyingCoins);
    co_await WaitSeconds(CoinFlight::kSeconds + CoinCounter::kFlyingCoinGap * static_cast<float>(flying));
    if (canvas) canvas->SetShown(false);
}

}  // namespace qb
