// The run's frame cost: one headless frame of a run with a full tower (eight live floors with their
// contents) and the runner jumping, budget 100 µs; and drawing such a frame with the software renderer
// at 540 x 960, budget 33 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/scenes/HomeSceneBuilder.h"
#include "app/scenes/RunSceneBuilder.h"
#include "pets/CharacterScript.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiSystem.h"
#include "platform/WorldDrawer.h"
#include "platform/box2d/Box2dPhysics.h"
#include "platform/sdl/OffscreenTarget.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/MovingDeath.h"
#include "run/PlayAreaManager.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

constexpr std::uint64_t kSeed = 7;
constexpr Vec2 kTitleTapPoint{540.0f, 1500.0f};
constexpr Vec2 kJumpPoint{540.0f, 1300.0f};
/// Frames between taps: a jump, then a double jump, then a landing, over and over.
constexpr int kTapEvery = 12;
/// Frames played before measuring, so the tower is full and the art is painted.
constexpr int kWarmUpFrames = 90;

/// The game's scene in a run, as the app builds it.
struct RunWorld {
    MemoryStore store;
    SpriteLibrary sprites;
    Box2dPhysics physics;
    Services services;
    UiSystem ui;
    std::unique_ptr<Scene> scene;
    long frame = 0;

    RunWorld() {
        Log::SetQuiet(true);
        SetPresenceFlag(store, SaveKeys::kDoneWithAgreement);
        SetPresenceFlag(store, SaveKeys::kStartingCharacter);
        SetPresenceFlag(store, "Quillby");
        SetPresenceFlag(store, SaveKeys::PetKey("Quillby", SaveKeys::kActiveSuffix));
        services.store = &store;
        services.physics = &physics;
        services.sprites = &sprites;
        services.random.Seed(kSeed);
        scene = std::make_unique<Scene>(services);
        ui.Attach(*scene);
        ui.SetSpriteLibrary(&sprites);
        scene->CreateObject("Main Camera").AddComponent<Camera>();
        const ContentPaths content{QB_CONTENT_DIR};
        GameStateManager& flow = HomeSceneBuilder::Build(*scene, content);
        RunSceneBuilder::Build(*scene, flow, content);
        Frame();
        services.input.FingerDown(0, kTitleTapPoint);
        Frame();
        services.input.FingerUp(0, kTitleTapPoint);
        Frame();
        flow.PlayArea();
        // A tower grown to its cap: every floor beyond the first eight drops the oldest.
        for (int n = 0; n < 8; ++n) PlayAreaManager::i->SpawnNewFloor();
        for (int n = 0; n < kWarmUpFrames; ++n) Frame();
    }
    ~RunWorld() {
        scene->Quit();
        ui.Detach();
        scene.reset();
    }

    /// One frame of play: the runner stays alive and the death line stays down, so every frame
    /// measures the same kind of work.
    void Frame() {
        if (GameObject* runner = PlayAreaManager::i ? PlayAreaManager::i->runner() : nullptr) {
            runner->GetComponent<CharacterScript>()->curHitPoints = 99.0f;
            if (MovingDeath::i) MovingDeath::i->moveNow = false;
        }
        if (frame % kTapEvery == 0) services.input.FingerDown(0, kJumpPoint);
        if (frame % kTapEvery == 1) services.input.FingerUp(0, kJumpPoint);
        ++frame;
        scene->Tick(GameTime::kFrameSeconds);
        scene->FinishFrame();
    }
};

void BM_RunFrame(benchmark::State& state) {
    RunWorld world;
    for (auto _ : state) world.Frame();
    state.counters["liveFloors"] = static_cast<double>(PlayAreaManager::i->liveFloors.size());
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawRunFrame(benchmark::State& state) {
    RunWorld world;
    OffscreenTarget target(world.sprites);
    if (!target.ok()) {
        state.SkipWithError("no offscreen target");
        return;
    }
    WorldDrawer drawer(world.sprites);
    auto draw = [&] {
        DrawList list;
        drawer.Fill(*world.scene, list);
        world.ui.FillDrawList(list);
        target.renderer().Draw(list);
    };
    draw();  // uploads the art once, as the first frame of a run does
    for (auto _ : state) {
        world.Frame();
        draw();
    }
}
BENCHMARK(BM_DrawRunFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace qb

BENCHMARK_MAIN();
