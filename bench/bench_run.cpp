// The run's frame cost: one headless frame of a run with a full tower (eight live floors with their
// contents) and the runner jumping, budget 100 µs; and drawing such a frame with the software renderer
// at 540 x 960, budget 33 ms.
#include <benchmark/benchmark.h>

#include "RunWorld.h"
#include "pets/CharacterScript.h"
#include "platform/DrawList.h"
#include "platform/WorldDrawer.h"
#include "platform/sdl/OffscreenTarget.h"
#include "run/MovingDeath.h"

namespace qb {
namespace {

constexpr std::uint64_t kSeed = 7;
/// Frames between taps: a jump, then a double jump, then a landing, over and over.
constexpr int kTapEvery = 12;
/// Frames played before measuring, so the tower is full and the art is painted.
constexpr int kWarmUpFrames = 90;

/// A run with a full tower, ready to measure.
struct RunWorld : bench::RunWorld {
    long frame = 0;

    RunWorld() : bench::RunWorld(kSeed) {
        // A tower grown to its cap: every floor beyond the first eight drops the oldest.
        for (int n = 0; n < 8; ++n) PlayAreaManager::i->SpawnNewFloor();
        for (int n = 0; n < kWarmUpFrames; ++n) Frame();
    }

    /// One frame of play: the runner stays alive and the death line stays down, so every frame
    /// measures the same kind of work.
    void Frame() {
        if (GameObject* current = runner()) {
            current->GetComponent<CharacterScript>()->curHitPoints = 99.0f;
            if (MovingDeath::i) MovingDeath::i->moveNow = false;
        }
        if (frame % kTapEvery == 0) services.input.FingerDown(0, kJumpPoint);
        if (frame % kTapEvery == 1) services.input.FingerUp(0, kJumpPoint);
        ++frame;
        Tick();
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
