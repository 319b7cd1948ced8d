// A pet's body seen from the side: the coat (quills, ruff, down and wing), belly and markings.
#include "pets/PetBodyArt.h"

#include <cmath>

#include "platform/Palette.h"

namespace qb {
namespace {

// Points below are shares of the body's radii, offsets from the body's centre; lone radii are shares
// of the half height.
struct Circle {
    Vec2 at;
    float radius;
};

// Quills fan out over the top and the back, from a root a little behind the middle. Angles are
// degrees from straight up, positive towards the front.
constexpr Vec2 kQuillRoot{-0.1f, 0.05f};
constexpr float kQuillFirst = 35.0f, kQuillLast = -115.0f;
constexpr int kQuillCount = 15;
constexpr Vec2 kQuillTip{1.17f, 1.4f};
constexpr float kQuillBase = 0.85f, kQuillHalfAngle = 9.0f;
constexpr float kQuillSweep = 22.0f;   // tips lean back from straight out, like combed quills
constexpr float kQuillCorner = 0.03f;  // world units
constexpr float kQuillStreakStart = 0.74f, kQuillStreakEnd = 0.95f;  // of the tip's reach
constexpr float kStreakLeanFrom = 0.5f, kStreakLeanTo = 0.8f;        // of the sweep: streaks lean back less
// Rows of small darker spines over the quilled back read as more quills lying flat; each row is
// offset by half a spine from the one outside it.
struct SpineRow {
    float reach;  // of the tip's reach, where the spines' points are
    float first, last;
    int count;
};
constexpr SpineRow kSpineRows[] = {{0.78f, 25.0f, -105.0f, 9}, {0.58f, 15.0f, -95.0f, 7}};
constexpr float kSpineLength = 0.16f, kSpineHalfAngle = 6.0f;  // of the tip's reach, degrees
constexpr float kSpineTint = 0.22f;
constexpr float kSpineCorner = 0.015f;  // world units
constexpr float kStreakWidth = 0.45f;   // of the outline
constexpr float kStreakAlpha = 0.7f;

constexpr Circle kRuff[] = {{{0.86f, 0.1f}, 0.34f}, {{0.78f, -0.3f}, 0.3f}, {{0.6f, -0.62f}, 0.26f}};

constexpr Vec2 kWing{-0.12f, 0.02f}, kWingRadii{0.5f, 0.48f};
constexpr float kWingTilt = -20.0f;
constexpr float kWingShade = 0.1f;
constexpr float kWingOutline = 0.7f;
constexpr Vec2 kWingFeathers[] = {{-0.42f, -0.08f}, {-0.22f, -0.16f}};
constexpr float kWingFeatherRadius = 0.16f;
constexpr float kFeatherFrom = 200.0f, kFeatherSweep = 140.0f;  // lower arcs, degrees from +x
constexpr float kFeatherTint = 0.35f;

constexpr Vec2 kBelly{0.28f, -0.38f}, kBellyRadii{0.62f, 0.55f};

constexpr float kStripeXs[] = {-0.6f, -0.28f, 0.04f};
constexpr float kStripeTop = 1.05f, kStripeBottom = 0.3f, kStripeLean = 0.1f, kStripeRadius = 0.1f;
constexpr Vec2 kPatch{-0.32f, 0.42f}, kPatchRadii{0.42f, 0.45f};
constexpr Circle kSpots[] = {
    {{-0.5f, 0.4f}, 0.16f}, {{-0.15f, 0.62f}, 0.12f}, {{0.12f, 0.3f}, 0.1f}, {{-0.35f, -0.05f}, 0.1f}};

constexpr Vec2 kGloss{-0.3f, 0.72f}, kGlossRadii{0.3f, 0.12f};
constexpr float kGlossTilt = 12.0f;

constexpr float kLineWidth = 0.6f;  // inner lines, of the outline

struct BodyFrame {
    Vec2 center, radii;
    Vec2 At(Vec2 share) const { return center + Vec2::Scale(share, radii); }
    Vec2 Radii(Vec2 share) const { return Vec2::Scale(share, radii); }
    Shape Round(const Circle& c) const { return Shape::Circle(At(c.at), c.radius * radii.y); }
};

BodyFrame FrameOf(const PetLayout& layout) {
    return {layout.bodyCenter(), layout.bodyRadii()};
}

Shape BodyOval(const BodyFrame& f) {
    return Shape::Ellipse(f.center, f.radii);
}

float Spread(float first, float last, int index, int count) {
    return first + (last - first) * static_cast<float>(index) / static_cast<float>(count - 1);
}

/// The point `share` of the way out to a quill's tip, `degrees` from straight up.
Vec2 QuillReach(const BodyFrame& f, float degrees, float share) {
    return f.At(kQuillRoot) + Vec2::Scale(PetBrush::FromUp(degrees), f.Radii(kQuillTip)) * share;
}

struct Quill {
    Shape spike;
    Vec2 streakFrom, streakTo;
};

std::vector<Quill> Quills(const BodyFrame& f) {
    std::vector<Quill> quills;
    auto reach = [&](float degrees, float share) { return QuillReach(f, degrees, share); };
    for (int i = 0; i < kQuillCount; ++i) {
        const float angle = Spread(kQuillFirst, kQuillLast, i, kQuillCount);
        const std::vector<Vec2> points{reach(angle - kQuillHalfAngle, kQuillBase),
                                       reach(angle - kQuillSweep, 1.0f),
                                       reach(angle + kQuillHalfAngle, kQuillBase)};
        quills.push_back({Shape::FromPath(Path::RoundedPolygon(points, kQuillCorner)),
                          reach(angle - kQuillSweep * kStreakLeanFrom, kQuillStreakStart),
                          reach(angle - kQuillSweep * kStreakLeanTo, kQuillStreakEnd)});
    }
    return quills;
}

void PaintQuills(PetBrush& brush, const BodyFrame& f) {
    const PetPalette& palette = brush.palette();
    const std::vector<Quill> quills = Quills(f);
    std::vector<Shape> spikes;
    for (const Quill& quill : quills) spikes.push_back(quill.spike);
    brush.Outlined(spikes, PetBrush::Fur(palette.fur, f.center, f.radii.x * kQuillTip.x));
    for (const Quill& quill : quills) {
        brush.Line(Path().MoveTo(quill.streakFrom).LineTo(quill.streakTo), brush.outline() * kStreakWidth,
                   palette.accent.WithAlpha(kStreakAlpha));
    }
}

std::vector<Shape> Spines(const BodyFrame& f) {
    auto reach = [&](float degrees, float share) { return QuillReach(f, degrees, share); };
    std::vector<Shape> spines;
    for (const SpineRow& row : kSpineRows) {
        for (int i = 0; i < row.count; ++i) {
            const float angle = Spread(row.first, row.last, i, row.count);
            const float base = row.reach - kSpineLength;
            const std::vector<Vec2> points{reach(angle - kSpineHalfAngle, base),
                                           reach(angle - kQuillSweep * kStreakLeanFrom, row.reach),
                                           reach(angle + kSpineHalfAngle, base)};
            spines.push_back(Shape::FromPath(Path::RoundedPolygon(points, kSpineCorner)));
        }
    }
    return spines;
}

std::vector<Shape> RuffShapes(const BodyFrame& f) {
    std::vector<Shape> ruff;
    for (const Circle& c : kRuff) ruff.push_back(f.Round(c));
    return ruff;
}

void PaintWing(PetBrush& brush, const BodyFrame& f) {
    const Color wing = Palette::Darker(brush.palette().fur, kWingShade);
    const Vec2 at = f.At(kWing);
    const CoverageMask mask = brush.Outlined({Shape::Ellipse(at, f.Radii(kWingRadii), kWingTilt)},
                                             PetBrush::Fur(wing, at, kWingRadii.x * f.radii.x),
                                             brush.palette().outline, kWingOutline);
    // Feather tips: little scallops near the back of the wing.
    for (const Vec2 feather : kWingFeathers) {
        const Vec2 c = f.At(feather);
        Path scallop;
        scallop.ArcTo(c, kWingFeatherRadius * f.radii.y, kFeatherFrom, kFeatherSweep);
        brush.Line(scallop, brush.outline() * kLineWidth, Palette::Darker(wing, kFeatherTint));
    }
    brush.Round(mask, wing);
}

std::vector<Shape> MarkingShapes(const BodyFrame& f, Markings markings) {
    std::vector<Shape> shapes;
    switch (markings) {
        case Markings::Stripes:
            for (const float x : kStripeXs) {
                shapes.push_back(Shape::Capsule(f.At({x, kStripeTop}), f.At({x - kStripeLean, kStripeBottom}),
                                                kStripeRadius * f.radii.y));
            }
            break;
        case Markings::Patch:
            shapes.push_back(Shape::Ellipse(f.At(kPatch), f.Radii(kPatchRadii)));
            break;
        case Markings::Spots:
            for (const Circle& spot : kSpots) shapes.push_back(f.Round(spot));
            break;
        case Markings::None:
        case Markings::Socks:
            break;
    }
    return shapes;
}

}  // namespace

std::vector<Shape> PetBodyArt::Silhouette(const PetLayout& layout) {
    const BodyFrame f = FrameOf(layout);
    std::vector<Shape> shapes{BodyOval(f)};
    if (layout.look().coat == CoatStyle::Ruff) {
        for (Shape& ruff : RuffShapes(f)) shapes.push_back(std::move(ruff));
    }
    if (layout.look().coat == CoatStyle::Quills) {
        for (const Quill& quill : Quills(f)) shapes.push_back(quill.spike);
    }
    return shapes;
}

BoundingBox PetBodyArt::Bounds(const PetLayout& layout) {
    return PetBrush::Bounds(Silhouette(layout), layout.outline());
}

void PetBodyArt::Paint(PetBrush& brush, const PetLayout& layout) {
    const BodyFrame f = FrameOf(layout);
    const PetAppearance& look = layout.look();
    const PetPalette& palette = brush.palette();
    if (look.coat == CoatStyle::Quills) PaintQuills(brush, f);

    std::vector<Shape> body{BodyOval(f)};
    std::vector<Shape> belly{Shape::Ellipse(f.At(kBelly), f.Radii(kBellyRadii))};
    if (look.coat == CoatStyle::Ruff) {
        for (Shape& ruff : RuffShapes(f)) {
            body.push_back(ruff);
            belly.push_back(std::move(ruff));
        }
    }
    const CoverageMask mask = brush.Outlined(body, PetBrush::Fur(palette.fur, f.center, f.radii.x));
    brush.FillWithin(mask, MarkingShapes(f, look.markings), palette.accent);
    if (look.coat == CoatStyle::Quills)
        brush.FillWithin(mask, Spines(f), Palette::Darker(palette.fur, kSpineTint));
    brush.FillWithin(mask, belly, PetBrush::Fur(palette.belly, f.At(kBelly), kBellyRadii.x * f.radii.x));
    brush.Round(mask, palette.fur);
    brush.Gloss(f.At(kGloss), f.Radii(kGlossRadii), kGlossTilt);
    if (look.coat == CoatStyle::Down) PaintWing(brush, f);
}

}  // namespace qb
