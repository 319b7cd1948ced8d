/*
 * Paints the run's pictures in code: tower parts, hazards, goo, backdrop layers and HUD art. Each
 * painter makes a fresh PixelImage and lays shapes on it from back to front, with y growing
 * downwards, so the order of the fills decides what covers what. Walls, ledges, saws and rafts
 * come in varying sizes and are registered through Ensure on first use, under a name that carries
 * their size; RegisterAll registers the fixed-size art. The library is handed functions that
 * paint, not finished images, so whatever they capture has to outlive the call.
 */
#include "run/RunArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/SpriteArt.h"
#include "platform/SpriteLibrary.h"

namespace qb {
namespace {

constexpr float kPpu = RunArt::kPixelsPerUnit;
constexpr float kLine = 3.0f;  // ink lines, in pixels

// --- tower ---
constexpr Color kWoodLight = Color::Hex(0xD9A066);
constexpr Color kWoodDark = Color::Hex(0xB87A45);
constexpr Color kVine = Color::Hex(0x7CC46A);
constexpr Color kVineDark = Color::Hex(0x5A9E4E);
constexpr Color kGrassTop = Color::Hex(0x9EDC80);
constexpr Color kGrassDeep = Color::Hex(0x76C160);
constexpr Color kSoilTop = Color::Hex(0xC98B52);
constexpr Color kSoilDeep = Color::Hex(0xA86D3C);

// --- hazards ---
constexpr Color kThorn = Color::Hex(0xE26D8C);
constexpr Color kThornTip = Color::Hex(0xFFD1DC);
constexpr Color kPetal = Color::Hex(0xB06BD6);
constexpr Color kPetalEdge = Color::Hex(0xE3B6FF);
constexpr Color kPod = Color::Hex(0x8AC25F);
constexpr Color kSeedBrown = Color::Hex(0x7A4A2E);

// --- goo ---
constexpr Color kGooTop = Color::Hex(0x7B4FA8);
constexpr Color kGooDeep = Color::Hex(0x2E1A45);
constexpr Color kGooShine = Color::Hex(0xC9A3F2, 0.55f);
constexpr Color kGooEye = Color::Hex(0xFFF3A8);

// --- sky ---
constexpr Color kSkyHigh = Color::Hex(0x9C8FE0);
constexpr Color kSkyMid = Color::Hex(0x8CCBF2);
constexpr Color kSkyLow = Color::Hex(0xFFD9C2);

// Rounds to the nearest pixel and never goes below 1, so a very small size still gives an image
// that can be drawn on.
int Px(float units) {
    return std::max(1, static_cast<int>(std::lround(units * kPpu)));
}

// With "run/wall", 0.5 and 12 the name is run/wall/0.5x12. %g keeps six significant digits, so
// sizes that differ only beyond those share a name, and snprintf cuts the name at 63 characters
// instead of running past the buffer.
std::string SizedName(const char* base, float a, float b) {
    char name[64];
    std::snprintf(name, sizeof name, "%s/%gx%g", base, a, b);
    return name;
}

// A known name is returned without registering again, so the first painter wins. The name
// therefore has to tell apart everything the painter depends on, or a second size would show the
// first one's picture.
std::string Ensure(SpriteLibrary& library, const std::string& name, std::function<PixelImage()> paint) {
    if (!library.Find(name)) library.Register(name, {std::move(paint), kPpu});
    return name;
}

// The common look of hazards and icons: shadow, then fill, then the outline on top to cover the
// fill's edge. Line and shadow are in fixed pixels and spill beyond the shape, so callers leave a
// margin inside the image.
void Sticker(Painter& p, const Shape& shape, const Paint& fill, const Color& ink) {
    p.DropShadow(shape, {0, 2}, 2, Palette::kShadow);
    p.Fill(shape, fill);
    p.Stroke(shape, kLine, ink);
}

}  // namespace

PixelImage RunArt::Wall(float thickness, float height) {
    const int w = Px(thickness), h = Px(height);
    PixelImage image(w, h);
    Painter p(image);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Shape post = Shape::RoundedRect({2, 0}, {fw - 4, fh}, 6);
    p.Fill(post, Paint::Linear({0, 0}, {fw, 0}, kWoodLight, kWoodDark));
    // Plank seams and knots keep the long post from reading as one flat bar.
    for (float y = 40.0f; y < fh; y += 72.0f) {
        p.Fill(Shape::Rect({4, y}, {fw - 8, 2.5f}), Palette::Darker(kWoodDark, 0.3f).WithAlpha(0.6f));
        p.Fill(Shape::Ellipse({fw * 0.4f, y + 30}, {3.5f, 5}), Palette::Darker(kWoodDark, 0.35f));
    }
    p.Stroke(post, kLine, Palette::kPanelInk);
    // The vine winds down the post in a soft zig-zag, with a leaf at every turn.
    Path vine;
    vine.MoveTo({fw * 0.2f, 0});
    bool right = true;
    for (float y = 0; y < fh; y += 48.0f) {
        // Each 48 pixel step crosses to the other side. The control point lies outside the post,
        // so the curve swings past its end point and back, passing the step's middle at 0.8 or 0.2
        // of the width.
        vine.QuadTo({right ? fw * 1.1f : -fw * 0.1f, y + 24}, {right ? fw * 0.8f : fw * 0.2f, y + 48});
        right = !right;
    }
    p.Stroke(Shape::FromPath(vine), 3.5f, kVineDark);
    // Starts the alternation again in step with the vine: leaves sit at 24, 72, 120 and so on, the
    // middle of each step, just outside the point where the curve passes.
    right = true;
    for (float y = 24.0f; y < fh; y += 48.0f) {
        const Vec2 at{right ? fw * 0.85f : fw * 0.15f, y};
        const Shape leaf = Shape::Ellipse(at, {7, 4}, right ? -30.0f : 30.0f);
        p.Fill(leaf, kVine);
        p.Stroke(leaf, 1.5f, kVineDark);
        right = !right;
    }
    return image;
}

PixelImage RunArt::Ledge(float width, float thickness) {
    // Six extra rows: the soil begins 4 rows down, under the grass, and ends 2 rows above the
    // bottom, where part of its shadow falls. fh takes the six off again to give the slab's own
    // thickness.
    const int w = Px(width), h = Px(thickness) + 6;
    PixelImage image(w, h);
    Painter p(image);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h) - 6;
    const Shape soil = Shape::RoundedRect({1, 4}, {fw - 2, fh}, CornerRadii{6, 6, 12, 12});
    p.DropShadow(soil, {0, 3}, 3, Palette::kShadow);
    p.Fill(soil, Paint::Linear({0, 4}, {0, fh + 4}, kSoilTop, kSoilDeep));
    for (float x = 14; x < fw - 10; x += 29) {
        p.Fill(Shape::Circle({x, fh * 0.75f + 4}, 2.5f), Palette::Darker(kSoilDeep, 0.25f).WithAlpha(0.6f));
    }
    p.Stroke(soil, kLine, Palette::kPanelInk);
    // A grass cap with a scalloped lower edge.
    CoverageMask grass = p.FillCoverage(Shape::RoundedRect({0, 1}, {fw, 11}, 5));
    // The scallops join the mask before anything is filled, so band and circles take one gradient
    // without visible overlaps. Circles 11 wide every 13 pixels leave the gaps that make the edge
    // wavy.
    for (float x = 7; x < fw - 4; x += 13) grass.Unite(p.FillCoverage(Shape::Circle({x, 11}, 5.5f)));
    p.FillMask(grass, Paint::Linear({0, 0}, {0, 16}, kGrassTop, kGrassDeep));
    p.Fill(Shape::RoundedRect({6, 3}, {fw - 12, 3}, 1.5f), Palette::kShine.WithAlpha(0.45f));
    return image;
}

