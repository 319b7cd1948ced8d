/*
 * Shows each food row's price, owned count and availability, and carries out purchases. Coins and
 * counts are read from the store every time, so the rows reflect what is saved rather than
 * in-memory copies. A purchase first lists the food and writes its count and the coins, then
 * refreshes the shop, the feeding menu and the coin counter, and raises OnBuyFood last.
 */
#include "home/FoodShopManager.h"

#include <string>

#include "home/FoodDataManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Services.h"
#include "platform/Transform.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"
#include "shell/SavedState.h"
#include "wallet/CoinCounter.h"

namespace qb {
namespace {

constexpr std::string_view kFullNote = "You have all you can hold";

std::string CountText(std::int32_t count) {
    return "x" + std::to_string(count);
}

/// The first image below the object (not on it), depth first in hierarchy order.
UiImage* FirstImageBelow(const GameObject& object) {
    // The search starts at the children so that an image on the button itself is not mistaken for
    // the icon.
    for (Transform* child : object.transform().children()) {
        if (UiImage* image = child->gameObject().GetComponentInChildren<UiImage>(true)) return image;
    }
    return nullptr;
}

}  // namespace

void FoodShopManager::Awake() {
    i = this;
}

void FoodShopManager::Start() {
    UpdateFoodShopUI();
    // Coins and counts can change while other menus are in use, so the rows are redrawn on each
    // switch.
    GameStateManager::OnSwitchMenu.Subscribe([this] { UpdateFoodShopUI(); });
}

void FoodShopManager::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so an instance that has since
    // taken over stays registered.
    if (i == this) i = nullptr;
}

void FoodShopManager::UpdateFoodShopUI() {
    const KeyValueStore& store = *services().store;
    const std::int32_t coins = CoinBalance(store);
    for (const Food& row : food) {
        if (!row.fooddata) continue;
        const std::int32_t owned = FoodDataManager::StoredCount(store, row.fooddata->name).value_or(0);
        const bool full = owned >= kMaxOwned;
        // A full stock takes precedence over missing coins in the note. With 60 coins and a price
        // of 50, the row is usable as long as the count is below kMaxOwned.
        ShowUsable(row, coins >= row.fooddata->price && !full,
                   full ? std::string(kFullNote) : MoreCoinsNote(store, row.fooddata->price));
        if (row.priceText) row.priceText->text = std::to_string(row.fooddata->price);
        if (row.inventoryText) row.inventoryText->text = CountText(owned);
    }
}

void FoodShopManager::BuyFood(const Button* button) {
    KeyValueStore& store = *services().store;
    // By index: the handlers of OnBuyFood run inside the loop.
    for (std::size_t index = 0; index < food.size(); ++index) {
        const Food& row = food[index];
        if (row.buyButton != button || !row.fooddata) continue;
        FoodData& bought = *row.fooddata;
        // Balance and limit are checked again here, so a purchase does not depend on the button's
        // state being current.
        if (CoinBalance(store) < bought.price) continue;
        const std::int32_t owned = FoodDataManager::StoredCount(store, bought.name).value_or(0);
        if (owned >= kMaxOwned) continue;

        // Listed before the refreshes below, since UpdateFoodInventory covers only listed foods
        // and the current food is chosen from that list.
        if (FoodDataManager::i) FoodDataManager::i->AddOwnedFood(bought);
        store.SetInt(bought.name, owned + 1);
        bought.foodAmount = owned + 1;
        AddCoins(store, -bought.price);
        if (row.inventoryText) row.inventoryText->text = CountText(bought.foodAmount);

        // Must follow the store writes, because the redraw reads the new balance and count from
        // there; this purchase may have made other rows too expensive.
        UpdateFoodShopUI();
        if (links.updateCurFood) links.updateCurFood();
        if (CoinCounter::i) CoinCounter::i->UpdateCounter();
        if (FoodDataManager::i) FoodDataManager::i->UpdateFoodInventory();
        if (links.updateFeedingUI) links.updateFeedingUI();
        OnBuyFood.Raise();
    }
}

void FoodShopManager::ShowUsable(const Food& row, bool usable, std::string whyNot) {
    if (!row.buyButton) return;
    row.buyButton->SetInteractable(usable, std::move(whyNot));
    if (UiImage* icon = FirstImageBelow(row.buyButton->gameObject())) {
        // Only the opacity differs between the two states; the button may have no icon at all.
        icon->color = Color::White().WithAlpha(usable ? 1.0f : kUnusableIconAlpha);
    }
}

}  // namespace qb
