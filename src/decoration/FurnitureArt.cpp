/*
 * Paints the furniture sprites: beds, lamps and rugs, each in the fixed coordinates of its own
 * sprite size, with y growing downwards. The table at the end ties a name and a size to each
 * painting function, and Paintings hands that table out. Beds share one painter fed with a
 * BedLook, lamps share their glow and foot, and rugs share the way they cast a shadow. Nothing is
 * kept between calls, but order matters throughout: later strokes cover earlier ones, so shadows
 * and glows come first and outlines mostly last.
 */
#include "decoration/FurnitureArt.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace qb {
namespace {

using namespace DecorationBrush;

// The bed's side rail keeps this tone whatever wood a look chooses.
constexpr Color kWoodDark = Color::Hex(0xC98B52);

// --- bed ------------------------------------------------------------------------------------------
// A bed seen from its side against the wall: headboard left, footboard right, the quilt draped over.

constexpr Vec2 kBedSize{260, 200};

// Everything that differs from bed to bed; the geometry is the same for all. The wood comes last
// because it has a default and may be left out.
struct BedLook {
    enum class Pattern { Patchwork, Hearts, Stripes, Dots, Stars };
    Color quilt;
    Color lining;  ///< the turned-down edge by the pillow
    Color motif;   ///< the pattern's colour
    Pattern pattern;
    Color wood = kWood;  ///< headboard and footboard
};

// Traced from the top left along a slightly arched top edge, down the right side, back along the
// scalloped hem and up the left side. PaintBed uses the one shape for the fill, the mask and the
// outline, so they line up.
Shape QuiltShape() {
    constexpr float kHemY = 152.0f, kLeft = 100.0f, kRight = 228.0f;
    constexpr int kScallops = 5;
    Path quilt;
    quilt.MoveTo({kLeft + 8, 94}).QuadTo({164, 84}, {kRight - 6, 94}).QuadTo({kRight, 96}, {kRight, 106});
    quilt.LineTo({kRight, kHemY});
    // 128 units over five scallops make 25.6 each, so the fifth ends exactly at kLeft.
    const float step = (kRight - kLeft) / kScallops;
    for (int i = 0; i < kScallops; ++i) {
        const float from = kRight - step * static_cast<float>(i);
        // A quadratic curve reaches only halfway to its control point: 9 below the hem gives a
        // scallop 4.5 deep, with its lowest point at y 156.5.
        quilt.QuadTo({from - step * 0.5f, kHemY + 9}, {from - step, kHemY});
    }
    quilt.LineTo({kLeft, 104}).QuadTo({kLeft, 94}, {kLeft + 8, 94}).Close();
    return Shape::FromPath(std::move(quilt));
}

// Lays the motifs over a quilt that is already filled. Each one is clipped to the quilt's mask, so
// the loops may run past its edges and need no tests for the curved border or the scallops.
void QuiltPattern(Painter& p, const CoverageMask& quilt, const BedLook& look) {
    switch (look.pattern) {
        case BedLook::Pattern::Patchwork: {
            // Four rows and seven columns of 22 span x 100 to 254 and y 84 to 172, which covers
            // the whole quilt; the mask trims the surplus.
            constexpr float kCell = 22.0f;
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 7; ++column) {
                    // Half the cells keep the quilt's own colour, as on a chessboard: row 0 paints
                    // columns 1, 3 and 5, row 1 paints columns 0, 2, 4 and 6.
                    if ((row + column) % 2 == 0) continue;
                    const Vec2 at{100 + kCell * static_cast<float>(column),
                                  84 + kCell * static_cast<float>(row)};
                    FillInside(p, Shape::Rect(at, {kCell, kCell}), quilt, look.motif);
                }
            }
            // Running stitches along the seams.
            const Color stitch = kWhite.WithAlpha(0.85f);
            // Vertical seams lie on the cell borders, at x 122, 144, 166, 188 and 210. Each stitch
            // is 3 long and they repeat every 8. Changing kCell moves the seams along with the
            // patches.
            for (float x = 100 + kCell; x < 228; x += kCell) {
                for (float y = 90; y < 160; y += 8) {
                    FillInside(p, Shape::Capsule({x, y}, {x, y + 3}, 0.9f), quilt, stitch);
                }
            }
            // The horizontal seams follow the same borders, at y 106, 128 and 150.
            for (float y = 84 + kCell; y < 160; y += kCell) {
                for (float x = 104; x < 228; x += 8) {
                    FillInside(p, Shape::Capsule({x, y}, {x + 3, y}, 0.9f), quilt, stitch);
                }
            }
            break;
        }
        case BedLook::Pattern::Hearts:
            for (int row = 0; row < 3; ++row) {
                // Odd rows move by 13, half the spacing of 26, so their hearts fall between those
                // of the rows above and below.
                const float shift = row % 2 == 0 ? 0.0f : 13.0f;
                for (float x = 116 + shift; x < 232; x += 26) {
                    FillInside(p, Shape::Heart({x, 108 + 20 * static_cast<float>(row)}, 13), quilt,
                               look.motif);
                }
            }
            break;
        case BedLook::Pattern::Stripes:
            // Each period of 24 holds a broad stripe and a thin one: from x 108 the broad one
            // covers 108 to 117 and the thin one 121 to 123.5. The thin one takes its tone from
            // the quilt, not from the motif.
            for (float x = 108; x < 232; x += 24) {
                FillInside(p, Shape::Rect({x, 80}, {9, 90}), quilt, look.motif);
                FillInside(p, Shape::Rect({x + 13, 80}, {2.5f, 90}), quilt,
                           Palette::Darker(look.quilt, 0.2f));
            }
            break;
        case BedLook::Pattern::Dots:
            for (int row = 0; row < 4; ++row) {
                // Staggered like the hearts, by half the spacing of 20.
                const float shift = row % 2 == 0 ? 0.0f : 10.0f;
                for (float x = 108 + shift; x < 232; x += 20) {
                    FillInside(p, Shape::Circle({x, 100 + 16 * static_cast<float>(row)}, 4.5f), quilt,
                               look.motif);
                }
            }
            break;
        case BedLook::Pattern::Stars:
            // Placed by hand in unequal sizes instead of in rows, so a change to the quilt's
            // outline does not move them; the mask merely cuts what falls outside.
            for (const auto& [at, size] :
                 {std::pair{Vec2{140, 106}, 9.0f}, std::pair{Vec2{176, 124}, 11.0f},
                  std::pair{Vec2{208, 104}, 8.0f}, std::pair{Vec2{150, 144}, 7.0f},
                  std::pair{Vec2{206, 146}, 6.5f}, std::pair{Vec2{112, 130}, 6.0f}}) {
                FillInside(p, Shape::Star(at, 5, size, size * 0.45f, -90.0f, 1.0f), quilt, look.motif);
            }
            for (const Vec2 dot : {Vec2{160, 100}, Vec2{190, 150}, Vec2{126, 150}, Vec2{220, 124}}) {
                FillInside(p, Shape::Circle(dot, 1.8f), quilt, look.motif);
            }
            break;
    }
}