PixelImage RunArt::Spikes() {
    const int w = Px(kSpikesWidth), h = Px(kSpikesHeight);
    PixelImage image(w, h);
    Painter p(image);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    constexpr int kThorns = 4;
    // The thorns share the width evenly: an image 80 pixels wide has tips at 10, 30, 50 and 70. A
    // half base of 0.48 of a step leaves a narrow gap between neighbours.
    const float step = fw / kThorns;
    for (int k = 0; k < kThorns; ++k) {
        const float x = step * (static_cast<float>(k) + 0.5f);
        const Vec2 points[] = {{x - step * 0.48f, fh - 2}, {x, 3}, {x + step * 0.48f, fh - 2}};
        const Shape thorn = Shape::FromPath(Path::RoundedPolygon(points, 3.0f));
        Sticker(p, thorn, Paint::Linear({0, 3}, {0, fh}, kThornTip, kThorn), Palette::Darker(kThorn, 0.5f));
    }
    return image;
}

PixelImage RunArt::SawFlower(float radius) {
    const int size = Px(radius * 2.0f);
    PixelImage image(size, size);
    Painter p(image);
    const float r = static_cast<float>(size) * 0.5f;
    const Vec2 c{r, r};
    // Nearly all measures here follow from r, face included, so the flower can be painted at
    // different radii; the points stop 3 pixels short of the edge to leave room for the outline.
    const Shape petals = Shape::Star(c, 9, r - 3, r * 0.62f, -90.0f, 2.0f);
    Sticker(p, petals, Paint::Radial(c, r, kPetalEdge, kPetal), Palette::Darker(kPetal, 0.55f));
    const Shape heart = Shape::Circle(c, r * 0.45f);
    p.Fill(heart, Paint::Linear({0, r * 0.55f}, {0, r * 1.45f}, Palette::kGoldLight, Palette::kGold));
    p.Stroke(heart, kLine, Palette::kGoldInk);
    // A cross little face: slanted brows over two eyes and a flat frown.
    const float u = r * 0.1f;
    // Mirrors eye and brow about the middle. The brow's inner end is lower than its outer one,
    // which gives the cross look. At r = 50 the eyes sit 8 pixels out and the brows run from 12 to
    // 3.5.
    for (float side : {-1.0f, 1.0f}) {
        p.Fill(Shape::Circle(c + Vec2{side * 1.6f * u, -0.2f * u}, u * 0.55f), Palette::kInk);
        p.Stroke(
            Shape::Capsule(c + Vec2{side * 2.4f * u, -1.6f * u}, c + Vec2{side * 0.7f * u, -1.0f * u}, 0.1f),
            u * 0.45f, Palette::kInk);
    }
    p.Stroke(Shape::Capsule(c + Vec2{-1.0f * u, 1.6f * u}, c + Vec2{1.0f * u, 1.6f * u}, 0.1f), u * 0.4f,
             Palette::kInk);
    return image;
}

