// The game's home built as the app builds it (the spine, then food), on a store in memory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/FoodSceneBuilder.h"
#include "app/HomeSceneBuilder.h"
#include "home/FoodDataManager.h"
#include "home/FoodShopManager.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiSystem.h"
#include "shell/GameStateManager.h"

namespace qb::test {

struct FoodFixture : ::testing::Test {
    MemoryStore store;
    SpriteLibrary sprites;
    Services services;
    UiSystem ui;  // before the scene, so the scene goes first
    std::unique_ptr<Scene> scene;
    GameStateManager* flow = nullptr;

    FoodFixture() {
        Log::SetQuiet(true);
        Launch();
    }
    ~FoodFixture() override {
        Close();
        Log::SetQuiet(false);
    }

    /// Builds the scene on the store, runs its first frame and enters the home as the title does.
    void Launch() {
        services.store = &store;
        services.sprites = &sprites;
        scene = std::make_unique<Scene>(services);
        ui.Attach(*scene);
        scene->CreateObject("Main Camera").AddComponent<Camera>();
        const ContentPaths content{QB_CONTENT_DIR};
        flow = &HomeSceneBuilder::Build(*scene, content);
        FoodSceneBuilder::Build(*scene, *flow, content);
        Frames(1);
        // The interface wakes when the title lets the player in.
        flow->gameUI->SetActive(true);
        flow->StartMainMenu();
        Frames(1);
    }
    void Close() {
        if (!scene) return;
        scene->Quit();
        ui.Detach();
        scene.reset();
    }
    void Relaunch() {
        Close();
        services.time = {};
        Launch();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene->Tick(GameTime::kFrameSeconds);
            scene->FinishFrame();
        }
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
    /// Clicks the control as the script driver does; fails the test when it cannot be used.
    void Press(const std::string& name) {
        auto* button = dynamic_cast<Button*>(ui.FindControl(name));
        ASSERT_NE(button, nullptr) << "no button " << name;
        ASSERT_TRUE(button->Click()) << name << " is not usable";
        Frames(1);
    }
};

}  // namespace qb::test