// Works from back to front: shadow, rail, headboard, mattress, pillow, quilt, footboard. The parts
// overlap on purpose, so moving a step changes what hides what; the mattress, for one, starts at x
// 40 and covers the headboard's edge up to 48.
void PaintBed(Painter& p, const BedLook& look) {
    FloorShadow(p, {130, 188}, {124, 9});
    const Color woodInk = InkOf(look.wood);
    const Shape headboard = Shape::RoundedRect({8, 36}, {40, 152}, CornerRadii{20, 20, 6, 6});
    const Shape footboard = Shape::RoundedRect({218, 92}, {36, 96}, CornerRadii{18, 18, 6, 6});
    const Shape rail = Shape::RoundedRect({40, 128}, {182, 32}, 8);
    Piece(p, rail, Lit(kWoodDark, 128, 160), InkOf(kWoodDark));
    Piece(p, headboard, Lit(look.wood, 36, 188), woodInk);
    Shine(p, headboard);
    // An inset line in a darker shade of the same wood, so it follows whichever wood the look
    // brings.
    p.Stroke(Shape::RoundedRect({17, 52}, {22, 84}, 10), kThinLine, Palette::Darker(look.wood, 0.3f));

    const Shape mattress = Shape::RoundedRect({40, 98}, {182, 40}, 14);
    Piece(p, mattress, Lit(kWhite, 98, 138), InkOf(Palette::kPanelEdge));
    const Shape pillow = Shape::RoundedRect({50, 70}, {70, 38}, 19);
    Piece(p, pillow, Paint::Linear({0, 70}, {0, 108}, kWhite, Palette::kCream), InkOf(Palette::kPanelEdge));
    Shine(p, pillow);
    Path dent;
    dent.MoveTo({78, 80}).QuadTo({85, 88}, {92, 80});
    p.Stroke(Shape::FromPath(std::move(dent)), kThinLine, Palette::kPanelEdge);

    const Shape quilt = QuiltShape();
    // One mask serves both the pattern and the lining, which keeps them inside the same edge.
    const CoverageMask quiltArea = p.FillCoverage(quilt);
    p.Fill(quilt, Lit(look.quilt, 88, 160));
    QuiltPattern(p, quiltArea, look);
    // Painted after the pattern so that the turned-down strip hides the motifs beneath it. It
    // starts at x 94, left of the quilt's edge at 100, and the mask cuts it to the quilt's
    // outline.
    FillInside(p, Shape::RoundedRect({94, 86}, {30, 72}, 10), quiltArea, Lit(look.lining, 88, 160));
    // A capsule of radius 0 is simply a line; this one marks the lining's right edge, 94 + 30 =
    // 124.
    p.Stroke(Shape::Capsule({124, 96}, {124, 154}, 0.0f), kThinLine, InkOf(look.quilt));
    Shine(p, quilt);
    // The outline waits until the pattern, lining and shine are down, since they would otherwise
    // paint over its inner half.
    p.Stroke(quilt, kLine, InkOf(look.quilt));

    // Comes last because the quilt runs to x 228 while the footboard starts at 218: the quilt's
    // end disappears behind it.
    Piece(p, footboard, Lit(look.wood, 92, 188), woodInk);
    Shine(p, footboard);
}