PixelImage RunArt::SeedPod() {
    const int size = Px(kSeedPodSize);
    PixelImage image(size, size);
    Painter p(image);
    const float s = static_cast<float>(size);
    const Shape pod = Shape::Ellipse({s * 0.45f, s * 0.5f}, {s * 0.38f, s * 0.3f});
    Sticker(p, pod, Paint::Linear({0, s * 0.2f}, {0, s * 0.8f}, Palette::Lighter(kPod, 0.3f), kPod),
            Palette::Darker(kPod, 0.55f));
    const Shape mouth = Shape::Ellipse({s * 0.8f, s * 0.5f}, {s * 0.1f, s * 0.14f});
    p.Fill(mouth, Palette::Darker(kPod, 0.7f));
    p.Fill(Shape::Circle({s * 0.42f, s * 0.4f}, s * 0.05f), Palette::kInk);
    p.Fill(Shape::Ellipse({s * 0.35f, s * 0.3f}, {s * 0.12f, s * 0.05f}, -15.0f),
           Palette::kShine.WithAlpha(0.6f));
    return image;
}

PixelImage RunArt::Seed() {
    const int size = Px(kSeedSize);
    PixelImage image(size, size);
    Painter p(image);
    const float s = static_cast<float>(size);
    const Shape seed = Shape::Ellipse({s * 0.5f, s * 0.5f}, {s * 0.4f, s * 0.28f});
    Sticker(p, seed,
            Paint::Linear({0, s * 0.2f}, {0, s * 0.8f}, Palette::Lighter(kSeedBrown, 0.35f), kSeedBrown),
            Palette::kInk);
    p.Fill(Shape::Ellipse({s * 0.42f, s * 0.38f}, {s * 0.14f, s * 0.06f}), Palette::kShine.WithAlpha(0.55f));
    return image;
}

