// The game's own scene, built as the app builds it, on a store in memory, ticked frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/HomeSceneBuilder.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/UiSystem.h"
#include "shell/GameStateManager.h"

namespace qb::test {

struct GameFixture : ::testing::Test {
    MemoryStore store;
    Services services;
    UiSystem ui;  // before the scene, so the scene goes first
    std::unique_ptr<Scene> scene;
    GameStateManager* flow = nullptr;

    GameFixture() { Launch(); }
    ~GameFixture() override { Close(); }

    /// Builds the scene on the store and runs its first frame (every component starts).
    void Launch() {
        services.store = &store;
        scene = std::make_unique<Scene>(services);
        ui.Attach(*scene);
        scene->CreateObject("Main Camera").AddComponent<Camera>();
        flow = &HomeSceneBuilder::Build(*scene, ContentPaths{QB_CONTENT_DIR});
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
    void Back() {
        services.input.BackKey();
        Frames(1);
    }
    /// Clicks the control as the script driver does; fails the test when it cannot be used.
    void Press(const std::string& name) {
        auto* button = dynamic_cast<Button*>(ui.FindControl(name));
        ASSERT_NE(button, nullptr) << "no button " << name;
        ASSERT_TRUE(button->Click()) << name << " is not usable";
        Frames(1);
    }
    /// A finger down and up at the reference point, over two frames.
    void Tap(Vec2 point) {
        services.input.FingerDown(0, point);
        Frames(1);
        services.input.FingerUp(0, point);
        Frames(1);
    }
    /// Into the home as from the title: the agreement accepted when it is up, a tap on the title, and
    /// the first starter pet chosen when the game asks for one.
    void EnterHome() {
        if (flow->agreement->activeInHierarchy()) Press("agreeButton");
        Tap(kTitleTapPoint);
        if (Drawn(flow->startingCharacterSelection)) Press("chooseQuillby");
    }
    static constexpr Vec2 kTitleTapPoint{540.0f, 1500.0f};

    static bool Drawn(const Canvas* canvas) { return canvas && canvas->IsDrawn(); }
};

}  // namespace qb::test