// The values follow the order of BedLook's fields: quilt, lining, motif, pattern, wood. Looks that
// stop at the pattern get kWood.
constexpr BedLook kBlueQuiltBed{Color::Hex(0x8DB6F0), Palette::kGoldLight, Color::Hex(0xBCD7FB),
                                BedLook::Pattern::Patchwork};
constexpr BedLook kPinkHeartsBed{Color::Hex(0xFFB0C4), kWhite, kWhite, BedLook::Pattern::Hearts};
constexpr BedLook kMintStripesBed{Color::Hex(0x98DDB0), Palette::kPeach, kWhite, BedLook::Pattern::Stripes};
constexpr BedLook kLavenderDotsBed{kLavender, Color::Hex(0xFFC2CF), kWhite, BedLook::Pattern::Dots,
                                   Color::Hex(0xF7F0E6)};
constexpr BedLook kStarryNightBed{Color::Hex(0x4A5A9E), Palette::kGoldLight, Palette::kGoldLight,
                                  BedLook::Pattern::Stars, Color::Hex(0x9C6B4A)};

// --- lamp -----------------------------------------------------------------------------------------
// A floor lamp: a warm glow round its shade, a stand, a round foot.

constexpr Vec2 kLampSize{130, 290};
// The glow's centre. The lamp heads are drawn around it with coordinates of their own, so moving
// it does not move them.
constexpr Vec2 kLampLight{65, 78};

// Has to be called before the rest of a lamp, or the haze would lie over the lamp instead of
// behind it.
void LampGlow(Painter& p) {
    // The circle spans x -5 to 135 on a sprite 130 wide. At the sprite's sides the glow has faded
    // to an alpha of about 0.05, so the cut hardly shows.
    constexpr float kReach = 70.0f;
    p.Fill(Shape::Circle(kLampLight, kReach), Paint::Radial(kLampLight, kReach,
                                                            {{0.0f, kGlow.WithAlpha(0.75f)},
                                                             {0.55f, kGlow.WithAlpha(0.3f)},
                                                             {1.0f, kGlow.WithAlpha(0.0f)}}));
}

// The foot's top is at y 256 and the stands, painted afterwards, run down to 262; the overlap of 6
// keeps a gap from opening between them.
void LampFoot(Painter& p, const Color& color) {
    FloorShadow(p, {65, 278}, {46, 8});
    const Shape foot = Shape::RoundedRect({33, 256}, {64, 24}, CornerRadii{22, 22, 8, 8});
    Piece(p, foot, Lit(color, 256, 280), InkOf(color));
    Shine(p, foot);
}

