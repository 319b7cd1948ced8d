// The food shop tab: purchases through the coin clamp, the limit of 99, the unusable look, the
// redraw on every menu switch, and deleting all data.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "FoodFixture.h"
#include "platform/Canvas.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "shell/SavedState.h"
#include "wallet/CoinCounter.h"

namespace qb::test {
namespace {

// Buys food through the shop's rows and follows each purchase into the coins, the stored count,
// the record, the feeding list and the row's texts. A typical test sets the balance and the counts
// in the store, opens the shop, which redraws the rows, and then presses a buy button. Some call
// BuyFood directly, to show that the limits hold without the button's help. Rows and catalogue
// records share their order, so one index serves for both.
bool Listed(const FoodDataManager& data, const FoodData& food) {
    return std::find(data.foodList.begin(), data.foodList.end(), &food) != data.foodList.end();
}

/// The coin on the buy button: the first image below it.
const UiImage* CoinOf(const Button& button) {
    // The search also returns the image on the button itself, so that one is skipped. Null means
    // that the button has no image below it.
    for (const UiImage* image : button.gameObject().GetComponentsInChildren<UiImage>(true)) {
        if (&image->gameObject() != &button.gameObject()) return image;
    }
    return nullptr;
}

TEST_F(FoodFixture, TheShopShowsOneRowPerFoodWithItsPriceAndStoredCount) {
    // Stored before the shop opens, because the rows take their counts when the menu switches. Row
    // 2 then reads "x7" and the others "x0".
    store.SetInt(Record(2).name, 7);
    OpenFoodShop();
    ASSERT_EQ(shop().food.size(), data().catalogue().size());
    for (std::size_t index = 0; index < shop().food.size(); ++index) {
        const FoodShopManager::Food& row = Row(index);
        EXPECT_EQ(row.fooddata, &Record(index));
        EXPECT_EQ(row.priceText->text, std::to_string(Record(index).price));
        EXPECT_EQ(row.priceText, row.buyButton->label()) << "the price is what the buy button reads";
        EXPECT_EQ(row.inventoryText->text, index == 2 ? "x7" : "x0");
    }
}

TEST_F(FoodFixture, BuyingSpendsThePriceThroughTheClampAndAddsOne) {
    struct Case {
        const char* what;
        std::optional<std::int32_t> coins;  ///< none: exactly the price
        std::optional<StoredValue> count;
        std::int32_t owned;
    };
    // The expected count is the old one plus one, where an absent count or a text such as "lots"
    // stands for 0. The case without coins starts with exactly the price and so ends at a balance
    // of 0.
    const Case cases[] = {
        {"a first purchase", 500, std::nullopt, 1},
        {"more of a food owned", 500, StoredValue{4}, 5},
        {"a count that is not an int", 500, StoredValue{std::string("lots")}, 1},
        {"the last coins", std::nullopt, std::nullopt, 1},
        {"a balance above the clamp", 100500, StoredValue{1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.DeleteAll();
        // Builds a new scene on the emptied store, so no listed food, amount or recorded call
        // carries over from the case before. The record is looked up afterwards for the same
        // reason.
        Relaunch();
        FoodData& food = Record(0);
        const std::int32_t coins = c.coins.value_or(food.price);
        store.SetInt("Coins", coins);
        if (c.count) {
            store.Set(food.name, *c.count);
        } else {
            store.DeleteKey(food.name);
        }
        std::vector<std::string> calls;
        // Three recorders write to one list, so the final comparison checks the order of the calls
        // as well as that each came once.
        shop().links.updateCurFood = [&] { calls.push_back("updateCurFood"); };
        shop().links.updateFeedingUI = [&] { calls.push_back("updateFeedingUI"); };
        FoodShopManager::OnBuyFood.Subscribe([&] { calls.push_back("OnBuyFood"); });
        OpenFoodShop();

        Buy(0);
        const std::int32_t left = std::clamp(coins - food.price, 0, kMaxCoins);
        EXPECT_EQ(store.GetInt("Coins"), left);
        // Compares the stored value with its type, so a count that began as text must now be an
        // int.
        EXPECT_EQ(store.Get(food.name), StoredValue{c.owned});
        EXPECT_EQ(food.foodAmount, c.owned);
        EXPECT_TRUE(Listed(data(), food)) << "a bought food is offered for feeding at once";
        EXPECT_EQ(Row(0).inventoryText->text, "x" + std::to_string(c.owned));
        // The coins were set behind the counter's back, so it may count up to the balance first.
        Frames(static_cast<int>(CoinCounter::kCountUpSeconds / GameTime::kFrameSeconds) + 1);
        EXPECT_EQ(CoinCounter::i->counter->text, std::to_string(left));
        EXPECT_EQ(calls, (std::vector<std::string>{"updateCurFood", "updateFeedingUI", "OnBuyFood"}));
    }
}

TEST_F(FoodFixture, SpendingTheLastCoinsDisablesEveryPricedRow) {
    const FoodData& food = Record(0);
    store.SetInt("Coins", food.price);
    OpenFoodShop();
    Buy(0);
    EXPECT_EQ(store.GetInt("Coins"), 0);
    for (const FoodShopManager::Food& row : shop().food) {
        // At a balance of 0 a row stays usable if its food costs nothing, so the test holds
        // whatever prices the catalogue has.
        EXPECT_EQ(row.buyButton->interactable(), row.fooddata->price == 0) << row.fooddata->name;
    }
}

TEST_F(FoodFixture, NinetyEightBuysOneMoreAndNinetyNineIsTheLimit) {
    const FoodData& food = Record(1);
    store.SetInt("Coins", 5000);
    store.SetInt(food.name, 98);
    OpenFoodShop();
    Buy(1);
    EXPECT_EQ(store.GetInt(food.name), 99);
    const Button& button = *Row(1).buyButton;
    EXPECT_FALSE(button.interactable());

    // Even a direct call cannot pass the limit, nor move a count already above it.
    int bought = 0;
    FoodShopManager::OnBuyFood.Subscribe([&] { ++bought; });
    // 99 is the limit itself and 150 lies beyond it. The larger count must stay at 150 and not be
    // pulled down to 99, and neither call may take coins or raise OnBuyFood.
    for (const std::int32_t owned : {99, 150}) {
        store.SetInt(food.name, owned);
        const std::int32_t coins = store.GetInt("Coins");
        shop().BuyFood(&button);
        EXPECT_EQ(store.GetInt(food.name), owned);
        EXPECT_EQ(store.GetInt("Coins"), coins);
    }
    EXPECT_EQ(bought, 0);
}

TEST_F(FoodFixture, ABalanceBelowThePriceBuysNothing) {
    const FoodData& food = Record(0);
    // With a price of 0 the balance set below would be -1, and the test would no longer be about a
    // missing coin.
    ASSERT_GT(food.price, 0);
    store.SetInt("Coins", food.price - 1);
    OpenFoodShop();
    EXPECT_FALSE(Row(0).buyButton->interactable());
    // The button is already disabled, so this direct call shows that BuyFood checks the balance
    // itself.
    shop().BuyFood(Row(0).buyButton);
    EXPECT_EQ(store.GetInt("Coins"), food.price - 1);
    EXPECT_EQ(store.GetInt(food.name), 0);
    EXPECT_FALSE(Listed(data(), food));
}

TEST_F(FoodFixture, AnUnusableRowDimsItsCoinWhileTheButtonDimsItself) {
    const FoodShopManager::Food& row = Row(0);
    const UiImage* coin = CoinOf(*row.buyButton);
    ASSERT_NE(coin, nullptr);
    // Going from dimmed to usable and back shows that the coin regains full alpha and can lose it
    // again.
    for (const bool affordable : {false, true, false}) {
        store.SetInt("Coins", affordable ? row.fooddata->price : row.fooddata->price - 1);
        // Changing the store does not redraw the rows, so the redraw is asked for here.
        shop().UpdateFoodShopUI();
        EXPECT_EQ(row.buyButton->interactable(), affordable);
        EXPECT_FLOAT_EQ(coin->color.a, affordable ? 1.0f : FoodShopManager::kUnusableIconAlpha);
        // The button draws its own image and its label dimmed; their colours stay as given.
        EXPECT_FLOAT_EQ(row.buyButton->targetImage()->color.a, 1.0f);
        EXPECT_FLOAT_EQ(row.priceText->color.a, 1.0f);
    }
}

TEST_F(FoodFixture, RowsAreRedrawnOnEveryMenuSwitchBeforeTheCanvasesChange) {
    const FoodData& food = Record(2);
    store.SetInt(food.name, 7);
    store.SetInt("Coins", 0);
    std::string shownCount;
    // Starts as true, the opposite of what is expected, so the test also fails if the handler is
    // not called.
    bool tabShownThen = true;
    GameStateManager::OnSwitchMenu.Subscribe([&] {
        shownCount = Row(2).inventoryText->text;
        tabShownThen = flow->foodShop->shown();
    });
    // The handler runs inside this call: it sees the count already redrawn while the tab is still
    // hidden. The tab is shown by the time the call returns, with no frame needed.
    flow->Shop("FoodShop");
    EXPECT_EQ(shownCount, "x7");
    EXPECT_FALSE(tabShownThen);
    EXPECT_TRUE(flow->foodShop->shown());
}

TEST_F(FoodFixture, DeletingAllDataEmptiesTheFood) {
    store.SetInt("Coins", 5000);
    OpenFoodShop();
    Buy(0);
    Buy(3);
    Buy(3);
    // Three purchases make two entries, because the second unit of row 3 raises its count without
    // listing it again.
    ASSERT_EQ(data().foodList.size(), 2u);

    flow->DeleteData();
    EXPECT_TRUE(data().foodList.empty());
    for (const FoodData& food : data().catalogue()) {
        EXPECT_EQ(food.foodAmount, 0) << food.name;
        // The key itself must be gone; a stored 0 would not pass.
        EXPECT_FALSE(store.HasKey(food.name)) << food.name;
    }

    // Bought afterwards, a food is the only one offered.
    store.SetInt("Coins", 5000);
    OpenFoodShop();
    EXPECT_EQ(Row(3).inventoryText->text, "x0");
    Buy(1);
    // Compares addresses, so the entry must be the catalogue's own record and foods 0 and 3 must
    // not have come back.
    EXPECT_EQ(data().foodList, (std::vector<FoodData*>{&Record(1)}));
}

}  // namespace
}  // namespace qb::test
