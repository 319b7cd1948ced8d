/*
 * Paints the gadget and shot pictures from a table that ties each sprite name to its world size
 * and painter function. Paint looks a name up and paints at once, while RegisterAll hands the
 * library a callback that paints when called. Each painter lays down its sticker pieces first and
 * then adds details such as veins, faces and glints on top. Grid coordinates grow to the right and
 * downwards.
 */
#include "pickups/GadgetArt.h"

#include <algorithm>

#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/SpriteLibrary.h"
#include "platform/Sticker.h"

namespace qb {
namespace {

// Drawn on a grid 100 units wide, scaled to the image.
constexpr float kGrid = 100.0f;
constexpr StickerStyle kGadgetStyle{4.5f, 2.4f, 0.035f, 0.03f, 0.5f};
constexpr float kLine = 2.4f;

constexpr Color kLeaf = Color::Hex(0x5DBB63);
constexpr Color kLeafDeep = Color::Hex(0x3E8E4A);
constexpr Color kRim = Palette::kGold;
constexpr Color kAcornCap = Color::Hex(0x8A5A3C);
constexpr Color kAcornNut = Color::Hex(0xD9A05B);
constexpr Color kBerry = Color::Hex(0xE2557A);
constexpr Color kPebble = Color::Hex(0xA9A4B8);

// A gradient straight down the grid, from a lighter tint at top to the plain colour at bottom.
// Callers pass roughly the shape's vertical extent: a circle at y 50 with radius 44 takes 6 and
// 94.
Paint Lit(const Color& color, float top, float bottom) {
    return Paint::Linear({0.0f, top}, {0.0f, bottom}, Palette::Lighter(color, 0.35f), color);
}

StickerPiece Piece(Shape shape, Paint paint, bool shine = true) {
    return {std::move(shape), std::move(paint), shine, false, false};
}

void LeafShield(Painter& p, float size) {
    PaintSticker(p, size,
                 {Piece(Shape::Circle({50, 50}, 44), Lit(kRim, 6, 94)),
                  Piece(Shape::Ellipse({50, 50}, {30, 38}, 35), Lit(kLeaf, 12, 88))},
                 kGadgetStyle);
    p.Stroke(Shape::FromPath(Path().MoveTo({30, 74}).QuadTo({48, 52}, {70, 26})), kLine, kLeafDeep);
    for (const float t : {0.35f, 0.6f}) {
        // The side veins start on the straight line between the rib's ends, at (44, 57.2) and (54,
        // 45.2). The rib bends only slightly off that line, so they still appear to grow from it;
        // a stronger bend would need points on the curve.
        const Vec2 at{30 + 40 * t, 74 - 48 * t};
        p.Stroke(Shape::FromPath(Path().MoveTo(at).LineTo(at + Vec2{12, 6})), kLine * 0.8f, kLeafDeep);
        p.Stroke(Shape::FromPath(Path().MoveTo(at).LineTo(at + Vec2{-6, -12})), kLine * 0.8f, kLeafDeep);
    }
    p.Fill(Shape::Ellipse({36, 28}, {12, 5}, -30), Palette::kShine.WithAlpha(0.6f));
}

// The picture is taller than it is wide: 1.3 by 1.6 world units makes the 100-wide grid about 123
// high, which is why the propeller can sit at y 112.
void AcornPopper(Painter& p, float size) {
    // A little acorn riding a leaf propeller, its barrel pointing up.
    PaintSticker(
        p, size,
        {Piece(Shape::Ellipse({28, 112}, {24, 7}, -8), Lit(kLeaf, 104, 120)),
         Piece(Shape::Ellipse({72, 112}, {24, 7}, 8), Lit(kLeaf, 104, 120)),
         Piece(Shape::RoundedRect({40, 4}, {20, 34}, 8), Lit(Palette::Darker(kAcornCap, 0.15f), 4, 38)),
         Piece(Shape::Ellipse({50, 78}, {34, 32}), Lit(kAcornNut, 46, 110)),
         Piece(Shape::Ellipse({50, 52}, {40, 20}), Lit(kAcornCap, 32, 72))},
        kGadgetStyle);
    for (const float x : {30.0f, 50.0f, 70.0f}) {
        p.Fill(Shape::Circle({x, 54}, 3.0f), Palette::Darker(kAcornCap, 0.25f));
    }
    // A cheerful face.
    for (const float x : {40.0f, 60.0f}) p.Fill(Shape::Ellipse({x, 82}, {3.5f, 4.5f}), Palette::kInk);
    // The control point lies below both ends, since y grows downwards, and that turns the mouth
    // into a smile.
    p.Stroke(Shape::FromPath(Path().MoveTo({43, 92}).QuadTo({50, 98}, {57, 92})), kLine, Palette::kInk);
    p.Fill(Shape::Ellipse({36, 70}, {8, 4}, -20), Palette::kShine.WithAlpha(0.55f));
}

// At 0.6 by 0.66 world units the grid is 110 high, so the nut may reach down to y 106.
void AcornShot(Painter& p, float size) {
    PaintSticker(p, size,
                 {Piece(Shape::Ellipse({50, 70}, {30, 36}), Lit(kAcornNut, 34, 106)),
                  Piece(Shape::Ellipse({50, 38}, {36, 18}), Lit(kAcornCap, 20, 56)),
                  Piece(Shape::Capsule({50, 20}, {56, 6}, 4), kAcornCap, false)},
                 kGadgetStyle);
}

// The berry sits below the middle, from y 18 to 94, to leave room for the star centred on its top
// edge.
void BerryShot(Painter& p, float size) {
    PaintSticker(p, size,
                 {Piece(Shape::Circle({50, 56}, 38), Lit(kBerry, 18, 94)),
                  Piece(Shape::Star({50, 18}, 5, 16, 7, -90, 2.0f), Lit(kLeaf, 4, 30))},
                 kGadgetStyle);
    p.Fill(Shape::Circle({38, 44}, 7), Color::White().WithAlpha(0.7f));
}

void PebbleShot(Painter& p, float size) {
    PaintSticker(p, size, {Piece(Shape::Ellipse({50, 50}, {40, 32}, -12), Lit(kPebble, 18, 82))},
                 kGadgetStyle);
    p.Fill(Shape::Ellipse({38, 38}, {12, 5}, -20), Palette::kShine.WithAlpha(0.7f));
}

struct SpriteSpec {
    std::string_view name;
    Vec2 size;  // world units
    void (*paint)(Painter&, float);
};

// Names must be unique, as Paint takes the first match. A size also fixes the grid's height, so
// changing its proportions means checking the painter's coordinates.
constexpr SpriteSpec kSprites[] = {
    {GadgetArt::kLeafShield, {1.6f, 1.6f}, LeafShield}, {GadgetArt::kAcornPopper, {1.3f, 1.6f}, AcornPopper},
    {GadgetArt::kShots[0], {0.6f, 0.66f}, AcornShot},   {GadgetArt::kShots[1], {0.6f, 0.6f}, BerryShot},
    {GadgetArt::kShots[2], {0.6f, 0.6f}, PebbleShot},
};

PixelImage PaintSprite(const SpriteSpec& spec) {
    return PaintStickerImage(spec.size, GadgetArt::kPixelsPerUnit, kGrid, spec.paint);
}

}  // namespace

PixelImage GadgetArt::Paint(std::string_view sprite) {
    const auto found = std::find_if(std::begin(kSprites), std::end(kSprites),
                                    [&](const SpriteSpec& s) { return s.name == sprite; });
    // An unknown name gives an empty image.
    return found == std::end(kSprites) ? PixelImage{} : PaintSprite(*found);
}

void GadgetArt::RegisterAll(SpriteLibrary& library) {
    for (const SpriteSpec& spec : kSprites) {
        // The callback keeps a reference to the table entry, which is valid later because kSprites
        // lasts for the whole program; looping over copies would leave it dangling.
        library.Register(std::string(spec.name), {[&spec] { return PaintSprite(spec); }, kPixelsPerUnit});
    }
}

}  // namespace qb
