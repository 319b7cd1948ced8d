/*
 * Shows the saved coin balance as a number that counts up on gains, and sends coin images flying
 * towards it. UpdateCounter reads the store and sets the goal, Update moves the shown number there
 * in unscaled time, and Show writes it to the label. The flights are for show: they change neither
 * the balance nor the count, so whoever pays the coins must also call UpdateCounter.
 */
#include "wallet/CoinCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "decoration/DecorationUIManager.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"
#include "shell/SavedState.h"
#include "wallet/CoinFlight.h"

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
    // Makes the next update jump straight to the topped-up balance instead of counting up to it.
    drawn_ = false;
    UpdateCounter();
}

void CoinCounter::OnDestroy() {
    if (i == this) i = nullptr;
}

void CoinCounter::UpdateCounter() {
    const std::int64_t balance = CoinBalance(*services().store);
    target_ = balance;
    // The first drawing and any drop are shown at once; only a rise is counted up.
    if (!drawn_ || balance < shown_) {
        drawn_ = true;
        // Marks the count as finished before Show runs, since Show puts the scale back to 1 only
        // then; otherwise a drop in mid-count would leave the label enlarged.
        elapsed_ = kCountUpSeconds;
        Show(balance);
        return;
    }
    if (balance == shown_) return;
    // Starting from the number on screen lets a gain during a running count carry on without
    // jumping back.
    from_ = shown_;
    elapsed_ = 0.0f;
}

void CoinCounter::FlyFrom(Vec2 worldPoint, std::int32_t coins) {
    const Camera* camera = scene().mainCamera();
    if (!camera) return;
    if (worldFlights) {
        Fly(*worldFlights, camera->WorldToScreen(worldPoint), coins);
    } else {
        FlyFromScreen(camera->WorldToScreen(worldPoint), coins);
    }
}

void CoinCounter::FlyFromScreen(Vec2 from, std::int32_t coins) {
    // The search starts at the counter's own object and goes up to the nearest canvas; with none,
    // no coins fly.
    GameObject* canvas = &gameObject();
    while (canvas && !canvas->GetComponent<Canvas>()) canvas = canvas->parent();
    if (canvas) Fly(*canvas, from, coins);
}

void CoinCounter::Fly(GameObject& canvas, Vec2 from, std::int32_t coins) {
    if (!flyingCoinSprite) return;
    const GameObject& target = flightTarget ? *flightTarget : gameObject();
    const auto* targetRect = target.GetComponent<UiRect>();
    const Vec2 to = targetRect ? targetRect->RectOnScreen().center() : Vec2{};
    // One image per coin up to the limit; zero or a negative amount makes none.
    const int count = std::clamp(coins, 0, kMostFlyingCoins);
    for (int n = 0; n < count; ++n) {
        GameObject& coin = scene().CreateObject("flyingCoin", &canvas);
        coin.AddComponent<UiRect>().Pin({0.0f, 0.0f}, {0.5f, 0.5f}, from, {kFlyingCoinSize, kFlyingCoinSize});
        UiImage& image = coin.AddComponent<UiImage>();
        image.sprite = flyingCoinSprite;
        // Keeps the flying coins from catching taps meant for the controls beneath them.
        image.raycastTarget = false;
        CoinFlight& flight = coin.AddComponent<CoinFlight>();
        flight.from = from;
        flight.to = to;
        // The coins leave one after another: the first at once, the third after two gaps.
        flight.delay = kFlyingCoinGap * static_cast<float>(n);
        flight.Fly();
    }
}

void CoinCounter::Update() {
    if (elapsed_ >= kCountUpSeconds) return;
    elapsed_ = std::fmin(elapsed_ + services().time.unscaledDeltaTime, kCountUpSeconds);
    const float t = elapsed_ / kCountUpSeconds;
    const double eased = Evaluate(Ease::OutCubic, t);
    // Rounding up makes even a small gain move early: from 10 to 13 at an eased 0.1 shows 11.
    // Capping elapsed_ lets the last step land exactly on the target with the bounce back at 1.
    Show(from_ + static_cast<std::int64_t>(std::ceil(static_cast<double>(target_ - from_) * eased)));
    const float bounce = 1.0f + kBounceScale * (1.0f - t) * (1.0f - t);
    transform().SetLocalScale({bounce, bounce});
}

void CoinCounter::Show(std::int64_t value) {
    shown_ = value;
    if (counter) counter->text = std::to_string(value);
    if (elapsed_ >= kCountUpSeconds) transform().SetLocalScale({1.0f, 1.0f});
}

void CoinCounter::HideAddCoin() {
    if (addCoinButton) addCoinButton->gameObject().SetActive(false);
}

void CoinCounter::ShowAddCoin() {
    if (addCoinButton) addCoinButton->gameObject().SetActive(true);
}

}  // namespace qb
