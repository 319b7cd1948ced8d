/*
 * Paints potted plants, each in a function that draws the plant first and calls Pot last, so that
 * the pot's rim hides where stems and leaves end. The rim's height is the value that ties the two
 * together: plants reach below it and the pot is built down from it. Paintings() offers the
 * functions by name in a constant table, all on the same canvas size, and they share no state.
 */
#include "decoration/PlantArt.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace qb {
namespace {

using namespace DecorationBrush;

// --- plant ----------------------------------------------------------------------------------------
// A potted plant: what grows is the skin, and each has a pot of its own colour.

constexpr Vec2 kPlantSize{140, 230};
// The top of the rim, which is 20 high, so a plant that ends between y 154 and 174 is covered. The
// pot's foot stays at 216 whatever this is. The fern, sunflower and bonsai root by it, but the
// cactus and the rose bush have fixed coordinates and would not follow a change.
constexpr float kPotRim = 154.0f;

// The body starts 10 below kPotRim and the rim, painted after it, is 20 high. The overlap of 10
// keeps a gap from showing between them.
void Pot(Painter& p, const Color& color, const Color& band) {
    FloorShadow(p, {70, 218}, {46, 8});
    const Vec2 body[] = {{34, kPotRim + 10}, {106, kPotRim + 10}, {97, 216}, {43, 216}};
    const Shape pot = Shape::FromPath(Path::RoundedPolygon(body, 7));
    const Shape rim = Shape::RoundedRect({26, kPotRim}, {88, 20}, 8);
    Piece(p, pot, Lit(color, kPotRim, 216), InkOf(color));
    // The band is a plain rectangle wider than the pot; clipping it to the body gives it slanted
    // ends that follow the sides.
    FillInside(p, Shape::Rect({20, 186}, {100, 9}), p.FillCoverage(pot), band);
    Piece(p, rim, Lit(color, kPotRim, kPotRim + 20), InkOf(color));
    Shine(p, rim);
}

void Cactus(Painter& p) {
    const Color green = Color::Hex(0x7ED27A);
    const Shape body = Shape::Capsule({70, 160}, {70, 62}, 25);
    // An arm is two capsules of equal radius that share an end point, {32, 118} here, which makes
    // a smooth round elbow. The inner end lies within the body, whose left edge is at x 45.
    const Shape armLeft[] = {Shape::Capsule({48, 118}, {32, 118}, 10),
                             Shape::Capsule({32, 118}, {32, 88}, 10)};
    const Shape armRight[] = {Shape::Capsule({92, 104}, {108, 104}, 10),
                              Shape::Capsule({108, 104}, {108, 78}, 10)};
    Sticker(p, {body, armLeft[0], armLeft[1], armRight[0], armRight[1]},
            Paint::Linear({40, 0}, {110, 0}, Palette::Lighter(green, 0.25f), Palette::Darker(green, 0.1f)),
            InkOf(green));
    const CoverageMask cactus = p.FillCoverage(body);
    for (float x : {58.0f, 82.0f}) {
        FillInside(p, Shape::Capsule({x, 56}, {x, 160}, 1.5f), cactus, Palette::Lighter(green, 0.4f));
    }
    for (const Vec2 spine :
         {Vec2{52, 80}, Vec2{88, 74}, Vec2{50, 140}, Vec2{90, 134}, Vec2{36, 96}, Vec2{106, 86}}) {
        p.Stroke(Shape::Capsule(spine, spine + Vec2{3, -3}, 0.0f), 1.5f, kWhite);
    }
    Face(p, {70, 104}, 18, 3.4f, Palette::kInk);
    for (int i = 0; i < 5; ++i) {
        // The flower is centred on the upper edge of the cactus, at y 62 - 25 = 37, with five
        // petals 72 degrees apart and the first pointing up.
        const Shape petal = Shape::Circle(Polar({70, 38}, 7, -90.0f + 72.0f * static_cast<float>(i)), 6.5f);
        Piece(p, petal, Color::Hex(0xFF8FAB), InkOf(Color::Hex(0xFF8FAB)), 1.8f);
    }
    p.Fill(Shape::Circle({70, 38}, 4.5f), Palette::kGold);
    Pot(p, kTerracotta, Palette::Darker(kTerracotta, 0.15f));
}

void Fern(Painter& p) {
    const Vec2 root{70, kPotRim + 2};
    // Back fronds first, darker; the front ones overlap them, lighter.
    const std::pair<float, float> fronds[] = {{-160, 56}, {-20, 56}, {-135, 66}, {-45, 66}, {-112, 70},
                                              {-68, 70},  {-90, 74}, {-150, 44}, {-30, 44}};
    int index = 0;
    for (const auto& [angle, length] : fronds) {
        // The place in the list decides both overlap and tone: indexes 0 and 1 are dark, then even
        // ones take the plain leaf colour and odd ones a lighter shade. A new frond therefore
        // shifts the tones of those after it.
        const Color leaf = index < 2 ? kLeafDeep : (index % 2 == 0 ? kLeaf : Palette::Lighter(kLeaf, 0.1f));
        const Vec2 tip = Polar(root, length, angle);
        const Vec2 middle = Polar(root, length * 0.55f, angle);
        // Centre and half length are both 0.55 of `length`, so a frond starts at the root and ends
        // at 1.1 times its length: the longest, 74, reaches 81.4. The gradient ends at 74 and the
        // midrib near 70, both short of the tip.
        const Shape frond = Shape::Ellipse(middle, {length * 0.55f, 11}, angle);
        Piece(p, frond, Paint::Linear(root, tip, Palette::Darker(leaf, 0.1f), Palette::Lighter(leaf, 0.25f)),
              InkOf(leaf), 3.0f);
        p.Stroke(Shape::Capsule(Polar(root, 8, angle), Polar(root, length * 0.95f, angle), 0.0f), 1.8f,
                 Palette::Lighter(leaf, 0.45f));
        // Leaflet veins off the midrib.
        for (float t = 0.3f; t < 0.9f; t += 0.15f) {
            const Vec2 on = Polar(root, length * t, angle);
            for (float turn : {50.0f, -50.0f}) {
                // The veins turn 50 degrees to either side of the frond's own angle, so they slant
                // toward its tip.
                p.Stroke(Shape::Capsule(on, Polar(on, 7, angle + turn), 0.0f), 1.2f,
                         Palette::Lighter(leaf, 0.35f));
            }
        }
        ++index;
    }
    Pot(p, kWhite, Color::Hex(0xFF9FB4));
}

void Sunflower(Painter& p) {
    Path stem;
    stem.MoveTo({70, kPotRim + 4}).QuadTo({60, 110}, {70, 62});
    const Shape stemShape = Shape::FromPath(std::move(stem));
    // An open curve is outlined by stroking it twice, first 11 wide in ink and then 6 wide in
    // green, which leaves 2.5 of ink on each side. In the other order the ink would hide the
    // green.
    p.Stroke(stemShape, 11, InkOf(kLeafDeep));
    p.Stroke(stemShape, 6, kLeafDeep);
    for (const auto& [at, tilt] : {std::pair{Vec2{48, 124}, -30.0f}, std::pair{Vec2{90, 108}, 30.0f}}) {
        const Shape leaf = Shape::Ellipse(at, {22, 9}, tilt);
        Piece(p, leaf, Lit(kLeaf, at.y - 9, at.y + 9), InkOf(kLeafDeep));
    }
    const Vec2 head{70, 52};
    constexpr int kPetals = 12;
    for (int i = 0; i < kPetals; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / kPetals;
        const Shape petal = Shape::Ellipse(Polar(head, 26, angle), {15, 8}, angle);
        // The gradient is centred on the head and not on the petal, so petals darken toward the
        // middle. They run from 11 to 41 out; its radius of 42 takes in the tips, and the disk
        // painted next covers the inner part up to 19.
        Piece(p, petal, Paint::Radial(head, 42, Palette::kGoldDeep, Palette::kGoldLight), Palette::kGoldInk,
              2.5f);
    }
    const Color disk = Color::Hex(0xB87444);
    const Shape middle = Shape::Circle(head, 19);
    Piece(p, middle, Paint::Radial(head, 19, Palette::Lighter(disk, 0.2f), disk), InkOf(disk), 3.0f);
    for (const Vec2 seed : {Vec2{-9, -9}, Vec2{0, -12}, Vec2{9, -9}, Vec2{-13, 1}, Vec2{13, 1}}) {
        p.Fill(Shape::Circle(head + seed, 1.6f), Palette::Darker(disk, 0.35f));
    }
    Face(p, head + Vec2{0, 1}, 12, 2.6f, Palette::Darker(disk, 0.8f));
    Pot(p, Palette::kSky, kWhite);
}

void RoseBush(Painter& p) {
    const Color bush = Color::Hex(0x5FB865);
    // The four circles share one gradient from 60, the top of the largest (104 - 44), to 168,
    // where the bush is already behind the pot's rim.
    Sticker(p,
            {Shape::Circle({70, 104}, 44), Shape::Circle({40, 128}, 28), Shape::Circle({100, 128}, 28),
             Shape::Circle({70, 140}, 30)},
            Lit(bush, 60, 168), InkOf(bush));
    for (const auto& [at, tilt] :
         {std::pair{Vec2{48, 96}, -30.0f}, std::pair{Vec2{96, 110}, 25.0f}, std::pair{Vec2{66, 146}, 0.0f}}) {
        p.Fill(Shape::Ellipse(at, {12, 6}, tilt), Palette::Lighter(bush, 0.3f));
    }
    const Color rose = Color::Hex(0xF2545B);
    for (const auto& [at, radius] : {std::pair{Vec2{70, 82}, 14.0f}, std::pair{Vec2{40, 120}, 12.0f},
                                     std::pair{Vec2{100, 122}, 12.0f}, std::pair{Vec2{72, 134}, 11.0f}}) {
        const Shape bloom = Shape::Circle(at, radius);
        Piece(p, bloom, Lit(rose, at.y - radius, at.y + radius), InkOf(rose), kThinLine);
        // The curl is sized by the rose, so it thins along with it: 1.4 thick at radius 14 and 1.1
        // at radius 11.
        p.Fill(Shape::Arc(at, radius * 0.45f, radius * 0.55f, 200, 250), InkOf(rose));
        Shine(p, bloom);
    }
    Pot(p, Palette::kCream, Palette::kRose);
}

void Bonsai(Painter& p) {
    const Color trunk = Color::Hex(0x9C6B4A);
    Path stem;
    // The control points pull to opposite sides, to x 40 and then to 104, while both ends stay
    // near 70. That gives the trunk its S bend.
    stem.MoveTo({70, kPotRim + 2}).CubicTo({40, 130}, {104, 110}, {74, 70});
    const Shape stemShape = Shape::FromPath(std::move(stem));
    p.Stroke(stemShape, 16, InkOf(trunk));
    p.Stroke(stemShape, 11, trunk);
    p.Stroke(Shape::Capsule({82, 112}, {108, 96}, 0.0f), 9, InkOf(trunk));
    p.Stroke(Shape::Capsule({82, 112}, {108, 96}, 0.0f), 5, trunk);
    const Color pads = Color::Hex(0x6CC46A);
    // The pads must follow the strokes: the first hides the trunk's upper end at {74, 70} and the
    // second the tip of the branch at {108, 96}.
    for (const auto& [at, radii] :
         {std::pair{Vec2{72, 54}, Vec2{46, 22}}, std::pair{Vec2{112, 90}, Vec2{26, 14}},
          std::pair{Vec2{34, 104}, Vec2{24, 13}}}) {
        const Shape pad = Shape::Ellipse(at, radii);
        Piece(p, pad, Lit(pads, at.y - radii.y, at.y + radii.y), InkOf(pads));
        Shine(p, pad);
        p.Fill(Shape::Arc(at + Vec2{0, 4}, radii.x * 0.5f, radii.x * 0.55f, 200, 140),
               Palette::Darker(pads, 0.15f));
    }
    Pot(p, Color::Hex(0x5E8FD0), Palette::Lighter(Color::Hex(0x5E8FD0), 0.4f));
}

constexpr DecorationPainting kPaintings[] = {
    {"plant/cactus", kPlantSize, Cactus},       {"plant/fern", kPlantSize, Fern},
    {"plant/sunflower", kPlantSize, Sunflower}, {"plant/rose", kPlantSize, RoseBush},
    {"plant/bonsai", kPlantSize, Bonsai},
};

}  // namespace

// A view of the table in its listed order; callers neither own nor free it.
std::span<const DecorationPainting> PlantArt::Paintings() {
    return kPaintings;
}

}  // namespace qb