void MushroomLamp(Painter& p) {
    LampGlow(p);
    LampFoot(p, Color::Hex(0x9ED98A));
    const Shape stem = Shape::RoundedRect({49, 96}, {32, 166}, 14);
    // The gradient runs across the stem, from x 49 to 81, and not down it as in the lit parts.
    Piece(p, stem, Paint::Linear({49, 0}, {81, 0}, kWhite, Palette::kCream), InkOf(Palette::kPanelEdge));
    Face(p, {65, 150}, 14, 3.0f, Palette::kInk);
    // The underside goes down before the cap, which then covers its upper part and leaves the
    // lower rim in view.
    p.Fill(Shape::Ellipse({65, 100}, {46, 9}), Color::Hex(0xF7DDBE));
    p.Stroke(Shape::Ellipse({65, 100}, {46, 9}), kThinLine, InkOf(Palette::kPanelEdge));
    Path cap;
    // The control points at y 20 pull the dome up only three quarters of the way from 98, so its
    // top is at 39.5. The lower edge sags to 104 in the middle.
    cap.MoveTo({8, 98}).CubicTo({8, 20}, {122, 20}, {122, 98}).QuadTo({65, 110}, {8, 98}).Close();
    const Shape capShape = Shape::FromPath(std::move(cap));
    const Color red = Color::Hex(0xF47070);
    const CoverageMask capArea = p.FillCoverage(capShape);
    p.Fill(capShape, Lit(red, 30, 104));
    for (const auto& [at, radius] :
         {std::pair{Vec2{40, 66}, 10.0f}, std::pair{Vec2{72, 46}, 12.0f}, std::pair{Vec2{98, 74}, 8.0f},
          std::pair{Vec2{22, 90}, 6.0f}, std::pair{Vec2{62, 86}, 6.0f}}) {
        // Clipping matters for the spot at (72, 46): with radius 12 it reaches up to y 34, above
        // the dome.
        FillInside(p, Shape::Circle(at, radius), capArea, kWhite);
    }
    Shine(p, capShape);
    p.Stroke(capShape, kLine, InkOf(red));
}

// The crescent is built from masks, one circle subtracted from another, and not from a path. Its
// fill, outline and highlight therefore go through the mask calls of the painter.
void MoonLamp(Painter& p) {
    LampGlow(p);
    LampFoot(p, Color::Hex(0x8C9BE6));
    Piece(p, Shape::Capsule({65, 100}, {65, 262}, 5), Palette::kGoldDeep, Palette::kGoldInk, kThinLine);
    // The crescent: a full moon with a bite taken out towards the upper right; its outline is the
    // same crescent grown by half a line on every side.
    constexpr Vec2 kMoon{62, 72}, kBite{86, 56};
    constexpr float kMoonRadius = 44.0f, kBiteRadius = 38.0f;
    CoverageMask moon = p.FillCoverage(Shape::Circle(kMoon, kMoonRadius));
    moon.Subtract(p.FillCoverage(Shape::Circle(kBite, kBiteRadius)));
    // The moon grows while the bite shrinks, each by half a line, because the rim must widen on
    // the hollow side too.
    CoverageMask outline = p.FillCoverage(Shape::Circle(kMoon, kMoonRadius + kLine * 0.5f));
    outline.Subtract(p.FillCoverage(Shape::Circle(kBite, kBiteRadius - kLine * 0.5f)));
    // This mask is solid, not a ring. It has to go first, so that the moon painted on top leaves
    // only the rim visible.
    p.FillMask(outline, Palette::kGoldInk);
    p.FillMask(moon, Paint::Linear({0, 28}, {0, 116}, Palette::kGoldLight, Palette::kGold));
    // Distances applied to a mask are multiplied by kPaintScale by hand, unlike the coordinates
    // given to shapes.
    p.InnerHighlight(moon, {kShineDepth * kPaintScale, kShineDepth * kPaintScale},
                     static_cast<int>(kPaintScale), Palette::kShine.WithAlpha(kShineAlpha));
    // A sleepy face on the moon's round side.
    Path eye;
    eye.MoveTo({34, 74}).QuadTo({39, 79}, {44, 74});
    p.Stroke(Shape::FromPath(std::move(eye)), kThinLine, Palette::kGoldInk);
    p.Fill(Shape::Ellipse({36, 86}, {5, 3}), kBlush);
    // A little star hangs from the moon's tip.
    p.Stroke(Shape::Capsule({100, 64}, {100, 92}, 0.0f), 1.5f, Palette::kGoldInk);
    // The star's upper point is near y 89 and the thread ends at 92, so the star, drawn second,
    // hides the thread's end.
    const Shape star = Shape::Star({100, 100}, 5, 11, 5, -90.0f, 1.5f);
    Piece(p, star, Palette::kGoldLight, Palette::kGoldInk, kThinLine);
}

