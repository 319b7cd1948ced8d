// The game's scene as the app builds it (every subsystem, Box2D, a store in memory), entered from
// the title with one pet and started on a run, as the pet panel's start control does. Shared by the
// run benchmark and the runner's soak.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/scenes/HomeSceneBuilder.h"
#include "app/scenes/RunSceneBuilder.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiSystem.h"
#include "platform/box2d/Box2dPhysics.h"
#include "run/PlayAreaManager.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb::bench {

class RunWorld {
public:
    static constexpr Vec2 kTitleTapPoint{540.0f, 1500.0f};
    /// A point in the world half of the screen, clear of every run control.
    static constexpr Vec2 kJumpPoint{540.0f, 1300.0f};

    /// The run is `pet`'s, the one pet owned; the catalogues and tuning are read from `content`. A save
    /// carried over from earlier runs (`carried`) starts the store.
    explicit RunWorld(std::uint64_t seed, const std::string& pet = "Quillby",
                      const ContentPaths& content = ContentPaths{QB_CONTENT_DIR},
                      const KeyValueStore* carried = nullptr) {
        Log::SetQuiet(true);
        if (carried) {
            for (auto& [key, value] : carried->Entries()) store.Set(key, std::move(value));
        }
        SetPresenceFlag(store, SaveKeys::kDoneWithAgreement);
        SetPresenceFlag(store, SaveKeys::kStartingCharacter);
        SetPresenceFlag(store, pet);
        SetPresenceFlag(store, SaveKeys::PetKey(pet, SaveKeys::kActiveSuffix));
        services.store = &store;
        services.physics = &physics;
        services.sprites = &sprites;
        services.random.Seed(seed);
        scene = std::make_unique<Scene>(services);
        ui.Attach(*scene);
        ui.SetSpriteLibrary(&sprites);
        scene->CreateObject("Main Camera").AddComponent<Camera>();
        GameStateManager& flow = HomeSceneBuilder::Build(*scene, content);
        spawn = RunSceneBuilder::Build(*scene, flow, content);
        Tick();
        services.input.FingerDown(0, kTitleTapPoint);
        Tick();
        services.input.FingerUp(0, kTitleTapPoint);
        Tick();
        flow.PlayArea();
        Tick();
    }
    ~RunWorld() {
        scene->Quit();
        ui.Detach();
        scene.reset();
    }
    RunWorld(const RunWorld&) = delete;
    RunWorld& operator=(const RunWorld&) = delete;

    /// One frame of exactly 1/30 s.
    void Tick() {
        scene->Tick(GameTime::kFrameSeconds);
        scene->FinishFrame();
    }
    static GameObject* runner() { return PlayAreaManager::i ? PlayAreaManager::i->runner() : nullptr; }

    MemoryStore store;
    SpriteLibrary sprites;
    Box2dPhysics physics;
    Services services;
    UiSystem ui;  // before the scene, so the scene goes first
    std::unique_ptr<Scene> scene;
    /// Places a named run content near the runner, as the script driver's `spawn` does.
    RunSceneBuilder::Spawner spawn;
};

}  // namespace qb::bench
