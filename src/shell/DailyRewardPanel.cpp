#include "shell/DailyRewardPanel.h"

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ObjectId.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/TweenRunner.h"
#include "platform/UiAnimator.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"

namespace qb {
namespace {

Vec2 MiddleOnScreen(const GameObject* object) {
    const UiRect* rect = object ? object->GetComponent<UiRect>() : nullptr;
    return rect ? rect->RectOnScreen().center() : Vec2{};
}

}  // namespace

void DailyRewardPanel::Awake() {
    GameStateManager::OnDailyReward.Subscribe([this] {
        if (const GameStateManager* flow = GameStateManager::i) Present(flow->dailyRewardCoinsAmount);
    });
}

void DailyRewardPanel::Present(int coins) {
    if (amountText) amountText->text = "+" + std::to_string(coins);
    scene().routines().Stop(presentation_);
    presentation_ = scene().routines().Start(Presentation(), gameObject().id());
}

bool DailyRewardPanel::IsPresenting() const { return canvas && canvas->shown(); }

Routine DailyRewardPanel::Presentation() {
    if (canvas) canvas->SetShown(true);
    if (card) card->SetActive(true);
    co_await WaitSeconds(kShowSeconds);

    const Vec2 from = MiddleOnScreen(pile);
    const Vec2 to = MiddleOnScreen(target);
    if (card) card->SetActive(false);
    std::vector<ObjectId> flying;
    for (int coin = 0; coin < kFlyingCoins; ++coin) {
        GameObject& made = FlyingCoin(from);
        made.AddComponent<UiAnimator>().MoveTo(to, kFlightSeconds, Ease::InOutQuad);
        flying.push_back(made.id());
        co_await WaitSeconds(kLaunchGapSeconds);
    }
    co_await WaitSeconds(kFlightSeconds);
    for (ObjectId id : flying) {
        if (GameObject* coin = scene().Resolve(id)) scene().Destroy(*coin);
    }
    if (canvas) canvas->SetShown(false);
    if (hop) {
        hop->transform().SetLocalScale({kHopScale, kHopScale});
        scene().tweens().ScaleTo(*hop, {1.0f, 1.0f}, kHopSeconds);
    }
}

GameObject& DailyRewardPanel::FlyingCoin(Vec2 at) {
    GameObject& coin = scene().CreateObject("dailyRewardFlyingCoin", canvas ? &canvas->gameObject() : nullptr);
    coin.AddComponent<UiRect>().Pin({0.0f, 0.0f}, {0.5f, 0.5f}, at, kFlyingCoinSize);
    UiImage& image = coin.AddComponent<UiImage>();
    image.sprite = coinSprite;
    image.raycastTarget = false;
    return coin;
}

}  // namespace qb
