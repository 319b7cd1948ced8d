/*
 * Paints trees, flower beds and ponds by stacking shapes from back to front, and lists them in one
 * constant table of name, size and painting function. Paintings() hands out that table; its
 * functions take just a Painter, so trees and flower beds wrap a shared painter in a lambda that
 * supplies a constant look. Within a painting, the coverage mask made by one step, such as the
 * crown or the water, can clip what later steps draw. No state is kept between calls: the order of
 * calls inside a function decides what covers what.
 */
#include "decoration/GardenArt.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace qb {
namespace {

using namespace DecorationBrush;

constexpr Color kBark = Color::Hex(0xB07A4E);
constexpr Color kSoil = Color::Hex(0x9A6848);
// Shared by the lavender bed's box, the ring of stones round a pond and the fountain, so a change
// here shows in all of them.
constexpr Color kStone = Color::Hex(0xD8D2C8);

/// A flower of round petals about `at`.
void RoundFlower(Painter& p, Vec2 at, float radius, int petals, const Color& petal, const Color& middle) {
    // The first petal points straight up, at -90 degrees, and the rest follow at equal steps: five
    // petals lie at -90, -18, 54, 126 and 198. With no petals the loop and its division are
    // skipped and only the middle is painted.
    for (int k = 0; k < petals; ++k) {
        const float angle = -90.0f + 360.0f * static_cast<float>(k) / static_cast<float>(petals);
        // Petals are centred 0.62 of the radius out and reach 0.5 further, so the flower is a
        // little larger than `radius`: at 17 the tips lie about 19 from `at`.
        const Shape shape = Shape::Circle(Polar(at, radius * 0.62f, angle), radius * 0.5f);
        Piece(p, shape, petal, InkOf(petal), 1.5f);
    }
    // The middle goes on last. The petals begin 0.12 of the radius from the centre, and this disc
    // of 0.36 covers the gap and their inner ends.
    p.Fill(Shape::Circle(at, radius * 0.36f), middle);
}

// --- tree -----------------------------------------------------------------------------------------
// A tree standing on the lawn: a trunk rising from a flared foot at kTreeGround into its crown.

constexpr Vec2 kTreeSize{240, 380};
// The y at which trunks meet the lawn, 12 above the picture's lower edge. y grows downward, so a
// height above the ground is written as kTreeGround minus a distance.
constexpr float kTreeGround = 368.0f;

// What sets one round-crowned tree apart in PaintTree: the colour that Crown shades, and one kind
// of extra drawn over it. The starry pine has no look, as it builds tiers instead of a crown.
struct TreeLook {
    enum class Crop { Face, Apples, Blossoms, FallingLeaves };
    Color leaves;
    Crop crop;
};

// `top` is the y where the trunk ends in a flat edge 24 wide, so the caller must paint something
// over it afterwards. PaintTree ends it at 190 under a crown that reaches 220 there, the pine at
// 300 under a tier that reaches 326.
void Trunk(Painter& p, float top) {
    FloorShadow(p, {120, kTreeGround}, {70, 9});
    Path trunk;
    trunk.MoveTo({92, kTreeGround}).QuadTo({110, kTreeGround - 20}, {108, top});
    trunk.LineTo({132, top}).QuadTo({130, kTreeGround - 20}, {148, kTreeGround});
    // The foot is slightly bowed: its control point lies 4 below the ground line, which makes the
    // curve dip 2 at its middle.
    trunk.QuadTo({120, kTreeGround + 4}, {92, kTreeGround}).Close();
    const Shape shape = Shape::FromPath(std::move(trunk));
    Piece(p, shape, Paint::Linear({100, 0}, {146, 0}, Palette::Lighter(kBark, 0.25f), kBark), InkOf(kBark));
    const CoverageMask area = p.FillCoverage(shape);
    // Bark marks start 30 below the top, step down by 36 and stop 20 short of the ground. A top of
    // 190 gives marks at 220, 256, 292 and 328; a top of 300 gives a single one at 330.
    for (float y = top + 30; y < kTreeGround - 20; y += 36) {
        FillInside(p, Shape::Capsule({114, y}, {118, y + 14}, 1.5f), area, Palette::Darker(kBark, 0.25f));
    }
}

// Merges five overlapping puffs into one silhouette, so that ink shows round the outside but not
// between them. Returns the area of the leaves without the ink, for the caller to clip to.
CoverageMask Crown(Painter& p, const Color& leaves) {
    const Shape puffs[] = {Shape::Circle({120, 128}, 92), Shape::Circle({58, 176}, 52),
                           Shape::Circle({182, 176}, 52), Shape::Circle({84, 84}, 58),
                           Shape::Circle({160, 80}, 60)};
    CoverageMask crown, rim;
    for (const Shape& puff : puffs) {
        crown.Unite(p.FillCoverage(puff));
        rim.Unite(p.StrokeCoverage(puff, kLine));
    }
    // With the puffs united into it, the rim becomes one solid patch of ink. The leaves must be
    // filled after it: they then cover the strokes that run through the inside and leave only the
    // outer edge of ink.
    rim.Unite(crown);
    p.FillMask(rim, InkOf(leaves));
    // One gradient spans the whole crown, from the top of the highest puff (80 - 60 = 20) to just
    // below the lowest ones (176 + 52 = 228), so the puffs are not shaded one by one.
    p.FillMask(crown, Paint::Linear({0, 20}, {0, 230}, Palette::Lighter(leaves, 0.3f),
                                    Palette::Darker(leaves, 0.08f)));
    // Each puff of leaves catches the light on its upper left.
    for (const auto& [at, radius] : {std::pair{Vec2{70, 64}, 20.0f}, std::pair{Vec2{146, 56}, 22.0f},
                                     std::pair{Vec2{40, 152}, 16.0f}, std::pair{Vec2{168, 150}, 16.0f}}) {
        FillInside(p, Shape::Ellipse(at, {radius, radius * 0.6f}, -30), crown,
                   Palette::Lighter(leaves, 0.4f));
    }
    // Unlike the coordinates of shapes, this offset and size are multiplied by kPaintScale by
    // hand. Without the factor the highlight would no longer follow the scale of the painting.
    p.InnerHighlight(crown, {0.0f, kShineDepth * kPaintScale}, static_cast<int>(kPaintScale),
                     Palette::kShine.WithAlpha(kShineAlpha));
    return crown;
}

// The trunk comes first so that the crown hides its upper end, and the crop goes over both. The
// crown's mask serves the falling leaves alone; the other crops are drawn unclipped.
void PaintTree(Painter& p, const TreeLook& look) {
    Trunk(p, 190);
    const CoverageMask crown = Crown(p, look.leaves);
    switch (look.crop) {
        case TreeLook::Crop::Face:
            Face(p, {120, 140}, 34, 5.0f, Palette::kInk);
            break;
        case TreeLook::Crop::Apples:
            for (const Vec2 at : {Vec2{74, 110}, Vec2{150, 70}, Vec2{176, 150}, Vec2{100, 182},
                                  Vec2{132, 128}, Vec2{52, 168}}) {
                const Color red = Color::Hex(0xF2605E);
                const Shape apple = Shape::Circle(at, 12);
                Piece(p, apple, Lit(red, at.y - 12, at.y + 12), InkOf(red), kThinLine);
                Shine(p, apple);
                // The stalk starts 11 above the apple's middle, just inside its radius of 12, so
                // it has to follow the apple or its lower end would be hidden.
                p.Stroke(Shape::Capsule(at + Vec2{0, -11}, at + Vec2{2, -17}, 0.0f), 2.0f, kBark);
            }
            // One has fallen.
            Piece(p, Shape::Circle({176, kTreeGround - 8}, 11), Color::Hex(0xF2605E),
                  InkOf(Color::Hex(0xF2605E)), kThinLine);
            break;
        case TreeLook::Crop::Blossoms:
            // Nothing clips the blossoms, so their place decides whether they stay on the leaves.
            // The one at {148, 40} is 42 from the middle of the puff at {160, 80} and reaches 15
            // further, 57 in all against a radius of 60.
            for (const Vec2 at : {Vec2{70, 96}, Vec2{120, 60}, Vec2{170, 98}, Vec2{60, 170}, Vec2{118, 130},
                                  Vec2{186, 166}, Vec2{94, 204}, Vec2{150, 196}, Vec2{148, 40}}) {
                RoundFlower(p, at, 13, 5, kWhite, Palette::kRose);
            }
            for (const Vec2 at :
                 {Vec2{60, kTreeGround - 4}, Vec2{170, kTreeGround - 2}, Vec2{196, kTreeGround - 10}}) {
                p.Fill(Shape::Ellipse(at, {6, 3.5f}, 20), Color::Hex(0xFFB7CF));
            }
            break;
        case TreeLook::Crop::FallingLeaves:
            for (const Vec2 at : {Vec2{80, 100}, Vec2{160, 80}, Vec2{130, 160}, Vec2{64, 180}}) {
                FillInside(p, Shape::Circle(at, 16), crown, Color::Hex(0xF7C85A));
            }
            // These leaves have left the tree and lie below the crown's lower edge at 228, so
            // clipping them to the crown, as with the patches before, would make them vanish.
            for (const auto& [at, tilt] :
                 {std::pair{Vec2{36, 262}, 30.0f}, std::pair{Vec2{206, 286}, -40.0f},
                  std::pair{Vec2{190, 352}, 10.0f}, std::pair{Vec2{54, 356}, -20.0f}}) {
                const Color leaf = Color::Hex(0xF08A3C);
                Piece(p, Shape::Ellipse(at, {11, 6}, tilt), leaf, InkOf(leaf), 2.0f);
            }
            break;
    }
}

constexpr TreeLook kLeafyTree{Color::Hex(0x78CD6E), TreeLook::Crop::Face};
constexpr TreeLook kAppleTree{Color::Hex(0x62BE64), TreeLook::Crop::Apples};
constexpr TreeLook kBlossomTree{Color::Hex(0xFFB7CF), TreeLook::Crop::Blossoms};
constexpr TreeLook kAutumnTree{Color::Hex(0xF4963E), TreeLook::Crop::FallingLeaves};

// Sets three tiers on a short trunk, then strings lights across them and puts a star on top. Each
// step covers part of the one before, so the steps cannot be swapped.
void StarryPineTree(Painter& p) {
    Trunk(p, 300);
    const Color pine = Color::Hex(0x4FA36A);
    // `top` and `bottom` are y values; `halfWidth` is measured to each side of the trunk's middle
    // at x 120.
    struct Tier {
        float top, bottom, halfWidth;
    };
    // Listed from the lowest tier up, because each later tier hides the point of the one below:
    // the middle tier hangs down to 236 over a lowest tier that begins at 150. The widest spans x
    // 8 to 232 of the 240 available.
    constexpr Tier kTiers[] = {{150, 326, 112}, {86, 236, 88}, {36, 156, 64}};
    for (const Tier& tier : kTiers) {
        const Vec2 outline[] = {
            {120, tier.top}, {120 + tier.halfWidth, tier.bottom}, {120 - tier.halfWidth, tier.bottom}};
        const Shape shape = Shape::FromPath(Path::RoundedPolygon(outline, 12));
        Piece(p, shape, Lit(pine, tier.top, tier.bottom), InkOf(pine));
        Shine(p, shape);
    }
    // A string of lights down the tiers.
    constexpr Color kLights[] = {Palette::kRose, Palette::kGold, Palette::kSky, Palette::kMint};
    // Counts on through all the strings so that the colours do not start afresh on each. A string
    // holds five lights, so the second begins at index 5, which is gold, and the third at 10, sky.
    int light = 0;
    for (const auto& [from, to] :
         {std::pair{Vec2{84, 130}, Vec2{160, 112}}, std::pair{Vec2{56, 214}, Vec2{186, 190}},
          std::pair{Vec2{34, 304}, Vec2{210, 278}}}) {
        p.Stroke(Shape::Capsule(from, to, 0.0f), 1.5f, Palette::Darker(pine, 0.4f));
        // t takes 0.1, 0.3, 0.5, 0.7 and 0.9, which leaves half a gap at either end. The first
        // light of the top string lies at x 84 + 76 * 0.1 = 91.6.
        for (float t = 0.1f; t < 1.0f; t += 0.2f) {
            const Vec2 at = from + (to - from) * t;
            const Color color = kLights[light++ % std::size(kLights)];
            // The halo has twice the bulb's radius and goes under it. It fades to the same colour
            // at zero alpha, so it keeps its hue and shows no edge.
            p.Fill(Shape::Circle(at, 9), Paint::Radial(at, 9, color.WithAlpha(0.6f), color.WithAlpha(0.0f)));
            Piece(p, Shape::Circle(at, 4.5f), color, InkOf(color), 1.5f);
        }
    }
    // The points reach 24 from the middle and the notches 11, so the star rises to y 6 and its
    // lower points cover the tip of the top tier, which begins at 36.
    const Shape star = Shape::Star({120, 30}, 5, 24, 11, -90.0f, 2.0f);
    Piece(p, star, Lit(Palette::kGold, 6, 54), Palette::kGoldInk, kThinLine);
    Shine(p, star);
}

// --- flower bed -----------------------------------------------------------------------------------
// A raised bed of soil in a low box, a row of flowers growing out of it.

constexpr Vec2 kBedSize{240, 130};
// Both the middle line of the soil and the top edge of the box, which hides the front half of the
// soil's ellipse. Changing it moves stems, leaves, soil and box together, but not the flower heads
// or the shadow, which have fixed y values.
constexpr float kSoilTop = 78.0f;

// Beds differ in these values alone; the places of the flowers and the shape of the box are common
// to all. A bed that wants fewer colours repeats one, as the daisy bed lists white twice.
struct FlowerBedLook {
    enum class Flower { Daisy, Tulip, Rose, Lavender, Round };
    Flower flower;
    Color box;
    Color colors[3];  ///< the flowers take these in turn
};

// Draws one flower head about `at`, the upper end of a stem that is already painted. The kinds
// differ in reach: a rose extends 11 all round, while the buds of lavender are centred from 18
// above to 12 below.
void Bloom(Painter& p, FlowerBedLook::Flower flower, Vec2 at, const Color& color) {
    switch (flower) {
        case FlowerBedLook::Flower::Daisy:
            for (int k = 0; k < 8; ++k) {
                const float angle = 45.0f * static_cast<float>(k);
                // Each petal is turned to the angle it lies at, so it points outward. Centred 9
                // out with a half length of 8, it runs from 1 to 17 from the middle.
                Piece(p, Shape::Ellipse(Polar(at, 9, angle), {8, 4}, angle), color,
                      InkOf(Palette::kPanelEdge), 1.5f);
            }
            Piece(p, Shape::Circle(at, 5.5f), Palette::kGold, Palette::kGoldInk, 1.5f);
            break;
        case FlowerBedLook::Flower::Tulip: {
            Path cup;
            cup.MoveTo(at + Vec2{-11, -10}).LineTo(at + Vec2{-5, -4}).LineTo(at + Vec2{0, -12});
            cup.LineTo(at + Vec2{5, -4}).LineTo(at + Vec2{11, -10});
            // Both curves meet at the bottom point with control points at the same height, y + 10,
            // so the cup is round there instead of coming to a corner.
            cup.QuadTo(at + Vec2{13, 10}, at + Vec2{0, 10})
                .QuadTo(at + Vec2{-13, 10}, at + Vec2{-11, -10})
                .Close();
            const Shape shape = Shape::FromPath(std::move(cup));
            Piece(p, shape, Lit(color, at.y - 12, at.y + 10), InkOf(color), kThinLine);
            Shine(p, shape);
            break;
        }
        case FlowerBedLook::Flower::Rose:
            Piece(p, Shape::Circle(at, 11), Lit(color, at.y - 11, at.y + 11), InkOf(color), kThinLine);
            // Two open rings suggest rolled petals. Each starts at 200 degrees and sweeps 250,
            // which leaves a gap of 110.
            for (float radius : {7.0f, 3.5f}) {
                p.Fill(Shape::Arc(at + Vec2{1, 0}, radius - 1.2f, radius, 200, 250), InkOf(color));
            }
            break;
        case FlowerBedLook::Flower::Lavender:
            for (int k = 0; k < 6; ++k) {
                // Buds alternate 3 to the left and 3 to the right while stepping 6 down. Lower
                // buds come later and overlap the ones above.
                const Vec2 bud =
                    at + Vec2{(k % 2 == 0 ? -3.0f : 3.0f), -18.0f + 6.0f * static_cast<float>(k)};
                Piece(p, Shape::Ellipse(bud, {4.5f, 3.5f}), color, InkOf(color), 1.2f);
            }
            break;
        case FlowerBedLook::Flower::Round:
            RoundFlower(p, at, 17, 5, color, Palette::kGoldLight);
            break;
    }
}

// Paints the shadow, the soil, each flower as stem, leaf and head, and then the box. The box has
// to follow the flowers, as it covers the line where the stems enter the soil.
void PaintFlowerBed(Painter& p, const FlowerBedLook& look) {
    FloorShadow(p, {120, 120}, {112, 8});
    const Shape soil = Shape::Ellipse({120, kSoilTop}, {104, 14});
    Piece(p, soil, Lit(kSoil, kSoilTop - 14, kSoilTop + 14), InkOf(kSoil));
    constexpr float kFlowers[][2] = {{26, 40},  {54, 22},  {84, 44}, {120, 20},
                                     {154, 42}, {184, 24}, {212, 44}};
    int index = 0;
    for (const auto& [x, y] : kFlowers) {
        const Vec2 head{x, y};
        Path stem;
        // A stem starts 4 nearer the bed's middle than its head and leans outward. Its control
        // point lies under the head, halfway to the soil: for the head at {26, 40} the stem runs
        // from {30, 78} by way of {26, 59}. The middle flower counts as right of centre and starts
        // at 116.
        stem.MoveTo({x + (x < 120 ? 4.0f : -4.0f), kSoilTop}).QuadTo({x, (y + kSoilTop) * 0.5f}, head);
        p.Stroke(Shape::FromPath(std::move(stem)), 3.0f, kLeafDeep);
        Piece(p, Shape::Ellipse({x + 6, kSoilTop - 10}, {8, 4}, -35), kLeaf, InkOf(kLeafDeep), 1.5f);
        // Seven heads share three colours in turn, 0 1 2 0 1 2 0, so the first colour appears
        // three times and the others twice.
        Bloom(p, look.flower, head, look.colors[index++ % 3]);
    }
    const Shape box = Shape::RoundedRect({12, kSoilTop}, {216, 36}, CornerRadii{6, 6, 10, 10});
    Piece(p, box, Lit(look.box, kSoilTop, kSoilTop + 36), InkOf(look.box));
    Shine(p, box);
    // The joints cut the box into three equal boards: it spans x 12 to 228, and a third of its 216
    // is 72, which gives 84 and 156.
    for (float x : {84.0f, 156.0f}) {
        p.Stroke(Shape::Capsule({x, kSoilTop + 6}, {x, kSoilTop + 30}, 0.0f), kThinLine,
                 Palette::Darker(look.box, 0.2f));
    }
}

constexpr FlowerBedLook kDaisyBed{
    FlowerBedLook::Flower::Daisy, kWood, {kWhite, kWhite, Color::Hex(0xFFF2B0)}};
constexpr FlowerBedLook kTulipBed{
    FlowerBedLook::Flower::Tulip, kWhite, {Color::Hex(0xFF7A8A), Palette::kGold, Color::Hex(0xFF9FBF)}};
constexpr FlowerBedLook kRoseBed{FlowerBedLook::Flower::Rose,
                                 kTerracotta,
                                 {Color::Hex(0xF2545B), Color::Hex(0xFF8FAB), Color::Hex(0xE63E55)}};
constexpr FlowerBedLook kLavenderBed{FlowerBedLook::Flower::Lavender,
                                     kStone,
                                     {Color::Hex(0xA98BE6), Color::Hex(0xB9A6F0), Color::Hex(0x9278D8)}};
constexpr FlowerBedLook kRainbowBed{FlowerBedLook::Flower::Round,
                                    Palette::kSky,
                                    {Color::Hex(0xFF8FAB), Palette::kGold, Color::Hex(0xB9A6F0)}};

// --- pond -----------------------------------------------------------------------------------------
// A pond lying flat in the lawn, seen at a low angle, ringed with stones; what lives in it is the skin.

constexpr Vec2 kPondSize{300, 190};
// With the radii below, the water covers x 18 to 282 and y 94 to 174. The space above is for what
// rises from the pond, such as reeds and jets, and the margin at the sides holds the stones.
constexpr Vec2 kPondCenter{150, 134};
constexpr Vec2 kPondRadii{132, 40};
constexpr Color kWater = Color::Hex(0x7FC4EC);

// Paints the water and returns its mask, with which the duck, koi and fountain ponds keep ripples
// and fish within the shore. The little pond and the lily pond have no use for it.
CoverageMask PondWater(Painter& p) {
    const Shape water = Shape::Ellipse(kPondCenter, kPondRadii);
    const CoverageMask area = p.FillCoverage(water);
    p.Fill(water, Paint::Linear({0, kPondCenter.y - kPondRadii.y}, {0, kPondCenter.y + kPondRadii.y},
                                Color::Hex(0x5AA8DC), Palette::Lighter(kWater, 0.3f)));
    for (const auto& [at, width] : {std::pair{Vec2{110, 124}, 40.0f}, std::pair{Vec2{186, 146}, 30.0f}}) {
        FillInside(p, Shape::Capsule(at, at + Vec2{width, 0}, 2.0f), area, Palette::kShine.WithAlpha(0.6f));
    }
    return area;
}

// Lays the stones across the shore, over the water's bare edge. Whatever lies in the water must be
// painted before this call, and whatever stands in front of the far shore after it.
void PondStones(Painter& p) {
    // A multiple of 3, because every third stone is darker and the pattern then runs on unbroken
    // where the ring closes.
    constexpr int kStones = 18;
    for (int i = 0; i < kStones; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / kStones;
        // A unit circle is stretched to the pond's radii plus 6, so the stones are centred just
        // outside the water: {288, 134} at 0 degrees. The stretch makes their spacing uneven,
        // about 18 at the left and right ends, where they overlap, but about 48 at the top and
        // bottom.
        const Vec2 at = kPondCenter + Vec2::Scale(Polar({}, 1.0f, angle), kPondRadii + Vec2{6, 6});
        const Color tone = i % 3 == 0 ? Palette::Darker(kStone, 0.1f) : kStone;
        const Shape stone = Shape::Ellipse(at, {15, 9}, angle + 90.0f);
        Piece(p, stone, Lit(tone, at.y - 9, at.y + 9), InkOf(kStone), kThinLine);
    }
}

// Must be called first, as the shadow lies under everything else. It has no offset and reaches
// well past the line of stones, so it shows all round the pond and not to one side.
void PondBase(Painter& p) {
    p.DropShadow(Shape::Ellipse(kPondCenter, kPondRadii + Vec2{16, 12}), {0, 0},
                 static_cast<int>(4 * kPaintScale), Palette::kShadow);
}

// Fans three reeds out from a single `foot`: `lean` moves a tip sideways and `height` lifts it, so
// the tallest reed of a foot at y 118 ends at y 40.
void Reeds(Painter& p, Vec2 foot) {
    for (const auto& [lean, height] :
         {std::pair{-10.0f, 60.0f}, std::pair{0.0f, 78.0f}, std::pair{12.0f, 54.0f}}) {
        const Vec2 top = foot + Vec2{lean, -height};
        p.Stroke(Shape::Capsule(foot, top, 0.0f), 3.0f, kLeafDeep);
        // The head's capsule begins 4 below the tip with a radius of 5, so its round end rises 1
        // above the stem and covers it.
        Piece(p, Shape::Capsule(top + Vec2{0, 4}, top + Vec2{0, 20}, 5), Color::Hex(0xA0683F),
              InkOf(Color::Hex(0xA0683F)), 1.5f);
    }
}

void LittlePond(Painter& p) {
    PondBase(p);
    PondWater(p);
    PondStones(p);
    Reeds(p, {42, 118});
}

void LilyPad(Painter& p, Vec2 at, float radius) {
    const Shape pad = Shape::Ellipse(at, {radius, radius * 0.45f});
    // The wedge starts at -20 degrees and sweeps 30, so it opens to the right. It reaches 1.2
    // times the pad's radius in order to cut through the ink as well as the leaf.
    const CoverageMask notch = p.FillCoverage(Shape::Arc(at, 0, radius * 1.2f, -20, 30));
    CoverageMask leaf = p.FillCoverage(pad);
    CoverageMask rim = p.StrokeCoverage(pad, kThinLine);
    rim.Unite(leaf);
    // The notch has to leave both masks. Taken from the leaf alone, it would show the ink below as
    // a dark wedge; taken from both, it shows the water.
    rim.Subtract(notch);
    leaf.Subtract(notch);
    p.FillMask(rim, InkOf(kLeaf));
    p.FillMask(leaf, Lit(kLeaf, at.y - radius * 0.45f, at.y + radius * 0.45f));
}

void LilyPond(Painter& p) {
    PondBase(p);
    PondWater(p);
    for (const auto& [at, radius] : {std::pair{Vec2{96, 128}, 26.0f}, std::pair{Vec2{196, 140}, 22.0f},
                                     std::pair{Vec2{150, 150}, 16.0f}}) {
        LilyPad(p, at, radius);
    }
    const Color pink = Color::Hex(0xFF9FBF);
    // The bloom stands on the first pad, at {96, 128}, and repeats its x, so the two must be moved
    // together. The outer petals come first and the upright one overlaps them.
    for (const auto& [offset, tilt] :
         {std::pair{-9.0f, -30.0f}, std::pair{9.0f, 30.0f}, std::pair{0.0f, 0.0f}}) {
        const Shape petal = Shape::Ellipse({96 + offset, 114}, {7, 15}, tilt);
        Piece(p, petal, Lit(pink, 98, 128), InkOf(pink), 1.8f);
    }
    p.Fill(Shape::Circle({96, 120}, 3.5f), Palette::kGold);
    PondStones(p);
}

void DuckPond(Painter& p) {
    PondBase(p);
    const CoverageMask water = PondWater(p);
    // The ripples spread from a point under the duck. The outer one would reach y 182, beyond the
    // shore at 174, so the water's mask cuts it off.
    for (float radius : {30.0f, 44.0f}) {
        FillInside(p, Shape::Arc({160, 138}, radius - 2, radius, 0, 360), water,
                   Palette::kShine.WithAlpha(0.45f));
    }
    const Color yellow = Palette::kGoldLight;
    // Body, head and tail go in together with one gradient, which runs over the height of the
    // whole duck, from the top of its head (104 - 14 = 90) down to 142.
    Sticker(p,
            {Shape::Ellipse({160, 128}, {26, 15}), Shape::Circle({176, 104}, 14),
             Shape::Ellipse({140, 120}, {10, 8}, -30)},
            Lit(yellow, 90, 142), Palette::kGoldInk);
    Piece(p, Shape::Ellipse({193, 108}, {9, 4.5f}), Palette::kPeach, InkOf(Palette::kPeach), 1.8f);
    p.Fill(Shape::Circle({180, 100}, 2.6f), Palette::kInk);
    p.Fill(Shape::Ellipse({170, 110}, {5, 3}), kBlush);
    p.Fill(Shape::Arc({156, 126}, 9, 10.5f, 20, 120), Palette::kGoldInk);
    PondStones(p);
}

void KoiPond(Painter& p) {
    PondBase(p);
    const CoverageMask water = PondWater(p);
    // `facing` multiplies each x offset, so -1 gives the mirror image. The first fish has its tail
    // at x 88 and its fins end at 76; the second has them at 220 and 232.
    for (const auto& [at, facing] : {std::pair{Vec2{112, 134}, 1.0f}, std::pair{Vec2{196, 126}, -1.0f}}) {
        const Color koi = Color::Hex(0xFF8A4C);
        const Vec2 tail = at + Vec2{-24 * facing, 0};
        const Vec2 fin[] = {tail, tail + Vec2{-12 * facing, -9}, tail + Vec2{-12 * facing, 9}};
        FillInside(p, Shape::FromPath(Path::RoundedPolygon(fin, 2)), water, koi);
        FillInside(p, Shape::Ellipse(at, {24, 9}), water, Lit(koi, at.y - 9, at.y + 9));
        FillInside(p, Shape::Circle(at + Vec2{-4 * facing, -2}, 5), water, kWhite);
        FillInside(p, Shape::Circle(at + Vec2{14 * facing, -2}, 1.8f), water, Palette::kInk);
    }
    for (const Vec2 bubble : {Vec2{140, 112}, Vec2{146, 102}, Vec2{214, 110}}) {
        p.Stroke(Shape::Circle(bubble, 3.5f), 1.5f, kWhite);
    }
    PondStones(p);
}

void FountainPond(Painter& p) {
    PondBase(p);
    const CoverageMask water = PondWater(p);
    FillInside(p, Shape::Arc(kPondCenter, 36, 39, 0, 360), water, Palette::kShine.WithAlpha(0.5f));
    // The stones come before the pillar here. Painted last, the far ones, centred near y 89, would
    // lie over the pillar and the basin, which stand in front of them.
    PondStones(p);
    const Shape pillar = Shape::RoundedRect({138, 72}, {24, 62}, 6);
    Piece(p, pillar, Lit(kStone, 72, 134), InkOf(kStone));
    const Shape basin = Shape::Ellipse({150, 72}, {38, 12});
    Piece(p, basin, Lit(kStone, 60, 84), InkOf(kStone));
    p.Fill(Shape::Ellipse({150, 70}, {30, 7}), kWater);
    // Water leaps up and falls back on both sides.
    for (float side : {-1.0f, 1.0f}) {
        Path jet;
        // A quadratic curve does not reach its control point: with y values of 64, 6 and 118 the
        // jet peaks near y 44, not at 6.
        jet.MoveTo({150, 64}).QuadTo({150 + 30 * side, 6}, {150 + 70 * side, 118});
        const Shape arc = Shape::FromPath(std::move(jet));
        p.Stroke(arc, 7.0f, Palette::Lighter(kWater, 0.2f));
        p.Stroke(arc, 2.5f, kWhite);
    }
    Piece(p, Shape::Capsule({150, 66}, {150, 26}, 4), Palette::Lighter(kWater, 0.3f), kWater, 1.5f);
    for (const Vec2 drop : {Vec2{86, 112}, Vec2{214, 112}, Vec2{150, 20}}) {
        p.Fill(Shape::Circle(drop, 3), kWhite);
    }
}

// Each size is the canvas that the function's coordinates are written for, so the two belong
// together. The pine and the ponds need no lambda, as their functions already take just a Painter.
constexpr DecorationPainting kPaintings[] = {
    {"tree/leafy", kTreeSize, [](Painter& p) { PaintTree(p, kLeafyTree); }},
    {"tree/apple", kTreeSize, [](Painter& p) { PaintTree(p, kAppleTree); }},
    {"tree/blossom", kTreeSize, [](Painter& p) { PaintTree(p, kBlossomTree); }},
    {"tree/autumn", kTreeSize, [](Painter& p) { PaintTree(p, kAutumnTree); }},
    {"tree/starryPine", kTreeSize, StarryPineTree},
    {"flowerBed/daisy", kBedSize, [](Painter& p) { PaintFlowerBed(p, kDaisyBed); }},
    {"flowerBed/tulip", kBedSize, [](Painter& p) { PaintFlowerBed(p, kTulipBed); }},
    {"flowerBed/rose", kBedSize, [](Painter& p) { PaintFlowerBed(p, kRoseBed); }},
    {"flowerBed/lavender", kBedSize, [](Painter& p) { PaintFlowerBed(p, kLavenderBed); }},
    {"flowerBed/rainbow", kBedSize, [](Painter& p) { PaintFlowerBed(p, kRainbowBed); }},
    {"pond/little", kPondSize, LittlePond},
    {"pond/lily", kPondSize, LilyPond},
    {"pond/duck", kPondSize, DuckPond},
    {"pond/koi", kPondSize, KoiPond},
    {"pond/fountain", kPondSize, FountainPond},
};

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it. The table is built at compile time and can be read even while other static objects are being
// set up.
std::span<const DecorationPainting> GardenArt::Paintings() {
    return kPaintings;
}

}  // namespace qb
