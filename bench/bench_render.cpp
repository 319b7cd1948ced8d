// A busy frame (about 300 sprites and 20 text blocks) drawn headless with the software renderer at
// 540 x 960, beside an empty frame on the same target, and the world drawer listing a scene of the same
// size. The frame budget is 33 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SpriteArt.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldDrawer.h"
#include "platform/sdl/OffscreenTarget.h"

namespace qb {
namespace {

constexpr int kSprites = 300;
constexpr int kTexts = 20;
// Each user of the seed starts its own generator from it, so repeated runs measure the same frame
// and the same scene.
constexpr std::uint64_t kSeed = 7;

// The ids in `kinds` come from this `library`, so whatever draws or lists them must be given the
// same library.
struct BusyWorld {
    SpriteLibrary library;
    std::vector<SpriteId> kinds;

    BusyWorld() {
        kinds = {library.Register("coin", {[] { return SpriteArt::Coin(96); }, 96}),
                 library.Register("cloud", {[] { return SpriteArt::Cloud(256); }, 128}),
                 library.Register("particle", {[] { return SpriteArt::Particle(48); }, 96}),
                 library.Register("sparkle", {[] { return SpriteArt::Sparkle(64); }, 96}),
                 library.Register("button", {[] { return SpriteArt::Button(200, 90); }, 100})};
    }
};

DrawList BusyFrame(const BusyWorld& world) {
    Random random(kSeed);
    DrawList list;
    for (int i = 0; i < kSprites; ++i) {
        SpriteDraw draw;
        // Cycles through the five kinds, 60 sprites of each; sprite 7, for example, takes kind 2,
        // the particle.
        draw.sprite = world.kinds[static_cast<std::size_t>(i) % world.kinds.size()];
        draw.position = {random.Range(0.0f, 1080.0f), random.Range(0.0f, 1920.0f)};
        const float size = random.Range(60.0f, 220.0f);
        draw.size = {size, size};
        // A random number is drawn only for every third sprite, so changing this condition also
        // shifts the values of all that follow.
        draw.rotation = i % 3 == 0 ? random.Range(-30.0f, 30.0f) : 0.0f;
        draw.flipX = i % 4 == 0;
        // Braces evaluate their values from left to right, which keeps the random sequence the
        // same with every compiler; plain function arguments would not promise that.
        draw.tint = Color{1.0f, random.Range(0.7f, 1.0f), random.Range(0.7f, 1.0f), random.Range(0.6f, 1.0f)};
        list.Add(draw);
    }
    // Blocks lie 90 apart, so the last box starts at y 1790 and ends at 1870, within the 1920 over
    // which the sprites are spread. The number differs in each block, so no two texts are the
    // same.
    for (int i = 0; i < kTexts; ++i) {
        TextDraw text;
        text.runs = {{"Coins " + std::to_string(1000 + i * 37), Color::Hex(0x5A3A2E), true},
                     {" and a friendly note", Color::Hex(0x8C5B43), false, i % 2 == 0}};
        text.boxPosition = {60.0f, 80.0f + static_cast<float>(i) * 90.0f};
        text.boxSize = {960.0f, 80.0f};
        text.fontSize = 44.0f + static_cast<float>(i % 4) * 6.0f;
        text.wrap = i % 3 != 0;
        // Blocks 0, 5, 10 and 15 get an outline; as the font size cycles every four blocks, these
        // four cover all the sizes: 44, 50, 56 and 62.
        if (i % 5 == 0) {
            text.outline = Color::White();
            text.outlineWidth = 4.0f;
        }
        list.Add(text);
    }
    return list;
}

void BM_DrawBusyFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    BusyWorld world;
    OffscreenTarget target(world.library);
    // Built before the loop, so only drawing is timed. The target is declared after the world and
    // so is destroyed before the library it was given.
    const DrawList list = BusyFrame(world);
    target.renderer().Draw(list);  // uploads and lays out once, as the first frame of a screen does
    for (auto _ : state) target.renderer().Draw(list);
    state.counters["sprites"] = kSprites;
    state.counters["texts"] = kTexts;
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The reference for drawn frames: the same target cleared and nothing drawn.
void BM_DrawEmptyFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    SpriteLibrary library;
    OffscreenTarget target(library);
    const DrawList list;
    for (auto _ : state) target.renderer().Draw(list);
}
BENCHMARK(BM_DrawEmptyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Times only the filling of a draw list from the scene's sprites; nothing is drawn, and there are
// no texts. The scene is not ticked, so each pass lists the same unmoved objects.
void BM_ListBusyScene(benchmark::State& state) {
    Log::SetQuiet(true);
    BusyWorld world;
    Services services;
    Scene scene(services);
    scene.CreateObject("Main Camera").AddComponent<Camera>().orthographicSize = 23.0f;
    Random random(kSeed);
    for (int i = 0; i < kSprites; ++i) {
        GameObject& object = scene.CreateObject("thing");
        object.transform().SetPosition({random.Range(-15.0f, 15.0f), random.Range(-30.0f, 30.0f)});
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>(world.kinds[static_cast<std::size_t>(i) % world.kinds.size()]);
        // So few orders among 300 sprites leave many sharing one.
        sprite.sortingOrder = random.Range(-3, 3);
    }
    WorldDrawer drawer(world.library);
    DrawList list;
    for (auto _ : state) {
        // The list is reused between passes, so it is emptied first to keep the last pass's
        // commands out of this one.
        list.Clear();
        drawer.Fill(scene, list);
        benchmark::DoNotOptimize(list.commands().data());
    }
}
BENCHMARK(BM_ListBusyScene)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace qb

BENCHMARK_MAIN();