PixelImage RunArt::Raft(float width) {
    const int w = Px(width), h = Px(kRaftHeight) + 8;
    PixelImage image(w, h);
    Painter p(image);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    CoverageMask puff = p.FillCoverage(Shape::RoundedRect({2, fh * 0.3f}, {fw - 4, fh * 0.6f}, fh * 0.3f));
    // Circles of radius 0.3 fh stand 0.55 fh apart, less than their diameter, so they overlap into
    // one bumpy top. With fh = 40 and fw = 128 they stand at 16, 38, 60, 82 and 104.
    for (float x = fh * 0.4f; x < fw - fh * 0.3f; x += fh * 0.55f) {
        puff.Unite(p.FillCoverage(Shape::Circle({x, fh * 0.38f}, fh * 0.3f)));
    }
    // Shadow, fill and highlight all take the finished union, so the puff reads as one cloud with
    // no seams; the shadow has to be laid first to end up behind.
    p.DropShadow(puff, {0, 3}, 3, Palette::kShadow);
    p.FillMask(puff, Paint::Linear({0, 0}, {0, fh}, Palette::kCloud, Palette::kCloudShade));
    p.InnerHighlight(puff, {0, -3}, 2, Palette::kCloudInk.WithAlpha(0.5f));
    return image;
}

PixelImage RunArt::Goo() {
    const int w = Px(kGooWidth), h = Px(kGooHeight);
    PixelImage image(w, h);
    Painter p(image);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // A wavy top edge with drips hanging from the crests.
    Path edge;
    constexpr int kWaves = 9;
    const float wave = fw / kWaves;
    const float top = 18.0f;
    edge.MoveTo({0, top + 8});
    for (int k = 0; k < kWaves; ++k) {
        const float x = wave * static_cast<float>(k);
        // Each wave starts and ends at top + 8, so the pieces join without a step and both ends of
        // the edge are at the same height. Between them the surface swings from about 16 to 30
        // pixels down.
        edge.QuadTo({x + wave * 0.25f, top - 10}, {x + wave * 0.5f, top + 4});
        edge.QuadTo({x + wave * 0.75f, top + 18}, {x + wave, top + 8});
    }
    edge.LineTo({fw, fh}).LineTo({0, fh}).Close();
    const Shape body = Shape::FromPath(edge);
    p.Fill(body, Paint::Linear({0, 0}, {0, fh * 0.6f},
                               {{0.0f, kGooTop}, {0.35f, Palette::Darker(kGooTop, 0.3f)}, {1.0f, kGooDeep}}));
    p.InnerHighlight(body, {0, 6}, 4, Paint(kGooShine));
    p.Stroke(body, 4.0f, Palette::Darker(kGooDeep, 0.3f));
    for (float x : {0.12f, 0.31f, 0.58f, 0.83f}) {
        // x sets both place and length: the drip at 0.12 is about 20 pixels long between its end
        // points, the one at 0.83 about 35.
        p.Fill(Shape::Capsule({fw * x, top + 10}, {fw * x, top + 28 + 20 * x}, 5), kGooTop);
    }
    // The face: glowing eyes and a wide, wobbly grin, just below the surface.
    const Vec2 face{fw * 0.5f, top + 70};
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye = face + Vec2{side * 42.0f, 0};
        p.Fill(Shape::Ellipse(eye, {18, 22}, side * 12.0f), Paint::Radial(eye, 22, kGooEye, Palette::kGold));
        p.Fill(Shape::Circle(eye + Vec2{side * -4.0f, 4}, 7), kGooDeep);
    }
    Path grin;
    // Two curves between the same corners, the lower pulled further down, leave a crescent about
    // 10 pixels deep in the middle. The teeth go on afterwards so they show against it.
    grin.MoveTo(face + Vec2{-52, 40}).QuadTo(face + Vec2{0, 78}, face + Vec2{52, 40});
    grin.QuadTo(face + Vec2{0, 58}, face + Vec2{-52, 40}).Close();
    p.Fill(Shape::FromPath(std::move(grin)), kGooDeep);
    for (float x : {-26.0f, 0.0f, 26.0f}) {
        p.Fill(Shape::RoundedRect(face + Vec2{x - 6, 46}, {12, 10}, 3), kGooEye.WithAlpha(0.9f));
    }
    return image;
}