void TulipLamp(Painter& p) {
    LampGlow(p);
    LampFoot(p, kTerracotta);
    Path stem;
    stem.MoveTo({65, 262}).QuadTo({56, 180}, {65, 100});
    const Shape stemShape = Shape::FromPath(std::move(stem));
    // The same curve is stroked twice: 11 wide in ink, then 6 wide in green, which leaves an ink
    // edge of 2.5 on either side.
    p.Stroke(stemShape, 11, InkOf(kLeafDeep));
    p.Stroke(stemShape, 6, kLeafDeep);
    for (const auto& [at, tilt] : {std::pair{Vec2{44, 212}, -35.0f}, std::pair{Vec2{84, 182}, 35.0f}}) {
        const Shape leaf = Shape::Ellipse(at, {24, 9}, tilt);
        // The light is measured from the leaf's own centre, so both leaves are shaded alike at
        // their different heights.
        Piece(p, leaf, Lit(kLeaf, at.y - 10, at.y + 10), InkOf(kLeafDeep));
    }
    const Color petal = Color::Hex(0xFF9FBF);
    const Shape left = Shape::Ellipse({46, 80}, {22, 36}, -18);
    const Shape right = Shape::Ellipse({84, 80}, {22, 36}, 18);
    const Shape middle = Shape::Ellipse({65, 74}, {24, 40});
    // The three petals go down together with one paint and one ink. The middle one is then painted
    // again, lighter and with its own thin outline, so it stands in front of the other two.
    Sticker(p, {left, right, middle}, Lit(petal, 36, 116), InkOf(petal));
    Piece(p, middle, Lit(Palette::Lighter(petal, 0.15f), 34, 114), InkOf(petal), kThinLine);
    Shine(p, middle);
}

// The threads and drops are painted before the cloud, which covers the upper ends of the threads.
void CloudLamp(Painter& p) {
    LampGlow(p);
    LampFoot(p, Palette::kSky);
    Piece(p, Shape::Capsule({65, 100}, {65, 262}, 5), kWhite, InkOf(Palette::kPanelEdge), kThinLine);
    // Raindrop crystals hang under the cloud.
    for (const auto& [x, length] : {std::pair{36.0f, 22.0f}, std::pair{94.0f, 30.0f}}) {
        // With length 22 the thread runs from y 96 to 118 and the drop from 116 to 132, so they
        // overlap by 2. The cloud reaches down to 106 and hides the start.
        p.Stroke(Shape::Capsule({x, 96}, {x, 96 + length}, 0.0f), 1.5f, Palette::kCloudInk);
        const Vec2 drop{x, 104 + length};
        Path tear;
        tear.MoveTo(drop + Vec2{0, -10}).QuadTo(drop + Vec2{8, 2}, drop + Vec2{0, 6});
        tear.QuadTo(drop + Vec2{-8, 2}, drop + Vec2{0, -10}).Close();
        Piece(p, Shape::FromPath(std::move(tear)), Lit(Palette::kSky, drop.y - 10, drop.y + 6),
              Palette::kCloudInk, 1.8f);
    }
    Sticker(p,
            {Shape::Circle({40, 78}, 26), Shape::Circle({68, 62}, 32), Shape::Circle({96, 80}, 24),
             Shape::Capsule({30, 92}, {104, 92}, 14)},
            Paint::Linear({0, 30}, {0, 106}, Palette::kCloud, Palette::kCloudShade), Palette::kCloudInk);
    Face(p, {66, 80}, 20, 3.2f, Palette::kInk);
}

