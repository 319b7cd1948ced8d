/*
 * Paints the demo's sprites and registers them under the "demo/" names, together with some
 * ready-made shapes from SpriteArt. Each drawing takes its measurements from the image size, so it
 * keeps its look at other sizes. Register fixes the actual pixel sizes and the pixels per unit,
 * which together decide how large the sprites are in the world.
 */
#include "app/demo/DemoArt.h"

#include <cmath>

#include "platform/Paint.h"
#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/Shape.h"
#include "platform/SpriteArt.h"
#include "platform/SpriteLibrary.h"

namespace qb {
namespace {

constexpr float kPixelsPerUnit = 100.0f;
constexpr Color kFur = Color::Hex(0xF7B2C4);
constexpr Color kFurDeep = Color::Hex(0xE98AA6);
constexpr Color kGrass = Color::Hex(0x7FD07A);
constexpr Color kGrassDeep = Color::Hex(0x4FA65A);
constexpr Color kSoil = Color::Hex(0xC98E5E);
constexpr Color kSoilDeep = Color::Hex(0x9C6842);
constexpr Color kSkyTop = Color::Hex(0x8FD3F4);
constexpr Color kSkyBottom = Color::Hex(0xFFF1D6);

}  // namespace

PixelImage DemoArt::Critter(int size) {
    PixelImage image(size, size);
    Painter p(image);
    const float s = static_cast<float>(size);
    // The centre sits a little below the middle to leave room for the quills on top. At 160 px the
    // body is centred at (80, 86.4) with a radius of 64.
    const Vec2 c{s * 0.5f, s * 0.54f};
    const float r = s * 0.4f;
    const float outline = s * 0.035f;
    // Little quills around the back, then the round body over them.
    for (int i = 0; i < 9; ++i) {
        // Nine quills run from 25 to 155 degrees in steps of 16.25, symmetrical about straight up.
        // The sine is negated because image y grows downwards.
        const float angle = (25.0f + i * 16.25f) * kDegToRad;  // a crown over the top, y down
        const Vec2 tip = c + Vec2{std::cos(angle), -std::sin(angle)} * (r * 1.16f);
        // Each quill starts at the body's centre and ends at 1.16 radii, so the body painted later
        // hides all but the tip.
        p.Fill(Shape::Capsule(c, tip, s * 0.06f), Paint(kFurDeep));
    }
    const Shape body = Shape::Circle(c, r);
    p.DropShadow(body, {0, s * 0.03f}, static_cast<int>(s * 0.03f), Palette::kShadow);
    p.Fill(body, Paint::Radial(c + Vec2{-r * 0.3f, -r * 0.35f}, r * 1.4f, Palette::Lighter(kFur, 0.35f), kFur));
    p.Stroke(body, outline, Paint(Palette::kInk));
    // Face: eyes with shine, rosy cheeks, a small smile.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye = c + Vec2{side * r * 0.36f, -r * 0.08f};
        p.Fill(Shape::Ellipse(eye, {r * 0.11f, r * 0.14f}), Paint(Palette::kInk));
        // The shine is shifted left in both eyes instead of being mirrored, which agrees with the
        // body's highlight at the upper left.
        p.Fill(Shape::Circle(eye + Vec2{-r * 0.03f, -r * 0.05f}, r * 0.045f), Paint(Palette::kShine));
        p.Fill(Shape::Ellipse(c + Vec2{side * r * 0.58f, r * 0.2f}, {r * 0.14f, r * 0.09f}),
               Paint(Palette::kRose.WithAlpha(0.6f)));
    }
    // With y pointing down, the arc from 25 to 155 degrees lies below its centre, which turns it
    // into a smile.
    p.Fill(Shape::Arc(c + Vec2{0, r * 0.1f}, r * 0.12f, r * 0.19f, 25.0f, 130.0f), Palette::kInk);
    return image;
}