PixelImage RunArt::Sky(int width, int height) {
    PixelImage image(width, height);
    Painter p(image);
    const float fh = static_cast<float>(height);
    p.Fill(Shape::Rect({0, 0}, {static_cast<float>(width), fh}),
           Paint::Linear({0, 0}, {0, fh}, {{0.0f, kSkyHigh}, {0.55f, kSkyMid}, {1.0f, kSkyLow}}));
    return image;
}

PixelImage RunArt::FarLayer(int width, int height) {
    PixelImage image(width, height);
    Painter p(image);
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    // Twinkles and faint puffs, kept clear of the top and bottom edges so the layer tiles.
    const Vec2 twinkles[] = {{0.12f, 0.08f}, {0.8f, 0.15f}, {0.45f, 0.3f}, {0.2f, 0.5f},
                             {0.9f, 0.58f},  {0.6f, 0.72f}, {0.3f, 0.88f}, {0.75f, 0.93f}};
    for (const Vec2 t : twinkles) {
        const Vec2 at{t.x * fw, t.y * fh};
        p.Fill(Shape::Star(at, 4, 9, 2.5f, -90.0f, 1.0f), Palette::kSparkleCore.WithAlpha(0.8f));
    }
    for (const Vec2 t : {Vec2{0.25f, 0.2f}, Vec2{0.7f, 0.45f}, Vec2{0.2f, 0.75f}}) {
        const PixelImage puff = SpriteArt::Cloud(static_cast<int>(fw * 0.3f));
        PixelImage faint = puff;
        for (int y = 0; y < faint.height(); ++y) {
            for (int x = 0; x < faint.width(); ++x) {
                PixelImage::Pixel px = faint.At(x, y);
                px.a = static_cast<std::uint8_t>(px.a * 0.35f);
                faint.Set(x, y, px);
            }
        }
        // The puff is 0.3 of the width, so moving it left by 0.15 centres it on t.x; t.y is its
        // top edge.
        image.DrawOver(faint, static_cast<int>(t.x * fw - fw * 0.15f), static_cast<int>(t.y * fh));
    }
    return image;
}

PixelImage RunArt::NearLayer(int width, int height) {
    PixelImage image(width, height);
    Painter p(image);
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    // Soft hanging blossoms on thin threads at the sides, behind the tower's walls.
    const Vec2 blossoms[] = {{0.1f, 0.12f}, {0.9f, 0.3f}, {0.14f, 0.55f}, {0.86f, 0.78f}};
    const Color colors[] = {Palette::kRose, Palette::kGoldLight, Palette::kPeach, Palette::kMint};
    int k = 0;
    for (const Vec2 b : blossoms) {
        const Vec2 at{b.x * fw, b.y * fh};
        p.Stroke(Shape::Capsule(at - Vec2{0, 60}, at, 0.1f), 2.0f, Palette::kCloudInk.WithAlpha(0.35f));
        const Color petal = colors[k++ % 4].WithAlpha(0.55f);
        for (int leaf = 0; leaf < 5; ++leaf) {
            // Five circles 72 degrees apart, 9 pixels out with a radius of 8, overlap their
            // neighbours. Each is a see-through fill of its own, so the overlaps come out denser.
            p.Fill(Shape::Circle(at + Vec2::Rotate({0, -9}, 72.0f * static_cast<float>(leaf)), 8), petal);
        }
        p.Fill(Shape::Circle(at, 5), Palette::kGoldDeep.WithAlpha(0.6f));
    }
    return image;
}