void LanternLamp(Painter& p) {
    LampGlow(p);
    LampFoot(p, Color::Hex(0x9C6B4A));
    Piece(p, Shape::Capsule({65, 116}, {65, 262}, 5), Color::Hex(0x9C6B4A), InkOf(Color::Hex(0x9C6B4A)),
          kThinLine);
    const Color paper = Color::Hex(0xF25C54);
    // The ribs, the middle line and the two caps below repeat this centre and height in numbers of
    // their own; resizing the globe means changing them as well.
    const Shape lantern = Shape::Ellipse({65, 78}, {50, 40});
    p.Fill(lantern, Paint::Radial({65, 78}, 50, Palette::Lighter(paper, 0.45f), paper));
    // Ribs of the paper globe.
    for (float radius : {18.0f, 36.0f}) {
        // Only the width differs: every rib keeps the globe's half height of 40, so they all meet
        // at its top and bottom like lines of longitude.
        p.Stroke(Shape::Ellipse({65, 78}, {radius, 40}), 1.5f, Palette::Darker(paper, 0.25f));
    }
    p.Stroke(Shape::Capsule({65, 38}, {65, 118}, 0.0f), 1.5f, Palette::Darker(paper, 0.25f));
    Shine(p, lantern);
    p.Stroke(lantern, kLine, InkOf(paper));
    // The caps cover y 29 to 43 and 113 to 127, and so hide the points at 38 and 118 where the
    // ribs run together.
    for (float y : {36.0f, 120.0f}) {
        const Shape cap = Shape::RoundedRect({45, y - 7}, {40, 14}, 5);
        Piece(p, cap, Lit(Palette::kGold, y - 7, y + 7), Palette::kGoldInk, kThinLine);
    }
    p.Stroke(Shape::Capsule({65, 14}, {65, 28}, 0.0f), kThinLine, Palette::kGoldInk);
    Piece(p, Shape::Circle({65, 12}, 5), Palette::kGold, Palette::kGoldInk, 1.8f);
}

// --- rug ------------------------------------------------------------------------------------------
// Rugs lie flat on the floor, seen at a low angle: wide and squat.

constexpr Vec2 kRugSize{340, 130};
// The striped rug has the same centre by its own numbers: 34 + 272 / 2 = 170 and 22 + 84 / 2 = 64.
// The paw is laid out separately.
constexpr Vec2 kRugCenter{170, 64};

// Takes a mask so that a rug joined from several shapes casts a single shadow. Call it before
// filling the rug, which would otherwise be darkened by it.
void RugShadow(Painter& p, const CoverageMask& rug) {
    p.DropShadow(rug, {0.0f, 3.0f * kPaintScale}, static_cast<int>(3.0f * kPaintScale), Palette::kShadow);
}

void RoundPinkRug(Painter& p) {
    const Color pink = Color::Hex(0xFFB3C6);
    constexpr Vec2 kRadii{150, 46};
    constexpr int kScallops = 26;
    // Two masks grow side by side: body gathers the filled areas and rim the strokes around them.
    CoverageMask body = p.FillCoverage(Shape::Ellipse(kRugCenter, kRadii));
    CoverageMask rim = p.StrokeCoverage(Shape::Ellipse(kRugCenter, kRadii), kLine);
    for (int i = 0; i < kScallops; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / kScallops;
        // The point is found on a unit circle and then stretched by the radii. Equal angles
        // therefore give unequal gaps: neighbouring scallops are about 11 apart at the narrow ends
        // and about 36 along the long edges.
        const Vec2 at = kRugCenter + Vec2::Scale(Polar({}, 1.0f, angle), kRadii);
        const Shape scallop = Shape::Circle(at, 9);
        body.Unite(p.FillCoverage(scallop));
        rim.Unite(p.StrokeCoverage(scallop, kLine));
    }
    // The strokes also cross the rug's inside. Joined with the body, the rim becomes one solid,
    // slightly larger shape; filling the body over it hides the inner lines and leaves a single
    // outline around the whole.
    rim.Unite(body);
    RugShadow(p, rim);
    p.FillMask(rim, InkOf(pink));
    p.FillMask(body, Paint::Radial(kRugCenter, kRadii.x, Palette::Lighter(pink, 0.45f), pink));
    p.Stroke(Shape::Ellipse(kRugCenter, {122, 34}), kThinLine, kWhite);
    p.Fill(Shape::Ellipse(kRugCenter, {96, 25}), Palette::Lighter(pink, 0.25f));
    // The heart in the middle lies flat too: squashed like the rug.
    p.Save();
    // Moving the origin to the centre first means the squash keeps the heart in the middle;
    // scaling about the sprite's corner would shift it.
    p.Translate(kRugCenter);
    p.Scale({1.0f, 0.55f});
    p.Fill(Shape::Heart({0, 0}, 50), Color::Hex(0xFF8FAB));
    p.Stroke(Shape::Heart({0, 0}, 50), kThinLine, InkOf(pink));
    p.Restore();
}

