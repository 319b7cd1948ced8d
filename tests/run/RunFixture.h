// The game's scene with the run built into it, on Box2D and a store in memory, with the first pet
// owned and placed, ticked frame by frame; helpers to start a run, tap to jump and read the runner.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/scenes/HomeSceneBuilder.h"
#include "app/scenes/RunSceneBuilder.h"
#include "pets/CharacterScript.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/MemoryStore.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiImage.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"
#include "platform/box2d/Box2dPhysics.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/MovingDeath.h"
#include "run/PlayAreaManager.h"
#include "run/ScoreManager.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb::test {

struct RunFixture : ::testing::Test {
    static constexpr const char* kPet = "Quillby";
    /// A point in the world half of the screen, clear of every run control.
    static constexpr Vec2 kJumpPoint{540.0f, 1300.0f};
    static constexpr Vec2 kTitleTapPoint{540.0f, 1500.0f};

    MemoryStore store;
    SpriteLibrary sprites;
    std::unique_ptr<Box2dPhysics> physics;
    Services services;
    UiSystem ui;  // before the scene, so the scene goes first
    std::unique_ptr<Scene> scene;
    GameStateManager* flow = nullptr;
    /// Places a named run content near the runner, as the script driver's `spawn` does.
    RunSceneBuilder::Spawner spawn;

    RunFixture() {
        SetPresenceFlag(store, SaveKeys::kDoneWithAgreement);
        SetPresenceFlag(store, SaveKeys::kStartingCharacter);
        Launch();
    }
    ~RunFixture() override { Close(); }

    /// `pet` is the one owned and placed, and so the runner.
    void Launch(std::uint64_t seed = 1, const std::string& pet = kPet) {
        // A fresh world per launch, so a replayed run meets the same physics state.
        physics = std::make_unique<Box2dPhysics>();
        services.store = &store;
        services.physics = physics.get();
        services.sprites = &sprites;
        services.random.Seed(seed);
        scene = std::make_unique<Scene>(services);
        ui.Attach(*scene);
        scene->CreateObject("Main Camera").AddComponent<Camera>();
        const ContentPaths content{QB_CONTENT_DIR};
        flow = &HomeSceneBuilder::Build(*scene, content);
        spawn = RunSceneBuilder::Build(*scene, *flow, content);
        Frames(1);
        // The pet is owned from the title tap on, which places it at home (a pet placed at the title
        // removes itself again).
        SetPresenceFlag(store, pet);
        SetPresenceFlag(store, SaveKeys::PetKey(pet, SaveKeys::kActiveSuffix));
        Tap(kTitleTapPoint);
    }
    void Close() {
        if (!scene) return;
        scene->Quit();
        ui.Detach();
        scene.reset();
        physics.reset();
    }

    void Frames(int count) {
        for (int n = 0; n < count; ++n) {
            scene->Tick(GameTime::kFrameSeconds);
            scene->FinishFrame();
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / GameTime::kFrameSeconds))); }
    /// Ticks until the condition holds; false when it did not within `maxFrames`.
    bool FramesUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int n = 0; n < maxFrames; ++n) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
    void Press(const std::string& name) {
        auto* button = dynamic_cast<Button*>(ui.FindControl(name));
        ASSERT_NE(button, nullptr) << "no button " << name;
        ASSERT_TRUE(button->Click()) << name << " is not usable";
        Frames(1);
    }
    void Tap(Vec2 point) {
        services.input.FingerDown(0, point);
        Frames(1);
        services.input.FingerUp(0, point);
        Frames(1);
    }
    /// A press in the world in the next frame (the finger lifts in the frame after).
    void TapToJump() { Tap(kJumpPoint); }

    /// Starts a run from the home and lets the runner land on the initial floor.
    void StartRun() {
        flow->PlayArea();  // as the pet panel's start control does
        Frames(1);
        ASSERT_NE(runner(), nullptr);
        ASSERT_TRUE(FramesUntil([&] { return ai()->isGrounded; }, 60)) << "the runner never landed";
    }

    static PlayAreaManager& area() { return *PlayAreaManager::i; }
    static GameObject* runner() { return PlayAreaManager::i ? PlayAreaManager::i->runner() : nullptr; }
    static CharacterPlayAreaAI* ai() {
        return runner() ? runner()->GetComponent<CharacterPlayAreaAI>() : nullptr;
    }
    static CharacterScript* stats() { return runner() ? runner()->GetComponent<CharacterScript>() : nullptr; }
    static Vec2 RunnerPosition() { return runner()->transform().position(); }
    static float DeathLineY() { return MovingDeath::i->transform().position().y; }
    static bool Drawn(const Canvas* canvas) { return canvas && canvas->IsDrawn(); }
};

}  // namespace qb::test
