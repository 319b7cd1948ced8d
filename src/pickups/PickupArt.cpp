/*
 * Paints the pick-ups' images and registers them under sprite names, each with its pixels per
 * world unit. Most painters draw through OnGrid, which scales a 100-unit grid to the image so the
 * same coordinates serve any size; the coins and sparkles come from SpriteArt instead. An emblem
 * is a list of sticker pieces painted in one go, followed by extra details laid directly on top.
 * RegisterAll hands the library closures rather than finished images, so sizes and types are fixed
 * there but painting comes later.
 */
#include "pickups/PickupArt.h"

#include <cmath>

#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/SpriteArt.h"
#include "platform/SpriteLibrary.h"
#include "platform/Sticker.h"

namespace qb {
namespace {

// The orbs and their emblems are drawn on a 100 × 100 grid, scaled to the image.
constexpr float kGrid = 100.0f;
constexpr StickerStyle kEmblemStyle{4.0f, 2.2f, 0.03f, 0.025f, 0.55f};
constexpr float kLitLightening = 0.35f;

constexpr CoinTint kRoseCoin{Color::Hex(0xFFD3DF), Color::Hex(0xFF8FAB), Color::Hex(0xE9668A),
                             Color::Hex(0x9C3455)};

constexpr Color kMagnetRed = Color::Hex(0xF0566B);
constexpr Color kSteel = Color::Hex(0xE9EEF5);
constexpr Color kLens = Color::Hex(0x3B2B4F);
constexpr Color kLensShine = Color::Hex(0xFF9EC7, 0.8f);
constexpr Color kHamsterBall = Color::Hex(0xA8DDFB);
constexpr Color kPotion = Color::Hex(0xFF6F93);
constexpr Color kCork = Color::Hex(0xC98B52);
constexpr Color kGlass = Color::Hex(0xF4FBFF, 0.85f);

using Piece = StickerPiece;

// A vertical gradient from a lightened colour down to the colour itself. Callers pass the shape's
// own top and bottom in grid units, such as 46 and 60 for a bar at y 46 that is 14 high, so the
// gradient spans the whole shape.
Paint Lit(const Color& color, float top, float bottom) {
    return Paint::Linear({0.0f, top}, {0.0f, bottom}, Palette::Lighter(color, kLitLightening), color);
}

// Body and Detail set the piece's flags in one place, so the emblem lists choose only shape and
// paint and, for a Body, whether it shines.
Piece Body(Shape shape, Paint paint, bool shine = true) {
    return {std::move(shape), std::move(paint), shine, false, false};
}

Piece Detail(Shape shape, Paint paint) {
    return {std::move(shape), std::move(paint), false, false, true};
}

Shape Rounded(std::initializer_list<Vec2> corners, float radius) {
    const std::vector<Vec2> points(corners);
    return Shape::FromPath(Path::RoundedPolygon(points, radius));
}

/// A pair of sunglasses across the grid at `center`, `width` grid units wide.
std::vector<Piece> ShadesPieces(Vec2 center, float width) {
    // The coordinates below are offsets from the centre for a width of 100. At width 58 the scale
    // is 0.58, so the corner at x -48 lands 27.84 units left of the centre.
    const float w = width / 100.0f;
    auto at = [&](float x, float y) { return center + Vec2{x * w, y * w}; };
    const Paint lens = Paint::Linear(at(0, -18), at(0, 18), Palette::Lighter(kLens, 0.25f), kLens);
    return {
        Body(Shape::Capsule(at(-30, -10), at(30, -10), 3.5f * w), kLens, false),
        Body(Rounded({at(-48, -14), at(-6, -14), at(-10, 12), at(-40, 14)}, 7.0f * w), lens),
        Body(Rounded({at(6, -14), at(48, -14), at(40, 14), at(10, 12)}, 7.0f * w), lens),
        Detail(Shape::Capsule(at(-38, -6), at(-26, -8), 2.6f * w), kLensShine),
        Detail(Shape::Capsule(at(16, -6), at(28, -8), 2.6f * w), kLensShine),
    };
}

std::vector<Piece> Emblem(PowerUpType type) {
    switch (type) {
        case PowerUpType::CoinMagnet:
            // The arc's radii of 9 and 22 about x 50 cover 28 to 41 and 59 to 72, the same spans
            // as the two legs. The legs start at 46, above the arc's centre line of 48, and the
            // steel tips start at 59, above the legs' end at 60, so the overlaps leave no gaps.
            return {
                Body(Shape::Arc({50, 48}, 9, 22, 180, 180), Lit(kMagnetRed, 26, 48)),
                Body(Shape::RoundedRect({28, 46}, {13, 14}, 2), Lit(kMagnetRed, 46, 60), false),
                Body(Shape::RoundedRect({59, 46}, {13, 14}, 2), Lit(kMagnetRed, 46, 60), false),
                Body(Shape::RoundedRect({28, 59}, {13, 10}, 3), Lit(kSteel, 59, 69)),
                Body(Shape::RoundedRect({59, 59}, {13, 10}, 3), Lit(kSteel, 59, 69)),
            };
        case PowerUpType::DashUp: {
            std::vector<Piece> pieces{
                Body(Rounded({{50, 14}, {76, 44}, {61, 44}, {61, 76}, {39, 76}, {39, 44}, {24, 44}}, 4),
                     Lit(Palette::kGold, 14, 76))};
            // The loop keeps the returned vector alive, so its pieces can be moved out. They
            // follow the arrow in the list.
            for (Piece& piece : ShadesPieces({50, 52}, 58)) pieces.push_back(std::move(piece));
            return pieces;
        }
        case PowerUpType::Shield:
            return {Body(Shape::Circle({50, 50}, 24), Paint::Radial({42, 42}, 30, kGlass, kHamsterBall))};
        case PowerUpType::Potion:
            // Cork, neck and flask overlap: the cork ends at 28 and the neck starts at 26, and the
            // neck ends at 42 while the round flask begins at 38.
            return {
                Body(Shape::RoundedRect({42, 18}, {16, 10}, 3), Lit(kCork, 18, 28)),
                Body(Shape::RoundedRect({44, 26}, {12, 16}, 2), kGlass, false),
                Body(Shape::Circle({50, 58}, 20), kGlass),
                Detail(Shape::Heart({50, 60}, 16), Palette::kCream),
                Detail(Shape::Ellipse({42, 50}, {5, 3}, -30), Palette::kShine),
            };
    }
    // Reached only by a value outside the cases above; its orb is painted without an emblem.
    return {};
}

/// The potion's liquid and the ball's meridians go between the pieces and their gloss.
void EmblemInnards(Painter& p, PowerUpType type) {
    if (type == PowerUpType::Potion) {
        // The radius of 17.5 leaves a 2.5 unit margin of glass inside the flask's 20. Subtracting
        // the rectangle, which runs from y 20 to 54, leaves a flat surface at 54 with liquid down
        // to 75.5.
        CoverageMask liquid = p.FillCoverage(Shape::Circle({50, 58}, 17.5f));
        liquid.Subtract(p.FillCoverage(Shape::Rect({20, 20}, {60, 34})));
        p.FillMask(liquid, Lit(kPotion, 54, 78));
        // The liquid has just been painted over the emblem's own heart from 54 down, so a heart is
        // drawn again on top.
        p.Fill(Shape::Heart({50, 62}, 14), Palette::kCream);
    }
    if (type == PowerUpType::Shield) {
        const Color line = Palette::Darker(kHamsterBall, 0.3f).WithAlpha(0.7f);
        // The long radii of 23 keep both lines within the ball's radius of 24.
        p.Stroke(Shape::Ellipse({50, 50}, {9, 23}), 1.8f, line);
        p.Stroke(Shape::Ellipse({50, 50}, {23, 8}), 1.8f, line);
        // Comes after the lines so the shine lies over them.
        p.Fill(Shape::Ellipse({41, 38}, {8, 4.5f}, -35), Palette::kShine);
    }
}

/// A fresh image `width` pixels wide with the grid fitted to its width, drawn by `draw`.
template <class Draw>
PixelImage OnGrid(int width, int height, Draw draw) {
    PixelImage image(width, height);
    // An image without pixels is returned before a painter is made for it.
    if (image.empty()) return image;
    Painter p(image);
    // Only the width sets the scale, so shapes keep their proportions and a wide image shows fewer
    // grid units downwards: 160 by 64 pixels gives 1.6 pixels per unit and a grid 40 units high.
    p.Scale(static_cast<float>(width) / kGrid);
    draw(p);
    return image;
}

}  // namespace

Color PickupArt::Tint(PowerUpType type) {
    switch (type) {
        case PowerUpType::CoinMagnet:
            return Palette::kRose;
        case PowerUpType::DashUp:
            return Palette::kGold;
        case PowerUpType::Shield:
            return Palette::kSky;
        case PowerUpType::Potion:
            return Palette::kMint;
    }
    return Palette::kGold;
}

std::string PickupArt::CoinSprite(CoinLook look) {
    return look == CoinLook::Rose ? "pickup/coin/rose" : "pickup/coin/gold";
}

std::string PickupArt::PowerUpSprite(PowerUpType type) {
    // RegisterAll walks this same table, so a name built here matches a registered sprite; a type
    // missing from the table gives an empty name.
    for (const auto& [kind, name] : kPowerUpNames) {
        if (kind == type) return "pickup/powerUp/" + std::string(name);
    }
    return {};
}

PixelImage PickupArt::Orb(PowerUpType type, int size) {
    return OnGrid(size, size, [&](Painter& p) {
        // Painted back to front: shadow, glass, emblem and its details, then the rim and the
        // highlights, which must come last to lie over the emblem like the surface of the glass.
        const Color tint = Tint(type);
        const Shape orb = Shape::Circle({50, 50}, 42);
        p.DropShadow(orb, {0, 2}, 2, Palette::kShadow);
        // The gradient's centre sits up and left of the orb's, which puts the bright spot off the
        // middle. All stops are partly transparent, so what is behind the orb shows through.
        p.Fill(orb, Paint::Radial({40, 36}, 52,
                                  {{0.0f, Color::White().WithAlpha(0.85f)},
                                   {0.6f, Palette::Lighter(tint, 0.55f).WithAlpha(0.75f)},
                                   {1.0f, tint.WithAlpha(0.85f)}}));
        std::vector<Piece> emblem = Emblem(type);
        PaintSticker(p, static_cast<float>(size), emblem, kEmblemStyle);
        EmblemInnards(p, type);
        p.Stroke(orb, 3.5f, Palette::Darker(tint, 0.5f));
        p.Fill(Shape::Ellipse({32, 24}, {13, 6}, -32), Palette::kShine.WithAlpha(0.8f));
        p.Fill(Shape::Circle({72, 76}, 3), Palette::kShine.WithAlpha(0.6f));
    });
}

PixelImage PickupArt::Shades(int width) {
    // A height of 0.4 times the width makes the grid 40 units high, which is why the glasses are
    // centred at y 20. At 92 wide their lenses reach from 7.12 to 32.88, inside the image.
    const int height = static_cast<int>(std::lround(static_cast<float>(width) * 0.4f));
    return OnGrid(width, height, [&](Painter& p) {
        PaintSticker(p, static_cast<float>(width), ShadesPieces({50, 20}, 92), kEmblemStyle);
    });
}

PixelImage PickupArt::ShieldBubble(int size) {
    return OnGrid(size, size, [](Painter& p) {
        const Shape bubble = Shape::Circle({50, 50}, 47);
        // Nearly clear in the middle and denser towards the rim, so what is inside the bubble
        // stays visible.
        p.Fill(bubble, Paint::Radial({50, 50}, 47,
                                     {{0.0f, Palette::kSky.WithAlpha(0.04f)},
                                      {0.75f, Palette::kSky.WithAlpha(0.14f)},
                                      {1.0f, Palette::kSky.WithAlpha(0.5f)}}));
        p.Stroke(bubble, 1.6f, Palette::kCloudInk.WithAlpha(0.75f));
        for (int hole = 0; hole < 12; ++hole) {
            // Twelve steps of 30 degrees close the circle. The first hole is at (50, 9), and 41
            // plus the hole's 1.6 stays inside the bubble's radius of 47.
            const Vec2 at = Vec2{50, 50} + Vec2::Rotate({0, -41}, 30.0f * static_cast<float>(hole));
            p.Fill(Shape::Circle(at, 1.6f), Palette::kCloudInk.WithAlpha(0.35f));
        }
        // Equal inner and outer radii leave a bare curve; the stroke alone gives it width.
        p.Stroke(Shape::Arc({50, 50}, 38, 38, 200, 55), 3.0f, Palette::kShine.WithAlpha(0.85f));
        p.Fill(Shape::Circle({28, 24}, 2.6f), Palette::kShine.WithAlpha(0.9f));
    });
}

PixelImage PickupArt::Glow(int size) {
    return OnGrid(size, size, [](Painter& p) {
        // Fades to full transparency at radius 50, the edge of the image, so no hard border shows.
        // Plain white lets a tint decide the colour.
        p.Fill(Shape::Circle({50, 50}, 50), Paint::Radial({50, 50}, 50,
                                                          {{0.0f, Color::White().WithAlpha(0.7f)},
                                                           {0.45f, Color::White().WithAlpha(0.3f)},
                                                           {1.0f, Color::White().WithAlpha(0.0f)}}));
    });
}

PixelImage PickupArt::MagnetRing(int size) {
    return OnGrid(size, size, [](Painter& p) {
        constexpr int kDashes = 18;
        for (int dash = 0; dash < kDashes; ++dash) {
            // Each of the 18 dashes has a 20 degree slot and fills 55 percent of it: 11 degrees
            // drawn and 9 left open. The radius of 48 leaves room for the stroke inside the image.
            p.Stroke(Shape::Arc({50, 50}, 48, 48, 360.0f / kDashes * static_cast<float>(dash),
                                360.0f / kDashes * 0.55f),
                     2.0f, Palette::kGold.WithAlpha(0.8f));
        }
    });
}

void PickupArt::RegisterAll(SpriteLibrary& library) {
    // The casts drop the fraction: 1.3 units at 64 pixels is 83.2 and becomes 83, and an orb's
    // 166.4 becomes 166. The rose coin comes out at exactly 112.
    constexpr int kCoinPixels = static_cast<int>(kCoinSize * kPixelsPerUnit);
    constexpr int kRosePixels = static_cast<int>(kRoseCoinSize * kPixelsPerUnit);
    constexpr int kOrbPixels = static_cast<int>(kOrbSize * kPixelsPerUnit);
    library.Register(CoinSprite(CoinLook::Gold),
                     {[] { return SpriteArt::Coin(kCoinPixels); }, kPixelsPerUnit});
    library.Register(CoinSprite(CoinLook::Rose),
                     {[] { return SpriteArt::Coin(kRosePixels, kRoseCoin); }, kPixelsPerUnit});
    for (const auto& entry : kPowerUpNames) {
        const PowerUpType type = entry.first;
        // The closure keeps its own copy of the type because it can run after this loop has ended.
        library.Register(PowerUpSprite(type), {[type] { return Orb(type, kOrbPixels); }, kPixelsPerUnit});
    }
    library.Register(kTwinkle, {[] { return SpriteArt::Sparkle(48); }, kPixelsPerUnit});
    library.Register(kSpark, {[] { return SpriteArt::Sparkle(24); }, kPixelsPerUnit});
    // 128 pixels over 4 units gives 32 pixels per unit, so the soft glow is stored at half the
    // others' density yet still spans kGlowSize. Changing the 128 in one place requires changing
    // it in the other.
    library.Register(kGlow, {[] { return Glow(128); }, 128.0f / kGlowSize});
    // At 64 pixels per unit, 256 pixels make an image 4 units wide; the dashes run at 48 of its 50
    // grid units, so their circle is 3.84 units across.
    library.Register(kMagnetRing, {[] { return MagnetRing(256); }, kPixelsPerUnit});
    library.Register(kShades, {[] { return Shades(160); }, kPixelsPerUnit});
    library.Register(kShieldBubble, {[] { return ShieldBubble(256); }, kPixelsPerUnit});
}

}  // namespace qb
