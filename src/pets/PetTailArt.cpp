// A pet's tail: a nub, a cotton puff, a long curl, a bushy plume, tail feathers or a short wagger.
#include "pets/PetTailArt.h"

#include <cmath>

#include "platform/Palette.h"

namespace qb {
namespace {

// Lengths are world units for the standard build, scaled by the layout's tail scale.
constexpr Vec2 kNub{-0.07f, 0.02f};
constexpr float kNubRadius = 0.1f;

constexpr Vec2 kPuff{-0.1f, 0.05f};
constexpr float kPuffRadius = 0.11f, kPuffBumpRadius = 0.055f, kPuffBumpDistance = 0.105f;
constexpr int kPuffBumps = 7;

// Long tails follow a curve from the root, drawn as a chain of round capsules.
constexpr int kCurveSamples = 14;
struct Curve {
    Vec2 p0, p1, p2, p3;  // cubic Bézier control points
    float width;
};
constexpr Curve kCurl{{0.0f, 0.0f}, {-0.34f, -0.06f}, {-0.5f, 0.36f}, {-0.26f, 0.54f}, 0.095f};
constexpr float kCurlStripes[] = {0.42f, 0.62f, 0.82f};  // along the curve
constexpr float kCurlStripeRadius = 0.042f;
constexpr Curve kWag{{0.0f, 0.0f}, {-0.12f, -0.02f}, {-0.2f, 0.05f}, {-0.2f, 0.24f}, 0.13f};
constexpr float kWagTipRadius = 0.075f;

// A plume: a teardrop from the root, swelling out and rounding off at its tip, which is light.
constexpr float kPlumeAngle = 128.0f;  // degrees from +x, counter-clockwise: up and back
constexpr float kPlumeLength = 0.64f;
constexpr float kPlumeRootHalfWidth = 0.06f, kPlumeHalfWidth = 0.2f;
// The curve passes inside its control points: they stand this much wider than the plume should swell.
constexpr float kPlumeHandle = 1.3f;
constexpr float kPlumeSwellStart = 0.3f, kPlumeSwellEnd = 0.9f;  // of the length, where the sides bulge
constexpr float kPlumeTipFrom = 0.72f;                           // of the length: the light tip starts here
constexpr float kPlumeTipRadius = 0.5f;                          // of the length, the tip's curved edge
struct Strand {
    float from, to, across;  // along the length, and off its middle line in world units
};
constexpr Strand kPlumeStrands[] = {{0.25f, 0.5f, -0.06f}, {0.35f, 0.62f, 0.06f}};
constexpr float kStrandWidth = 0.5f;  // of the outline
constexpr float kStrandTint = 0.25f, kStrandAlpha = 0.6f;

constexpr float kFeatherAngles[] = {160.0f, 142.0f, 124.0f};  // degrees from +x, counter-clockwise
constexpr float kFeatherDistance = 0.1f;
constexpr Vec2 kFeatherRadii{0.13f, 0.05f};

Vec2 PointOn(const Curve& c, float t) {
    const float u = 1.0f - t;
    return c.p0 * (u * u * u) + c.p1 * (3.0f * u * u * t) + c.p2 * (3.0f * u * t * t) + c.p3 * (t * t * t);
}

std::vector<Shape> AlongCurve(const Curve& curve, float scale) {
    std::vector<Shape> chain;
    Vec2 previous = PointOn(curve, 0.0f) * scale;
    for (int i = 1; i <= kCurveSamples; ++i) {
        const Vec2 next = PointOn(curve, static_cast<float>(i) / kCurveSamples) * scale;
        chain.push_back(Shape::Capsule(previous, next, curve.width * 0.5f * scale));
        previous = next;
    }
    return chain;
}

/// A point of the plume `along` its length and `across` it (up is positive), in tail space.
Vec2 OnPlume(float along, float across, float scale) {
    return Vec2::Rotate({along * kPlumeLength, across}, kPlumeAngle) * scale;
}

Shape Plume(float scale) {
    Path path;
    path.MoveTo(OnPlume(0.0f, -kPlumeRootHalfWidth, scale))
        .CubicTo(OnPlume(kPlumeSwellStart, -kPlumeHalfWidth * kPlumeHandle, scale),
                 OnPlume(kPlumeSwellEnd, -kPlumeHalfWidth * kPlumeHandle, scale), OnPlume(1.0f, 0.0f, scale))
        .CubicTo(OnPlume(kPlumeSwellEnd, kPlumeHalfWidth * kPlumeHandle, scale),
                 OnPlume(kPlumeSwellStart, kPlumeHalfWidth * kPlumeHandle, scale),
                 OnPlume(0.0f, kPlumeRootHalfWidth, scale))
        .Close();
    return Shape::FromPath(std::move(path));
}

std::vector<Shape> TailShapes(const PetLayout& layout) {
    const float s = layout.tailScale();
    std::vector<Shape> shapes;
    switch (layout.look().tail) {
        case TailStyle::Nub:
            shapes.push_back(Shape::Circle(kNub * s, kNubRadius * s));
            break;
        case TailStyle::Puff:
            shapes.push_back(Shape::Circle(kPuff * s, kPuffRadius * s));
            for (int i = 0; i < kPuffBumps; ++i) {
                const Vec2 out =
                    Vec2::Rotate({kPuffBumpDistance, 0.0f}, 360.0f * static_cast<float>(i) / kPuffBumps);
                shapes.push_back(Shape::Circle((kPuff + out) * s, kPuffBumpRadius * s));
            }
            break;
        case TailStyle::Curl:
            shapes = AlongCurve(kCurl, s);
            break;
        case TailStyle::Wag:
            shapes = AlongCurve(kWag, s);
            break;
        case TailStyle::Bushy:
            shapes.push_back(Plume(s));
            break;
        case TailStyle::Feather:
            for (const float angle : kFeatherAngles) {
                const Vec2 out = Vec2::Rotate({kFeatherDistance, 0.0f}, angle);
                shapes.push_back(Shape::Ellipse(out * s, kFeatherRadii * s, angle));
            }
            break;
    }
    return shapes;
}

}  // namespace

std::vector<Shape> PetTailArt::Silhouette(const PetLayout& layout) {
    return TailShapes(layout);
}

BoundingBox PetTailArt::Bounds(const PetLayout& layout) {
    return PetBrush::Bounds(TailShapes(layout), layout.outline());
}

void PetTailArt::Paint(PetBrush& brush, const PetLayout& layout) {
    const PetPalette& palette = brush.palette();
    const TailStyle style = layout.look().tail;
    const float s = layout.tailScale();
    const Color base = style == TailStyle::Puff ? palette.belly : palette.fur;
    const CoverageMask mask = brush.Outlined(TailShapes(layout), PetBrush::Fur(base, Bounds(layout)));
    switch (style) {
        case TailStyle::Curl:
            if (layout.look().markings == Markings::Stripes) {
                std::vector<Shape> stripes;
                for (const float t : kCurlStripes)
                    stripes.push_back(Shape::Circle(PointOn(kCurl, t) * s, kCurlStripeRadius * s));
                brush.FillWithin(mask, stripes, palette.accent);
            }
            break;
        case TailStyle::Wag:
            brush.FillWithin(mask, {Shape::Circle(kWag.p3 * s, kWagTipRadius * s)}, palette.belly);
            break;
        case TailStyle::Bushy: {
            for (const Strand& strand : kPlumeStrands) {
                brush.Line(Path()
                               .MoveTo(OnPlume(strand.from, strand.across, s))
                               .LineTo(OnPlume(strand.to, strand.across, s)),
                           brush.outline() * kStrandWidth,
                           Palette::Darker(palette.fur, kStrandTint).WithAlpha(kStrandAlpha));
            }
            const float tipCentre = kPlumeTipFrom + kPlumeTipRadius;
            brush.FillWithin(mask,
                             {Shape::Circle(OnPlume(tipCentre, 0.0f, s), kPlumeTipRadius * kPlumeLength * s)},
                             PetBrush::Fur(palette.belly, OnPlume(1.0f, 0.0f, s), kPlumeHalfWidth * s));
            break;
        }
        case TailStyle::Nub:
        case TailStyle::Puff:
        case TailStyle::Feather:
            break;
    }
    brush.Round(mask, base);
}

}  // namespace qb
