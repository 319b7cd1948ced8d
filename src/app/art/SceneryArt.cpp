/*
 * Paints two backdrop pictures in code and gives the sprite library the functions that make them.
 * Painter calls work in grid units because Begin sets the scale before the first fill, while the
 * clouds are pasted in image pixels and scaled by hand. Later shapes cover earlier ones, so the
 * order of the fills is part of the picture: wall or sky first, then the ground over its lower
 * part, then the details.
 */
#include "app/art/SceneryArt.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/SpriteArt.h"
#include "platform/SpriteLibrary.h"

namespace qb {
namespace {

// Both pictures are laid out on a 540 × 960 grid and scaled to the image.
constexpr Vec2 kGrid{540.0f, 960.0f};
constexpr float kLine = 4.0f;  // ink lines, in grid units

// --- room ---
constexpr Color kWallTop = Color::Hex(0xFCE8D0);
constexpr Color kWallBottom = Color::Hex(0xF7D5B5);
constexpr Color kStripe = Color::Hex(0xFFF4E6, 0.45f);
// kStripeGap is the step between left edges, not the clear space: 64 − 26 leaves 38 units of plain
// wall between stripes.
constexpr float kStripeWidth = 26.0f, kStripeGap = 64.0f;
constexpr float kFloorTop = 640.0f;
constexpr Color kFloorLight = Color::Hex(0xE3AE72);
constexpr Color kFloorDark = Color::Hex(0xC98B52);
constexpr float kPlankHeight = 64.0f;

// --- backyard ---
constexpr Color kSkyTop = Color::Hex(0x8CCBF2);
constexpr Color kSkyBottom = Color::Hex(0xDDF1FB);
constexpr Color kFarHill = Color::Hex(0xB3E59A);
constexpr Color kNearHill = Color::Hex(0x98D883);
constexpr Color kGrassTop = Color::Hex(0x9EDC80);
constexpr Color kGrassBottom = Color::Hex(0x76C160);
constexpr float kGroundTop = 640.0f;
constexpr Color kFlowerColors[] = {Palette::kRose, Palette::kGold, Color::Hex(0xFFFFFF), Palette::kPeach};

// Each axis has its own ratio, so a picture of another shape than 9:16 is stretched to fill the
// image. At 270 × 480 both ratios are 0.5.
void Begin(Painter& p, int width, int height) {
    p.Scale({static_cast<float>(width) / kGrid.x, static_cast<float>(height) / kGrid.y});
}

}  // namespace

PixelImage SceneryArt::Room(int width, int height) {
    PixelImage image(width, height);
    if (image.empty()) return image;
    Painter p(image);
    Begin(p, width, height);
    p.Fill(Shape::Rect({0, 0}, kGrid), Paint::Linear({0, 0}, {0, kFloorTop}, kWallTop, kWallBottom));
    // The left edges run from 32 to 480; the next, 544, is past the grid, which makes eight
    // stripes.
    for (float x = kStripeGap * 0.5f; x < kGrid.x; x += kStripeGap) {
        p.Fill(Shape::Rect({x, 0}, {kStripeWidth, kFloorTop}), kStripe);
    }

    p.Fill(Shape::Rect({0, kFloorTop}, {kGrid.x, kGrid.y - kFloorTop}),
           Paint::Linear({0, kFloorTop}, {0, kGrid.y}, kFloorLight, kFloorDark));
    // Seams fall at 704, 768, 832 and 896, cutting the 320 units of floor into five planks.
    for (float y = kFloorTop + kPlankHeight; y < kGrid.y; y += kPlankHeight) {
        p.Fill(Shape::Rect({0, y - 1.5f}, {kGrid.x, 3}), Palette::Darker(kFloorDark, 0.25f).WithAlpha(0.5f));
    }
    // Reaches 10 units past both sides so the outline's upright ends stay out of the picture. It
    // spans 622 to 644, so it must come after the floor to cover the join at 640.
    const Shape baseboard = Shape::Rect({-10, kFloorTop - 18}, {kGrid.x + 20, 22});
    p.Fill(baseboard, Palette::kCream);
    p.Stroke(baseboard, kLine, Palette::kPanelInk);
    return image;
}

PixelImage SceneryArt::Backyard(int width, int height) {
    PixelImage image(width, height);
    if (image.empty()) return image;
    Painter p(image);
    Begin(p, width, height);
    p.Fill(Shape::Rect({0, 0}, kGrid), Paint::Linear({0, 0}, {0, kGroundTop}, kSkyTop, kSkyBottom));
    // The glow fades to nothing at its rim, so it shows no edge, and lies under the sun's disc.
    p.Fill(Shape::Circle({440, 150}, 90), Paint::Radial({440, 150}, 90, Palette::kGoldLight.WithAlpha(0.6f),
                                                        Palette::kGoldLight.WithAlpha(0.0f)));
    const Shape sun = Shape::Circle({440, 150}, 52);
    p.Fill(sun, Paint::Linear({0, 98}, {0, 202}, Palette::kGoldLight, Palette::kGold));
    p.Stroke(sun, kLine, Palette::kGoldDeep);

    // Clouds are the engine's own cloud sprite, pasted at image scale.
    const float scale = static_cast<float>(width) / kGrid.x;
    for (const auto& [at, cloudWidth] : {std::pair{Vec2{40, 170}, 200.0f}, std::pair{Vec2{250, 300}, 150.0f}}) {
        const PixelImage cloud = SpriteArt::Cloud(static_cast<int>(cloudWidth * scale));
        image.DrawOver(cloud, static_cast<int>(at.x * scale), static_cast<int>(at.y * scale));
    }

    p.Fill(Shape::Ellipse({110, 600}, {340, 150}), kFarHill);
    p.Fill(Shape::Ellipse({470, 620}, {300, 130}), kNearHill);

    // Painted after the hills to hide whatever part of them reaches below the horizon.
    p.Fill(Shape::Rect({0, kGroundTop}, {kGrid.x, kGrid.y - kGroundTop}),
           Paint::Linear({0, kGroundTop}, {0, kGrid.y}, kGrassTop, kGrassBottom));
    p.Fill(Shape::Rect({0, kGroundTop - 3}, {kGrid.x, 6}), Palette::Darker(kGrassTop, 0.15f));
    int flower = 0;
    for (const Vec2 at : {Vec2{60, 720}, Vec2{190, 690}, Vec2{330, 740}, Vec2{470, 700}, Vec2{110, 880},
                          Vec2{400, 900}, Vec2{260, 830}}) {
        const Color petal = kFlowerColors[flower++ % std::size(kFlowerColors)];
        for (int k = 0; k < 5; ++k) {
            // Five petals, 72 degrees apart, sit 9 units from the middle; the gold disc drawn last
            // covers where they meet.
            p.Fill(Shape::Circle(at + Vec2::Rotate({0, -9}, 72.0f * static_cast<float>(k)), 7), petal);
        }
        p.Fill(Shape::Circle(at, 5), Palette::kGoldDeep);
    }
    return image;
}

void SceneryArt::RegisterAll(SpriteLibrary& library) {
    // At 96 pixels per unit a backdrop measures 5.625 × 10 world units.
    library.Register(kRoomSprite, {[] { return Room(kWidth, kHeight); }, kPixelsPerUnit});
    library.Register(kBackyardSprite, {[] { return Backyard(kWidth, kHeight); }, kPixelsPerUnit});
}

}  // namespace qb
