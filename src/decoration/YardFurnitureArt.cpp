/*
 * Paints the bench and fence skins from plain shapes, each on a fixed canvas whose y grows
 * downward. The table at the end pairs a skin's name and canvas size with its painter, and the
 * public method hands out a view of that table. Three benches share one painter steered by a look
 * record; the other skins have a painter each. No painter keeps state between calls, and what is
 * drawn later covers what came before, so statement order decides what stands in front.
 */
#include "decoration/YardFurnitureArt.h"

#include <array>
#include <cmath>
#include <iterator>
#include <utility>

namespace qb {
namespace {

using namespace DecorationBrush;

constexpr Color kWoodDark = Color::Hex(0xC98B52);
constexpr Color kBark = Color::Hex(0xA8704A);

// --- bench ----------------------------------------------------------------------------------------
// A bench seen from the front, standing on the grass; its feet meet the lawn at kBenchGround.

constexpr Vec2 kBenchSize{220, 150};
constexpr float kBenchGround = 142.0f;

// What sets the three plank benches apart. The constants below fill it by position, so reordering
// the fields silently changes them. The cushion colour is read only when the cushion flag is set,
// which is why looks without one leave it empty.
struct BenchLook {
    enum class Back { Slats, Heart };
    Color seat;
    Color frame;  ///< legs, posts and armrests
    Back back;
    bool armrests;
    bool cushion;
    Color cushionColor;
};

// The x is the middle of the leg, and the height follows from the top: a top of 110 gives 142 -
// 110 = 32. The top must therefore stay above the ground line.
void BenchLeg(Painter& p, float x, float top, const Color& frame) {
    const Shape leg = Shape::RoundedRect({x - 7, top}, {14, kBenchGround - top}, CornerRadii{3, 3, 5, 5});
    Piece(p, leg, Lit(frame, top, kBenchGround), InkOf(frame), kThinLine);
}

// The corner radius follows the height, so any board keeps nearly round ends: a 15 high slat gets
// 6.75, just short of a half circle.
void Slat(Painter& p, Vec2 topLeft, Vec2 size, const Color& wood) {
    const Shape slat = Shape::RoundedRect(topLeft, size, size.y * 0.45f);
    Piece(p, slat, Lit(wood, topLeft.y, topLeft.y + size.y), InkOf(wood), kThinLine);
    Shine(p, slat);
}

// Works from back to front: shadow, rear posts, backrest, seat, front legs, armrests, cushion. The
// rear posts go first so that the backrest and seat cover them.
void PaintBench(Painter& p, const BenchLook& look) {
    FloorShadow(p, {110, kBenchGround}, {100, 8});
    for (float x : {28.0f, 192.0f}) BenchLeg(p, x, 30, look.frame);
    switch (look.back) {
        case BenchLook::Back::Slats:
            // Boards 15 high at a step of 20 leave gaps of 5. The last ends at 89, so the same gap
            // of 5 remains above the seat at 94.
            for (float y : {34.0f, 54.0f, 74.0f}) Slat(p, {16, y}, {188, 15}, look.seat);
            break;
        case BenchLook::Back::Heart: {
            // The heart is painted over this board, which sits where the lowest slat of the other
            // backrest would be.
            Slat(p, {16, 74}, {188, 15}, look.seat);
            const Shape heart = Shape::Heart({110, 52}, 96);
            Piece(p, heart, Lit(look.seat, 8, 96), InkOf(look.seat));
            Shine(p, heart);
            p.Fill(Shape::Heart({110, 50}, 50), Palette::Lighter(look.seat, 0.35f));
            break;
        }
    }
    Slat(p, {8, 94}, {204, 18}, look.seat);
    // Front legs start at 110 while the seat ends at 112. The overlap of 2 keeps the joint closed.
    for (float x : {40.0f, 180.0f}) BenchLeg(p, x, 110, look.frame);
    if (look.armrests) {
        for (const auto& [from, to] :
             {std::pair{Vec2{10, 76}, Vec2{42, 76}}, std::pair{Vec2{178, 76}, Vec2{210, 76}}}) {
            Piece(p, Shape::Capsule(from, to, 6), Lit(look.frame, 70, 82), InkOf(look.frame), kThinLine);
            // The support runs down to 96, past the seat's top edge at 94, so no gap shows between
            // them.
            Piece(p, Shape::Capsule({from.x + 6, 80}, {from.x + 6, 96}, 4), look.frame, InkOf(look.frame),
                  kThinLine);
        }
    }
    if (look.cushion) {
        // Spans 80 to 100, across the seat's top edge at 94, so it appears to rest on the seat and
        // hides part of the backrest.
        const Shape cushion = Shape::RoundedRect({46, 80}, {128, 20}, 10);
        Piece(p, cushion, Lit(look.cushionColor, 80, 100), InkOf(look.cushionColor), kThinLine);
        Shine(p, cushion);
        for (float x : {78.0f, 110.0f, 142.0f})
            p.Fill(Shape::Circle({x, 90}, 2.2f), InkOf(look.cushionColor));
    }
}

constexpr BenchLook kWoodenBench{kWood, kWoodDark, BenchLook::Back::Slats, true, false, {}};
constexpr BenchLook kBlueBench{Color::Hex(0x86BDEB), kWhite, BenchLook::Back::Slats, false, true,
                               Color::Hex(0xFFE08A)};
constexpr BenchLook kHeartBench{Color::Hex(0xFFB0C4), kWhite, BenchLook::Back::Heart, true, false, {}};

// The stumps come first and reach up to 100, so the log, which ends at 108, hides their tops. The
// log's outline is stroked after the bark grooves to stay unbroken.
void LogBench(Painter& p) {
    FloorShadow(p, {110, kBenchGround}, {96, 8});
    const Color wood = Color::Hex(0xF2CFA0);
    for (float x : {52.0f, 168.0f}) {
        const Shape stump =
            Shape::RoundedRect({x - 20, 100}, {40, kBenchGround - 100}, CornerRadii{6, 6, 8, 8});
        Piece(p, stump, Lit(kBark, 100, kBenchGround), InkOf(kBark));
    }
    const Shape log = Shape::RoundedRect({16, 64}, {180, 44}, 22);
    const CoverageMask bark = p.FillCoverage(log);
    p.Fill(log, Lit(kBark, 64, 108));
    for (const auto& [from, to] :
         {std::pair{Vec2{34, 76}, Vec2{92, 74}}, std::pair{Vec2{70, 94}, Vec2{140, 96}},
          std::pair{Vec2{118, 78}, Vec2{172, 80}}}) {
        FillInside(p, Shape::Capsule(from, to, 1.4f), bark, Palette::Darker(kBark, 0.25f));
    }
    Shine(p, log);
    p.Stroke(log, kLine, InkOf(kBark));
    // The sawn end shows its rings.
    const Shape end = Shape::Ellipse({192, 86}, {16, 22});
    // Centred on the log's axis, 64 + 22 = 86, with a vertical radius of 22, so the cut is exactly
    // as tall as the log.
    Piece(p, end, Paint::Radial({192, 86}, 22, Palette::Lighter(wood, 0.3f), wood), InkOf(kBark));
    for (float radius : {6.0f, 12.0f}) {
        // The factor 0.72 is close to the cut's own 16 to 22 proportion, so the rings run parallel
        // to its edge: radius 12 gives 8.64 by 12.
        p.Stroke(Shape::Ellipse({192, 86}, {radius * 0.72f, radius}), 1.5f, Palette::Darker(wood, 0.2f));
    }
    // A sprout and a little mushroom have made the log their home.
    Path stem;
    // The stem starts at 66, just below the log's top edge at 64, so it looks rooted. The
    // mushroom's stalk ends at 66 for the same reason.
    stem.MoveTo({60, 66}).QuadTo({56, 52}, {62, 42});
    p.Stroke(Shape::FromPath(std::move(stem)), 3.0f, kLeafDeep);
    for (const auto& [at, tilt] : {std::pair{Vec2{52, 46}, -30.0f}, std::pair{Vec2{70, 42}, 25.0f}}) {
        Piece(p, Shape::Ellipse(at, {10, 5}, tilt), kLeaf, InkOf(kLeafDeep), 2.0f);
    }
    Piece(p, Shape::RoundedRect({136, 50}, {10, 16}, 4), kWhite, InkOf(Palette::kPanelEdge), 2.0f);
    Path cap;
    // With both control points at 32 the curve peaks at 37.5, not at 32, so the shading that
    // starts at 36 spans the whole cap.
    cap.MoveTo({124, 54}).CubicTo({126, 32}, {156, 32}, {158, 54}).Close();
    const Shape capShape = Shape::FromPath(std::move(cap));
    Piece(p, capShape, Lit(Color::Hex(0xF47070), 36, 54), InkOf(Color::Hex(0xF47070)), kThinLine);
    for (const Vec2 dot : {Vec2{134, 46}, Vec2{147, 42}}) p.Fill(Shape::Circle(dot, 3), kWhite);
}

// Frame and ropes are painted before the boards, so the seat at 88 hides the rope ends at 90 and
// the backrest hides the flowers behind it.
void SwingBench(Painter& p) {
    FloorShadow(p, {110, kBenchGround}, {104, 8});
    const Color frame = Color::Hex(0x9ED98A);
    for (float middle : {30.0f, 190.0f}) {
        for (float foot : {-22.0f, 22.0f}) {
            // The leg's axis stops 4 short of the ground because its rounded end adds a radius of
            // 5 below that.
            Piece(p, Shape::Capsule({middle, 16}, {middle + foot, kBenchGround - 4}, 5), Lit(frame, 16, 142),
                  InkOf(frame), kThinLine);
        }
    }
    const Shape beam = Shape::Capsule({22, 14}, {198, 14}, 7);
    Piece(p, beam, Lit(frame, 7, 21), InkOf(frame), kThinLine);
    Shine(p, beam);
    // Ropes twined with little flowers.
    for (float x : {64.0f, 156.0f}) {
        // A capsule of radius 0 is just a line, so the stroke alone makes the rope.
        p.Stroke(Shape::Capsule({x, 20}, {x, 90}, 0.0f), 2.5f, Palette::kPanelInk);
        int flower = 0;
        // Flowers sit at 30, 48, 66 and 84. The counter restarts for each rope, so both carry the
        // same rose and white sequence.
        for (float y = 30; y < 86; y += 18) {
            const Color petal = flower++ % 2 == 0 ? Palette::kRose : kWhite;
            p.Fill(Shape::Circle({x, y}, 4.5f), petal);
            p.Fill(Shape::Circle({x, y}, 1.8f), Palette::kGold);
        }
    }
    const Color seat = Palette::kPeach;
    Slat(p, {50, 56}, {120, 26}, seat);
    Slat(p, {42, 88}, {136, 18}, seat);
    const Shape cushion = Shape::RoundedRect({60, 74}, {46, 18}, 9);
    Piece(p, cushion, Lit(Palette::kRose, 74, 92), InkOf(Palette::kRose), kThinLine);
    const Shape pillow = Shape::RoundedRect({114, 74}, {46, 18}, 9);
    Piece(p, pillow, Lit(Palette::kSky, 74, 92), InkOf(Palette::kSky), kThinLine);
}

// --- fence ----------------------------------------------------------------------------------------
// A fence across the whole back of the lawn, wider than the view so its ends never show; its foot
// stands on the grass at kFenceGround.

constexpr Vec2 kFenceSize{580, 170};
constexpr float kFenceGround = 160.0f;
// Ten steps fill the 580 width exactly. Pickets are 40 wide, which leaves gaps of 18; starting at
// 6, the tenth spans 528 to 568 and an eleventh would not fit.
constexpr float kPicketStep = 58.0f;
constexpr Color kPicket = Color::Hex(0xFFF3DF);

// Each height is the top edge of a rail 16 high. Call this before drawing pickets, or the rails
// will run across their fronts.
void Rails(Painter& p, const Color& color, std::initializer_list<float> heights) {
    for (float y : heights) {
        const Shape rail = Shape::Rect({0, y}, {kFenceSize.x, 16});
        p.Fill(rail, Lit(color, y, y + 16));
        p.Stroke(rail, kLine * 0.75f, Palette::kPanelInk);
    }
}

void WhitePicketFence(Painter& p) {
    Rails(p, kPicket, {50, 100});
    for (float x = 6; x + 40 < kFenceSize.x; x += kPicketStep) {
        const Shape picket = Shape::RoundedRect({x, 10}, {40, kFenceGround - 10}, 18);
        p.Fill(picket, Paint::Linear({0, 10}, {0, kFenceGround}, Palette::kCream, kPicket));
        p.Stroke(picket, kLine * 0.75f, Palette::kPanelInk);
    }
}

void PastelPicketFence(Painter& p) {
    constexpr Color kColors[] = {Color::Hex(0xFFC2CF), Color::Hex(0xFFD3AE), Palette::kGoldLight,
                                 Color::Hex(0xC6EDB8), Color::Hex(0xBFE2F8), Color::Hex(0xD9CCF7)};
    Rails(p, kWhite, {56, 106});
    int index = 0;
    for (float x = 6; x + 40 < kFenceSize.x; x += kPicketStep) {
        // Ten pickets share six colours, so the sequence wraps: the seventh picket takes the first
        // colour again and the last takes the fourth.
        const Color color = kColors[index++ % std::size(kColors)];
        const Vec2 outline[] = {
            {x, 34}, {x + 20, 8}, {x + 40, 34}, {x + 40, kFenceGround}, {x, kFenceGround}};
        const Shape picket = Shape::FromPath(Path::RoundedPolygon(outline, 5));
        Piece(p, picket, Lit(color, 8, kFenceGround), InkOf(color), kLine * 0.75f);
        Shine(p, picket);
        p.Fill(Shape::Heart({x + 20, 40}, 14), Palette::Lighter(color, 0.6f));
    }
}

// Rails come first and posts last, so the posts cover the rails where they cross.
void RusticRailFence(Painter& p) {
    const Color wood = Color::Hex(0xC99563);
    for (float y : {40.0f, 84.0f, 124.0f}) {
        const Shape rail = Shape::RoundedRect({0, y}, {kFenceSize.x, 18}, 9);
        // The mask keeps the grain within the rail: the last streak starts at 560 and would
        // otherwise run to 604, past the fence's end.
        const CoverageMask area = p.FillCoverage(rail);
        p.Fill(rail, Lit(wood, y, y + 18));
        for (float x = 20; x < kFenceSize.x; x += 90) {
            FillInside(p, Shape::Capsule({x, y + 9}, {x + 44, y + 8}, 1.2f), area,
                       Palette::Darker(wood, 0.2f));
        }
        p.Stroke(rail, kLine * 0.75f, InkOf(wood));
    }
    for (float x = 14; x + 28 < kFenceSize.x; x += 140) {
        const Shape post = Shape::RoundedRect({x, 16}, {28, kFenceGround - 16}, CornerRadii{10, 10, 3, 3});
        Piece(p, post, Lit(kWoodDark, 16, kFenceGround), InkOf(kWoodDark));
        Shine(p, post);
        p.Fill(Shape::Ellipse({x + 14, 24}, {10, 4}), Palette::Lighter(kWoodDark, 0.35f));
    }
}

// Body and bumps are merged into one silhouette before anything is painted. Outlining each shape
// separately would leave ink lines crossing the leaves.
void FlowerHedge(Painter& p) {
    const Color green = Color::Hex(0x6CC46A);
    CoverageMask hedge = p.FillCoverage(Shape::RoundedRect({0, 44}, {kFenceSize.x, kFenceGround - 44}, 10));
    CoverageMask rim =
        p.StrokeCoverage(Shape::RoundedRect({0, 44}, {kFenceSize.x, kFenceGround - 44}, 10), kLine);
    for (float x = 24; x < kFenceSize.x; x += 44) {
        // The remainder staggers the bumps: x of 24, 68 and 112 gives centres at 48, 56 and 52.
        // Neighbours are 44 apart with a radius of 30, so they overlap without gaps.
        const Shape bump = Shape::Circle({x, 48 + (static_cast<int>(x) % 3) * 4.0f}, 30);
        hedge.Unite(p.FillCoverage(bump));
        rim.Unite(p.StrokeCoverage(bump, kLine));
    }
    // The ink also lies beneath the whole hedge, so it must be painted before the green. The green
    // then hides the inner strokes and leaves only the outer contour.
    rim.Unite(hedge);
    p.FillMask(rim, InkOf(green));
    p.FillMask(hedge, Paint::Linear({0, 16}, {0, kFenceGround}, Palette::Lighter(green, 0.3f),
                                    Palette::Darker(green, 0.1f)));
    for (float x = 40; x < kFenceSize.x; x += 66) {
        for (float y : {78.0f, 122.0f}) {
            const Vec2 at{x + (y > 100 ? 30.0f : 0.0f), y};
            FillInside(p, Shape::Ellipse(at, {16, 9}, 20), hedge, Palette::Darker(green, 0.15f));
        }
    }
    int flower = 0;
    for (float x = 30; x < kFenceSize.x; x += 52) {
        // Scatters the heights without randomness, so the hedge looks the same on each paint: the
        // first flowers land at 40, 77, 44 and 81. The counter must be read here before the next
        // statement advances it.
        const Vec2 at{x, 40.0f + static_cast<float>((flower * 37) % 70)};
        const Color petal = flower++ % 3 == 0 ? kWhite : Color::Hex(0xFFA8C0);
        for (int k = 0; k < 5; ++k)
            p.Fill(Shape::Circle(Polar(at, 5, 72.0f * static_cast<float>(k)), 4.5f), petal);
        p.Fill(Shape::Circle(at, 3), Palette::kGold);
    }
}

void BrickGardenWall(Painter& p) {
    const Color brick = Color::Hex(0xE58B6A);
    const Color mortar = Color::Hex(0xF4DCC4);
    const Shape wall = Shape::Rect({0, 56}, {kFenceSize.x, kFenceGround - 56});
    const CoverageMask area = p.FillCoverage(wall);
    p.Fill(wall, mortar);
    constexpr Vec2 kBrick{44, 22};
    int row = 0;
    // Courses start at 58, 84, 110 and 136. The 4 added to the brick height leaves a joint where
    // the mortar fill shows through.
    for (float y = 58; y < kFenceGround; y += kBrick.y + 4) {
        const float shift = row++ % 2 == 0 ? 0.0f : kBrick.x * 0.5f;
        int index = 0;
        // Odd courses start half a brick to the left, at -22. The mask trims whatever sticks out
        // at either end.
        for (float x = -shift; x < kFenceSize.x; x += kBrick.x + 4) {
            const Color tone = index++ % 3 == 1 ? Palette::Darker(brick, 0.08f) : brick;
            FillInside(p, Shape::RoundedRect({x, y}, kBrick, 4), area, Lit(tone, y, y + kBrick.y));
        }
    }
    p.Stroke(wall, kLine * 0.75f, InkOf(brick));
    const Shape cap = Shape::RoundedRect({0, 40}, {kFenceSize.x, 20}, 6);
    Piece(p, cap, Lit(Color::Hex(0xE9E1D6), 40, 60), InkOf(Color::Hex(0xC9C2B8)), kLine * 0.75f);
    Shine(p, cap);
    // Ivy climbs over it here and there.
    for (float start : {60.0f, 300.0f, 470.0f}) {
        Path vine;
        vine.MoveTo({start, 48}).QuadTo({start + 20, 90}, {start - 6, 130});
        p.Stroke(Shape::FromPath(std::move(vine)), 2.5f, kLeafDeep);
        for (float t = 0.0f; t < 1.0f; t += 0.25f) {
            // The sine roughly follows the vine's bend: halfway down, the leaves centre near start
            // + 10 while the curve is at start + 8.5. The quarter steps are exact in floating
            // point, so there are four leaf pairs.
            const Vec2 at{start + 10.0f * std::sin(t * 3.0f), 52 + 78 * t};
            Piece(p, Shape::Ellipse(at + Vec2{8, 0}, {9, 6}, 30), kLeaf, InkOf(kLeafDeep), 2.0f);
            Piece(p, Shape::Ellipse(at + Vec2{-8, 6}, {9, 6}, -30), kLeaf, InkOf(kLeafDeep), 2.0f);
        }
    }
}

// The lambdas capture nothing, since the looks they pass are namespace constants. That lets them
// stand in a constant table beside the plain functions.
constexpr DecorationPainting kPaintings[] = {
    {"bench/wooden", kBenchSize, [](Painter& p) { PaintBench(p, kWoodenBench); }},
    {"bench/blue", kBenchSize, [](Painter& p) { PaintBench(p, kBlueBench); }},
    {"bench/log", kBenchSize, LogBench},
    {"bench/heart", kBenchSize, [](Painter& p) { PaintBench(p, kHeartBench); }},
    {"bench/swing", kBenchSize, SwingBench},
    {"fence/whitePicket", kFenceSize, WhitePicketFence},
    {"fence/rusticRail", kFenceSize, RusticRailFence},
    {"fence/pastelPicket", kFenceSize, PastelPicketFence},
    {"fence/flowerHedge", kFenceSize, FlowerHedge},
    {"fence/brickWall", kFenceSize, BrickGardenWall},
};

}  // namespace

// The table has static storage, so the returned view stays valid for the whole run and callers
// need not copy it.
std::span<const DecorationPainting> YardFurnitureArt::Paintings() {
    return kPaintings;
}

}  // namespace qb
