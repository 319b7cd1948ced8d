// The daily reward shown as a reward: a panel with the coins granted and the reward ray behind them,
// and then the coins flying off to the coin display.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace qb {

class Canvas;
class GameObject;
class UiText;

/// Sits on the panel's canvas and shows itself each time the daily reward is claimed. Every element
/// may be left unset.
class DailyRewardPanel : public Component {
public:
    /// Seconds the panel shows the reward before the coins set off.
    static constexpr float kShowSeconds = 1.2f;

    Canvas* canvas = nullptr;
    /// The card with the reward (the ray, the coins and the amount), put away when the coins set off.
    GameObject* card = nullptr;
    /// Shows "+N" for the coins granted.
    UiText* amountText = nullptr;
    /// The pile of coins the flight starts from.
    GameObject* pile = nullptr;

    /// Shows the panel for `coins` granted coins; showing again while it shows starts over.
    void Present(int coins);
    bool IsPresenting() const;

protected:
    void Awake() override;

private:
    Routine Presentation(int coins);

    RoutineHandle presentation_;
};

}  // namespace qb