void StripedRug(Painter& p) {
    constexpr Color kBands[] = {Palette::kMint,       kWhite, Palette::kSky, kWhite, Palette::kPeach, kWhite,
                                Color::Hex(0xFF9FB4), kWhite, kLavender};
    const Vec2 topLeft{34, 22}, size{272, 84};
    // Fringe on both short ends.
    for (float y = topLeft.y + 8; y < topLeft.y + size.y - 4; y += 10) {
        for (const auto& [from, to] :
             {std::pair{topLeft.x, topLeft.x - 14}, std::pair{topLeft.x + size.x, topLeft.x + size.x + 14}}) {
            const Shape tassel = Shape::Capsule({from, y}, {to, y}, 2.2f);
            Piece(p, tassel, kWhite, InkOf(Palette::kPanelEdge), 1.5f);
        }
    }
    const Shape rug = Shape::RoundedRect(topLeft, size, 14);
    const CoverageMask area = p.FillCoverage(rug);
    RugShadow(p, area);
    // Nine bands share 272 units, about 30.2 each. Every band is drawn 0.5 wider to close hairline
    // gaps; the next band covers the surplus, and the mask trims the last one.
    const float band = size.x / static_cast<float>(std::size(kBands));
    for (std::size_t i = 0; i < std::size(kBands); ++i) {
        FillInside(p,
                   Shape::Rect({topLeft.x + band * static_cast<float>(i), topLeft.y}, {band + 0.5f, size.y}),
                   area, Lit(kBands[i], topLeft.y, topLeft.y + size.y));
    }
    // Woven zigzags across the white bands.
    for (std::size_t i = 1; i < std::size(kBands); i += 2) {
        const float x = topLeft.x + band * (static_cast<float>(i) + 0.5f);
        Path zigzag;
        zigzag.MoveTo({x - 5, topLeft.y + 8});
        // Six turns of 12 start at y 30 and end at 102, which stays 4 short of the rug's lower
        // edge at 106.
        for (float y = topLeft.y + 8; y < topLeft.y + size.y - 8; y += 12) {
            zigzag.LineTo({x + 5, y + 6}).LineTo({x - 5, y + 12});
        }
        p.Stroke(Shape::FromPath(std::move(zigzag)), 2.0f, Palette::kPanelEdge);
    }
    p.Stroke(rug, kLine, InkOf(Palette::kPanelEdge));
}

void PawRug(Painter& p) {
    const Color fur = Color::Hex(0xFFF0DC);
    const Color pad = Color::Hex(0xFFC2CF);
    struct Pad {
        Vec2 center, radii;
        float tilt;
    };
    // The palm, then the toes fanned over its top edge; the pink pads sit inside each.
    constexpr Pad kPalm{{170, 84}, {98, 38}, 0.0f};
    // Mirrored about x 170: the centres of each pair add up to 340 and their tilts are opposite.
    // Move both toes of a pair together to keep the paw even.
    constexpr Pad kToes[] = {{{74, 54}, {32, 20}, -18.0f},
                             {{130, 34}, {32, 19}, -6.0f},
                             {{210, 34}, {32, 19}, 6.0f},
                             {{266, 54}, {32, 20}, 18.0f}};
    CoverageMask all = p.FillCoverage(Shape::Ellipse(kPalm.center, kPalm.radii));
    CoverageMask rim = p.StrokeCoverage(Shape::Ellipse(kPalm.center, kPalm.radii), kLine);
    for (const Pad& toe : kToes) {
        const Shape shape = Shape::Ellipse(toe.center, toe.radii, toe.tilt);
        all.Unite(p.FillCoverage(shape));
        rim.Unite(p.StrokeCoverage(shape, kLine));
    }
    // As with the round rug, the solid rim goes under the body, so no outlines show where the toes
    // meet the palm.
    rim.Unite(all);
    RugShadow(p, rim);
    p.FillMask(rim, InkOf(Palette::kPanelEdge));
    p.FillMask(all, Lit(fur, 14, 122));
    // The pads are the same ellipses made smaller, so they follow any change to the palm or the
    // toes. The shading range is fixed for the palm and relative to the centre for the toes.
    p.Fill(Shape::Ellipse(kPalm.center + Vec2{0, 6}, kPalm.radii * 0.62f), Lit(pad, 66, 114));
    for (const Pad& toe : kToes) {
        p.Fill(Shape::Ellipse(toe.center + Vec2{0, -2}, toe.radii * 0.55f, toe.tilt),
               Lit(pad, toe.center.y - 12, toe.center.y + 8));
    }
}

