// Frame cost of the engine core: an empty scene, and one with a few hundred idle components.
#include <benchmark/benchmark.h>

#include "platform/Scene.h"

namespace {

class Idle : public qb::Component {};

void RunFrame(qb::Scene& scene) {
    scene.Tick(qb::GameTime::kFrameSeconds);
    scene.FinishFrame();
}

void BM_EmptySceneFrame(benchmark::State& state) {
    qb::Services services;
    qb::Scene scene(services);
    for (auto _ : state) RunFrame(scene);
}
BENCHMARK(BM_EmptySceneFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SceneFrameWithComponents(benchmark::State& state) {
    qb::Services services;
    qb::Scene scene(services);
    for (int i = 0; i < state.range(0); ++i) scene.CreateObject("object").AddComponent<Idle>();
    for (auto _ : state) RunFrame(scene);
}
BENCHMARK(BM_SceneFrameWithComponents)->Arg(500)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
