// The game's home built as the app builds it (the spine, then food), on a store in memory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/GameSceneHost.h"
#include "app/scenes/FoodSceneBuilder.h"
#include "home/FoodDataManager.h"
#include "home/FoodShopManager.h"
#include "platform/Log.h"

namespace qb::test {

struct FoodFixture : ::testing::Test, GameSceneHost {
    FoodFixture() {
        Log::SetQuiet(true);
        Launch();
    }
    ~FoodFixture() override {
        Close();
        Log::SetQuiet(false);
    }

    /// Builds the scene on the store, runs its first frame and enters the home as the title does.
    void Launch() override {
        services.sprites = &sprites;
        const ContentPaths content{QB_CONTENT_DIR};
        OpenHome(content);
        FoodSceneBuilder::Build(*scene, *flow, content);
        Frames(1);
        // The interface wakes when the title lets the player in.
        flow->gameUI->SetActive(true);
        flow->StartMainMenu();
        Frames(1);
    }
    FoodDataManager& data() const { return *FoodDataManager::i; }
    FoodShopManager& shop() const { return *FoodShopManager::i; }
    /// The catalogue's record at `index`; the shop shows one row per record, in the same order.
    FoodData& Record(std::size_t index) const { return data().catalogue()[index]; }
    const FoodShopManager::Food& Row(std::size_t index) const { return shop().food.at(index); }
    /// The shop on its food tab, as the controls open it.
    void OpenFoodShop() {
        flow->Shop("FoodShop");
        Frames(1);
    }
    /// Clicks the row's buy button as the script driver does (by its name).
    void Buy(std::size_t row) { Press(Row(row).buyButton->gameObject().name()); }
};

}  // namespace qb::test
