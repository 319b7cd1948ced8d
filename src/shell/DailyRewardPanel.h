// The daily reward shown as a reward: a panel with the coins granted, the reward ray behind them, and
// then the coins flying off to the coin display, which gives a little hop as they land.
#pragma once

#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace qb {

class Canvas;
class GameObject;
class UiText;

/// Sits on the panel's canvas and shows itself each time the daily reward is claimed. Every element
/// may be left unset.
class DailyRewardPanel : public Component {
public:
    /// Seconds the panel shows the reward before the coins set off, and each coin's flight.
    static constexpr float kShowSeconds = 1.2f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kLaunchGapSeconds = 0.06f;
    static constexpr int kFlyingCoins = 8;
    static constexpr Vec2 kFlyingCoinSize{96.0f, 96.0f};
    /// The display's hop when the coins land: its scale at the top of the hop, and the hop's length.
    static constexpr float kHopScale = 1.2f;
    static constexpr float kHopSeconds = 0.12f;

    Canvas* canvas = nullptr;
    /// The card with the reward (the ray, the coins and the amount), put away when the coins set off.
    GameObject* card = nullptr;
    /// Shows "+N" for the coins granted.
    UiText* amountText = nullptr;
    /// The pile of coins the flight starts from.
    GameObject* pile = nullptr;
    /// Where the coins fly to (the coin display's coin), and what hops when they land.
    GameObject* target = nullptr;
    GameObject* hop = nullptr;
    SpriteId coinSprite;

    /// Shows the panel for `coins` granted coins; showing again while it shows starts over.
    void Present(int coins);
    bool IsPresenting() const;

protected:
    void Awake() override;

private:
    Routine Presentation();
    /// A coin image on the canvas at a point of the reference screen.
    GameObject& FlyingCoin(Vec2 at);

    RoutineHandle presentation_;
};

}  // namespace qb
