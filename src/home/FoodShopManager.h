// The food shop tab: one row per food with the owned count, the price and a buy button; buying spends
// coins, adds one unit and offers the food for feeding at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace qb {

class Button;
class UiText;
struct FoodData;

/// The one instance is `i`, set when it is created. Every redraw reads the balance and the counts
/// afresh from the store.
class FoodShopManager : public Component {
public:
    static inline FoodShopManager* i = nullptr;

    /// Raised after every purchase.
    static inline Event OnBuyFood;

    /// The most units of one food the player can own.
    static constexpr std::int32_t kMaxOwned = 99;
    /// Alpha of the first image below the buy button (its coin) while the row cannot buy; the
    /// button dims its own image and its label, the price, itself.
    static constexpr float kUnusableIconAlpha = 0.7f;

    /// One row of the shop.
    struct Food {
        FoodData* fooddata = nullptr;
        /// "x" followed by the owned count.
        UiText* inventoryText = nullptr;
        /// Buys one unit: its click calls BuyFood with this very button.
        Button* buyButton = nullptr;
        /// The price in coins; expected to be the buy button's label.
        UiText* priceText = nullptr;
    };
    /// The rows, in display order.
    std::vector<Food> food;

    /// What a purchase asks of the feeding menu, which plugs in on its own; an empty link is skipped.
    struct Links {
        /// The feeding menu's first owned food becomes its current one.
        std::function<void()> updateCurFood;
        /// The feeding menu redraws.
        std::function<void()> updateFeedingUI;
    };
    Links links;

    /// Redraws every row: usable while the balance covers the price and fewer than kMaxOwned are owned.
    void UpdateFoodShopUI();
    /// Buys one unit for every row whose buy button is `button`, if the balance covers the price and
    /// fewer than kMaxOwned units are owned.
    void BuyFood(const Button* button);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void ShowUsable(const Food& row, bool usable, std::string whyNot);
};

}  // namespace qb