PixelImage RunArt::HudIcon(const char* name, int size) {
    PixelImage image(size, size);
    Painter p(image);
    const float s = static_cast<float>(size);
    const Vec2 c{s * 0.5f, s * 0.5f};
    // A std::string makes the tests below compare text; comparing the char pointers would depend
    // on which constant was passed in.
    const std::string which = name;
    if (which == kHeart) {
        Sticker(p, Shape::Heart(c + Vec2{0, s * 0.04f}, s * 0.8f),
                Paint::Linear({0, s * 0.1f}, {0, s * 0.9f}, Palette::Lighter(Palette::kRose, 0.3f),
                              Palette::kRose),
                Palette::Darker(Palette::kRose, 0.6f));
    } else if (which == kShieldIcon) {
        const Shape bubble = Shape::Circle(c, s * 0.4f);
        Sticker(p, bubble, Paint::Radial(c, s * 0.4f, Palette::kSky.WithAlpha(0.3f), Palette::kSky),
                Palette::kCloudInk);
        p.Fill(Shape::Ellipse(c - Vec2{s * 0.12f, s * 0.15f}, {s * 0.12f, s * 0.06f}, -35.0f),
               Palette::kShine);
    } else if (which == kBoostIcon || which == kStompIcon) {
        // A chunky arrow: up for the boost, down for the stomp.
        Vec2 points[] = {{c.x, s * 0.1f},       {s * 0.85f, s * 0.5f}, {s * 0.62f, s * 0.5f},
                         {s * 0.62f, s * 0.9f}, {s * 0.38f, s * 0.9f}, {s * 0.38f, s * 0.5f},
                         {s * 0.15f, s * 0.5f}};
        if (which == kStompIcon) {
            // Turns the arrow over about the icon's middle: the tip at 0.1 of the height goes to
            // 0.9.
            for (Vec2& point : points) point.y = s - point.y;
        }
        Sticker(p, Shape::FromPath(Path::RoundedPolygon(points, 4.0f)), Palette::kGold, Palette::kGoldInk);
    } else if (which == kSpinIcon) {
        // Nearly a whole turn, clockwise, with the head where it ends.
        Sticker(p, Shape::Arc(c, s * 0.24f, s * 0.36f, -80.0f, 290.0f), Palette::kGold, Palette::kGoldInk);
        const Vec2 head[] = {
            {c.x - s * 0.04f, s * 0.02f}, {c.x + s * 0.2f, s * 0.2f}, {c.x - s * 0.04f, s * 0.38f}};
        Sticker(p, Shape::FromPath(Path::RoundedPolygon(head, 3.0f)), Palette::kGold, Palette::kGoldInk);
    } else {
        // The magnet, and also what a name not tested above ends up with, so an unknown name gives
        // a magnet instead of an empty picture.
        const Shape magnet = Shape::Arc(c, s * 0.16f, s * 0.38f, 180.0f, 180.0f);
        Sticker(p, magnet, Palette::kRose, Palette::Darker(Palette::kRose, 0.6f));
    }
    return image;
}

PixelImage RunArt::Vignette(int width, int height) {
    PixelImage image(width, height);
    Painter p(image);
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{fw, 0}, Vec2{0, fh}, Vec2{fw, fh}}) {
        // The gradient fades to nothing exactly at the circle's edge, so no rim shows. With 0.45
        // of the width as radius, the glows of the left and right corners don't meet.
        p.Fill(Shape::Circle(corner, fw * 0.45f),
               Paint::Radial(corner, fw * 0.45f, Palette::kGold.WithAlpha(0.45f),
                             Palette::kGold.WithAlpha(0.0f)));
    }
    return image;
}

PixelImage RunArt::ScreenDirt(int width, int height) {
    PixelImage image(width, height);
    Painter p(image);
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    const Color mud = Color::Hex(0x8A5A3A, 0.55f);
    const Vec2 splats[] = {{0.05f, 0.1f}, {0.92f, 0.2f}, {0.08f, 0.82f}, {0.9f, 0.9f}, {0.5f, 0.97f}};
    for (const Vec2 s : splats) {
        const Vec2 at{s.x * fw, s.y * fh};
        p.Fill(Shape::Star(at, 7, fw * 0.12f, fw * 0.07f, 10.0f, 8.0f), mud);
        p.Fill(Shape::Circle(at + Vec2{fw * 0.1f, fw * 0.08f}, fw * 0.02f), mud);
    }
    return image;
}

