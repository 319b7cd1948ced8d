// The game's home scene built as the app builds it, on a store in memory, ticked frame by frame.
// Fixtures derive from it and add the subsystems they test in Launch.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenes/HomeSceneBuilder.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/ContentFile.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiSystem.h"
#include "shell/GameStateManager.h"

namespace qb::test {

struct GameSceneHost {
    MemoryStore store;
    SpriteLibrary sprites;
    Services services;
    UiSystem ui;  // before the scene, so the scene goes first
    std::unique_ptr<Scene> scene;
    GameStateManager* flow = nullptr;

    virtual ~GameSceneHost() { Close(); }

    /// Builds the scene and whatever the fixture adds, and runs its first frames.
    virtual void Launch() = 0;

    /// The home of the game on the store: camera, interface and every screen of the spine.
    void OpenHome(const ContentPaths& content = ContentPaths{QB_CONTENT_DIR}) {
        services.store = &store;
        scene = std::make_unique<Scene>(services);
        ui.Attach(*scene);
        scene->CreateObject("Main Camera").AddComponent<Camera>();
        flow = &HomeSceneBuilder::Build(*scene, content);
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
    /// Into a run, as the pet info panel's start control does.
    void StartRunAsThePetPanelDoes() {
        flow->PlayArea();
        Frames(1);
    }
    /// A finger down and up at the reference point, over two frames.
    void Tap(Vec2 point) {
        services.input.FingerDown(0, point);
        Frames(1);
        services.input.FingerUp(0, point);
        Frames(1);
    }
};

}  // namespace qb::test
