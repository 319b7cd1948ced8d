// Painter and sprite speed: a 256×256 scene of thirty mixed shapes, and each procedural sprite.
#include <benchmark/benchmark.h>

#include "platform/Painter.h"
#include "platform/SpriteArt.h"

namespace qb {
namespace {

// In the last pass the circle reaches x 232 and the smile's control point y 252, so a smaller side
// or a sixth pass would push shapes off the image.
constexpr int kSceneSize = 256;
constexpr int kShapesPerKind = 5;

// Thirty shapes: five each of gradient circles, stroked rounded rects, stars, hearts, capsules and smiles.
void DrawThirtyShapes(Painter& p) {
    const Color ink = Color::Hex(0x5A3A2E);
    // Each pass makes seven paint calls for its six shapes, because the panel is filled and then
    // stroked: 35 calls in all.
    for (int i = 0; i < kShapesPerKind; ++i) {
        const float t = static_cast<float>(i);
        const Vec2 at{30.0f + 45.0f * t, 30.0f + 10.0f * t};
        p.Fill(Shape::Circle(at, 22),
               Paint::Linear(at - Vec2{0, 22}, at + Vec2{0, 22}, Color::Hex(0xFFB3C1), Color::Hex(0xE8738A)));
        const Shape panel = Shape::RoundedRect({10.0f + 48.0f * t, 80}, {40, 30}, 8);
        p.Fill(panel, Color::Hex(0xFFF3DC));
        p.Stroke(panel, 2.5f, ink);
        p.Fill(Shape::Star({30.0f + 45.0f * t, 140}, 5, 20, 9, -90, 2), Color::Hex(0xFFC93C));
        p.Fill(Shape::Heart({30.0f + 45.0f * t, 185}, 36),
               Paint::Radial({30.0f + 45.0f * t, 180}, 20, Color::Hex(0xFF9FB2), Color::Hex(0xE0486A)));
        p.Stroke(Shape::Capsule({15.0f + 45.0f * t, 215}, {45.0f + 45.0f * t, 225}, 4), 2, ink);
        Path smile;
        // The curve bends towards its control point without touching it: ends at y 240 and a
        // control at 252 put its middle at y 246.
        smile.MoveTo({18.0f + 45.0f * t, 240}).QuadTo({30.0f + 45.0f * t, 252}, {42.0f + 45.0f * t, 240});
        p.Stroke(Shape::FromPath(smile), 3, ink);
    }
}

void BM_ThirtyShapeScene(benchmark::State& state) {
    PixelImage image(kSceneSize, kSceneSize);
    for (auto _ : state) {
        // The image is reused, so clearing it gives each pass the same start; this and the
        // painter's construction are timed too.
        image.Fill(Color::Clear());
        Painter painter(image);
        DrawThirtyShapes(painter);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_ThirtyShapeScene)->Unit(benchmark::kMillisecond);

// One iteration asks for all seven sprites, so the figure is their sum, not the cost of any one.
void BM_Sprites(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SpriteArt::Coin(64).data());
        benchmark::DoNotOptimize(SpriteArt::Cloud(256).data());
        benchmark::DoNotOptimize(SpriteArt::Particle(32).data());
        benchmark::DoNotOptimize(SpriteArt::Sparkle(48).data());
        benchmark::DoNotOptimize(SpriteArt::Panel(320, 240).data());
        benchmark::DoNotOptimize(SpriteArt::Button(200, 64).data());
        benchmark::DoNotOptimize(SpriteArt::Bar(240, 28, 0.6f).data());
    }
}
BENCHMARK(BM_Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb

BENCHMARK_MAIN();