PixelImage RunArt::HudBand(int width, int height) {
    PixelImage image(width, height);
    Painter p(image);
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    const float trim = fh * 0.06f;
    // The edge colour fills the whole band first and the panel then covers all but the lowest 6
    // per cent; at 85 pixels high a strip of about 5 is left as the trim.
    p.Fill(Shape::Rect({0, 0}, {fw, fh}), Palette::kPanelEdge);
    p.Fill(Shape::Rect({0, 0}, {fw, fh - trim}),
           Paint::Linear({0, 0}, {0, fh - trim}, Palette::Lighter(Palette::kPanel, 0.4f), Palette::kPanel));
    return image;
}

std::string RunArt::WallSprite(SpriteLibrary& library, float thickness, float height) {
    // The sizes are captured by value because the painter may run after this call has returned;
    // both are in the name, so each size gets its own picture.
    return Ensure(library, SizedName("run/wall", thickness, height), [=] { return Wall(thickness, height); });
}

std::string RunArt::LedgeSprite(SpriteLibrary& library, float width, float thickness) {
    return Ensure(library, SizedName("run/ledge", width, thickness), [=] { return Ledge(width, thickness); });
}

std::string RunArt::SawSprite(SpriteLibrary& library, float radius) {
    return Ensure(library, SizedName(kSaw, radius, radius), [=] { return SawFlower(radius); });
}

std::string RunArt::RaftSprite(SpriteLibrary& library, float width) {
    return Ensure(library, SizedName(kRaft, width, kRaftHeight), [=] { return Raft(width); });
}

void RunArt::RegisterAll(SpriteLibrary& library) {
    constexpr int kBackdropWidth = 540, kBackdropHeightPx = 960;
    // Ties the 960 rows to kBackdropHeight world units, whatever that constant is; the width then
    // follows as 540/960, or 0.5625 of the height.
    constexpr float kBackdropPpu = static_cast<float>(kBackdropHeightPx) / kBackdropHeight;
    constexpr int kIconSize = 96;
    // The pivot at the bottom middle lets spikes be placed by the point they stand on.
    library.Register(kSpikes, {[] { return Spikes(); }, kPpu, {0.5f, 1.0f}});
    library.Register(kSeedPod, {[] { return SeedPod(); }, kPpu});
    library.Register(kSeed, {[] { return Seed(); }, kPpu});
    // The goo's position is its surface: the pivot sits just under the wavy top.
    library.Register(kGoo, {[] { return Goo(); }, kPpu, {0.5f, 0.03f}});
    library.Register(kSky, {[] { return Sky(kBackdropWidth, kBackdropHeightPx); }, kBackdropPpu});
    library.Register(kFarLayer, {[] { return FarLayer(kBackdropWidth, kBackdropHeightPx); }, kBackdropPpu});
    library.Register(kNearLayer, {[] { return NearLayer(kBackdropWidth, kBackdropHeightPx); }, kBackdropPpu});
    library.Register(kCloud, {[] { return SpriteArt::Cloud(256); }, kPpu * 1.5f});
    for (const char* icon : {kHeart, kShieldIcon, kBoostIcon, kMagnetIcon, kStompIcon, kSpinIcon}) {
        // `icon` is captured by value, since the loop variable may be gone by the time the painter
        // runs.
        library.Register(icon, {[icon] { return HudIcon(icon, kIconSize); }, 1.0f});
    }
    library.Register(kVignette, {[] { return Vignette(270, 480); }, 1.0f});
    library.Register(kScreenDirt, {[] { return ScreenDirt(270, 480); }, 1.0f});
    library.Register(kHudBand, {[] { return HudBand(270, 85); }, 1.0f});
}

}  // namespace qb