void StarRug(Painter& p) {
    const Color gold = Palette::kGoldLight;
    p.Save();
    p.Translate(kRugCenter);
    // Star, inner line and middle dot are all drawn as if seen from above and flattened together.
    // The outer radius of 150 becomes 54 in height, which puts the upper point near y 10.
    p.Scale({1.0f, 0.36f});
    const Shape star = Shape::Star({0, 0}, 5, 150, 74, -90.0f, 18.0f);
    const CoverageMask area = p.FillCoverage(star);
    RugShadow(p, area);
    p.Fill(star, Paint::Radial({0, 0}, 150, Palette::Lighter(gold, 0.5f), Palette::kGold));
    p.Stroke(Shape::Star({0, 0}, 5, 118, 58, -90.0f, 14.0f), kThinLine * 1.6f, kWhite);
    // Widened by a factor, as is the white line, because it is drawn under the squash; drawn after
    // that line, it keeps the edge on top.
    p.Stroke(star, kLine * 1.8f, Palette::kGoldInk);
    p.Fill(Shape::Circle({0, 0}, 30), Palette::Lighter(Palette::kRose, 0.2f));
    p.Restore();
}

void RainbowRug(Painter& p) {
    constexpr Color kBands[] = {Color::Hex(0xFF8FAB), Palette::kPeach, Palette::kGold,
                                Palette::kMint,       Palette::kSky,   kLavender};
    p.Save();
    // The origin is the middle of the straight edge, at (170, 100). Halving the height makes the
    // radius of 150 reach 75 upwards, to y 25.
    p.Translate({kRugCenter.x, kRugCenter.y + 36});
    p.Scale({1.0f, 0.5f});
    const Shape rug = Shape::Arc({0, 0}, 0, 150, 180.0f, 180.0f);
    RugShadow(p, p.FillCoverage(rug));
    float outer = 150.0f;
    // Rings 20 wide go from the outside in: 150 to 130 first, 50 to 30 last. Six bands leave a
    // radius of 30 for the white centre, and an eighth band would leave nothing.
    for (const Color& band : kBands) {
        p.Fill(Shape::Arc({0, 0}, outer - 20.0f, outer, 180.0f, 180.0f), band);
        outer -= 20.0f;
    }
    p.Fill(Shape::Arc({0, 0}, 0, outer, 180.0f, 180.0f), kWhite);
    p.Stroke(rug, kLine * 1.5f, InkOf(Palette::kPanelEdge));
    p.Restore();
    // Tassels along the straight edge.
    for (float x = 30; x <= 310; x += 20) {
        p.Stroke(Shape::Capsule({x, kRugCenter.y + 38}, {x, kRugCenter.y + 50}, 0.0f), 2.5f,
                 Palette::kPanelInk);
    }
}

// The bed entries wrap PaintBed in lambdas without captures to fix the look, which gives them the
// same call form as the lamp and rug functions. A new painting needs a row here to be handed out.
constexpr DecorationPainting kPaintings[] = {
    {"bed/blueQuilt", kBedSize, [](Painter& p) { PaintBed(p, kBlueQuiltBed); }},
    {"bed/pinkHearts", kBedSize, [](Painter& p) { PaintBed(p, kPinkHeartsBed); }},
    {"bed/mintStripes", kBedSize, [](Painter& p) { PaintBed(p, kMintStripesBed); }},
    {"bed/lavenderDots", kBedSize, [](Painter& p) { PaintBed(p, kLavenderDotsBed); }},
    {"bed/starryNight", kBedSize, [](Painter& p) { PaintBed(p, kStarryNightBed); }},
    {"lamp/mushroom", kLampSize, MushroomLamp},
    {"lamp/moon", kLampSize, MoonLamp},
    {"lamp/tulip", kLampSize, TulipLamp},
    {"lamp/cloud", kLampSize, CloudLamp},
    {"lamp/lantern", kLampSize, LanternLamp},
    {"rug/roundPink", kRugSize, RoundPinkRug},
    {"rug/striped", kRugSize, StripedRug},
    {"rug/paw", kRugSize, PawRug},
    {"rug/star", kRugSize, StarRug},
    {"rug/rainbow", kRugSize, RainbowRug},
};

}  // namespace

// The span refers to the constant table itself, which lasts as long as the program, so callers may
// keep it.
std::span<const DecorationPainting> FurnitureArt::Paintings() {
    return kPaintings;
}

}  // namespace qb