PixelImage DemoArt::Ledge(int width, int height) {
    PixelImage image(width, height);
    Painter p(image);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float outline = h * 0.06f;
    // Insetting by a full outline width keeps the stroke's outer half inside the image.
    const float inset = outline;
    const Shape soil = Shape::RoundedRect({inset, h * 0.25f}, {w - 2 * inset, h * 0.75f - inset}, h * 0.22f);
    p.Fill(soil, Paint::Linear({0, h * 0.25f}, {0, h}, kSoil, kSoilDeep));
    p.Stroke(soil, outline, Paint(Palette::kInk));
    // The turf overlaps the soil and is painted second, hiding the soil's upper edge. In a ledge
    // 120 px high the soil starts at y 30 and the turf ends at 57.6.
    const Shape grass = Shape::RoundedRect({inset, inset}, {w - 2 * inset, h * 0.42f}, h * 0.2f);
    p.Fill(grass, Paint::Linear({0, 0}, {0, h * 0.45f}, Palette::Lighter(kGrass, 0.2f), kGrassDeep));
    p.Stroke(grass, outline, Paint(Palette::kInk));
    // Pebbles in the soil.
    for (int i = 0; i < 6; ++i) {
        // The remainder cycles through 0, 1, 2, which puts the pebbles at 0.65, 0.71 and 0.77 of
        // the height in turn. They look scattered, yet are the same on every call.
        const float x = w * (0.12f + 0.15f * i), y = h * (0.65f + 0.12f * ((i * 7) % 3) / 2.0f);
        p.Fill(Shape::Ellipse({x, y}, {h * 0.07f, h * 0.045f}), Paint(Palette::Darker(kSoil, 0.2f)));
    }
    return image;
}

PixelImage DemoArt::Hoop(int size) {
    PixelImage image(size, size);
    Painter p(image);
    const float s = static_cast<float>(size);
    const Vec2 c{s * 0.5f, s * 0.5f};
    // The glow reaches beyond the ring, to 0.48 of the size against 0.41, and fades to nothing
    // before the image's edge. Inside the ring it is the only paint, so the hole stays
    // see-through.
    p.Fill(Shape::Circle(c, s * 0.48f), Paint::Radial(c, s * 0.48f, Palette::kSparkleGlow.WithAlpha(0.35f),
                                                      Palette::kSparkleGlow.WithAlpha(0.0f)));
    const Shape ring = Shape::Arc(c, s * 0.33f, s * 0.41f, 0.0f, 360.0f);
    p.Fill(ring, Paint::Linear({0, 0}, {0, s}, Palette::kGoldLight, Palette::kGoldDeep));
    p.Stroke(ring, s * 0.02f, Paint(Palette::kGoldInk));
    return image;
}

PixelImage DemoArt::Sky(int width, int height) {
    PixelImage image(width, height);
    Painter p(image);
    p.Fill(Shape::Rect({0, 0}, {static_cast<float>(width), static_cast<float>(height)}),
           Paint::Linear({0, 0}, {0, static_cast<float>(height)}, kSkyTop, kSkyBottom));
    return image;
}

void DemoArt::Register(SpriteLibrary& sprites) {
    sprites.Register("demo/critter", {[] { return Critter(160); }, kPixelsPerUnit});
    sprites.Register("demo/ledge", {[] { return Ledge(640, 120); }, kPixelsPerUnit});
    sprites.Register("demo/hoop", {[] { return Hoop(220); }, kPixelsPerUnit});
    // The colour changes only with height, so 64 px of width is enough. Dividing 256 px by 20
    // makes the sky 20 world units tall.
    sprites.Register("demo/sky", {[] { return Sky(64, 256); }, 256.0f / 20.0f});
    sprites.Register("demo/cloud", {[] { return SpriteArt::Cloud(300); }, kPixelsPerUnit});
    sprites.Register("demo/sparkle", {[] { return SpriteArt::Sparkle(64); }, kPixelsPerUnit});
    sprites.Register("demo/panel", {[] { return SpriteArt::Panel(300, 300); }, 1.0f, {0.5f, 0.5f}, {80, 80, 80, 80}});
    // Borders of 64 px leave a middle of 172 × 22 px to stretch, so the image height must stay
    // above 128.
    sprites.Register("demo/button", {[] { return SpriteArt::Button(300, 150); }, 1.0f, {0.5f, 0.5f}, {64, 64, 64, 64}});
}

}  // namespace qb
