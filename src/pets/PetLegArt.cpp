// A pet's leg: a furry leg with a round paw (a haunch on the back legs), or a thin leg with a webbed
// foot; the legs on the far side are painted a shade deeper.
#include "pets/PetLegArt.h"

#include "platform/Palette.h"

namespace qb {
namespace {

// Paws, as shares of the leg's radius; the paw's sole rests on the ground under its outline.
constexpr Vec2 kPawRadii{1.3f, 0.78f};
constexpr float kPawForward = 0.25f;
constexpr float kHopperFootLength = 1.7f;  // hopping pets have long back feet
constexpr float kHopperFootForward = 0.8f;
// The haunch of a back leg, as shares of the leg radius across and of the leg's height down.
constexpr float kHaunchWidth = 1.45f, kHaunchBack = 0.2f;
constexpr float kHaunchHeight = 0.42f, kHaunchDrop = 0.3f;
constexpr float kSockTop = 0.45f;  // of the leg's height, from the ground
// Toe lines on the front of the paw, as shares of the paw's radii.
constexpr float kToeXs[] = {0.1f, 0.5f};
constexpr float kToeTop = 0.15f, kToeBottom = -0.65f;
constexpr float kToeWidth = 0.5f;  // of the outline
constexpr float kToeTint = 0.35f;

// A webbed foot, in world units from where the leg meets it.
constexpr Vec2 kWebbedFoot[] = {
    {-0.06f, 0.0f}, {0.15f, 0.0f}, {0.17f, 0.045f}, {0.05f, 0.06f}, {-0.03f, 0.05f}};
constexpr float kWebbedCorner = 0.02f;
constexpr float kAnkleRise = 0.04f;
constexpr Vec2 kWebbedToeRoot{0.03f, 0.045f};
constexpr Vec2 kWebbedToeTips[] = {{0.12f, 0.014f}, {0.145f, 0.034f}};

constexpr float kFarShade = 0.18f;  // far legs, mixed towards the ink

bool IsFar(PetPart leg) {
    return leg == PetPart::LegFrontFar || leg == PetPart::LegBackFar;
}
bool IsBack(PetPart leg) {
    return leg == PetPart::LegBack || leg == PetPart::LegBackFar;
}

/// The parts of a paw leg, in leg space.
struct PawLeg {
    Vec2 pawCenter, pawRadii;
    std::vector<Shape> shapes;
};

PawLeg PawLegOf(const PetLayout& layout, PetPart leg) {
    const float r = layout.legRadius();
    const float height = layout.Position(leg).y;
    const bool hopper = IsBack(leg) && layout.look().gait == GaitStyle::Hop;
    PawLeg paw;
    paw.pawRadii = kPawRadii * r;
    float forward = kPawForward * r;
    if (hopper) {
        paw.pawRadii.x *= kHopperFootLength;
        forward = kHopperFootForward * r;
    }
    paw.pawCenter = {forward, -height + layout.outline() + paw.pawRadii.y};
    paw.shapes.push_back(Shape::Capsule({0.0f, 0.0f}, {0.0f, paw.pawCenter.y}, r));
    paw.shapes.push_back(Shape::Ellipse(paw.pawCenter, paw.pawRadii));
    if (IsBack(leg)) {
        paw.shapes.push_back(Shape::Ellipse({-kHaunchBack * r, -kHaunchDrop * height},
                                            {kHaunchWidth * r, kHaunchHeight * height}));
    }
    return paw;
}

std::vector<Vec2> WebbedFootPoints(const PetLayout& layout, PetPart leg) {
    const Vec2 sole{0.0f, -layout.Position(leg).y + layout.outline()};
    std::vector<Vec2> points;
    for (const Vec2 point : kWebbedFoot) points.push_back(sole + point);
    return points;
}

std::vector<Shape> LegShapes(const PetLayout& layout, PetPart leg) {
    if (layout.look().feet == FeetStyle::Paws) return PawLegOf(layout, leg).shapes;
    const float height = layout.Position(leg).y;
    return {Shape::Capsule({0.0f, 0.0f}, {0.0f, -height + layout.outline() + kAnkleRise}, layout.legRadius()),
            Shape::FromPath(Path::RoundedPolygon(WebbedFootPoints(layout, leg), kWebbedCorner))};
}

}  // namespace

std::vector<Shape> PetLegArt::Silhouette(const PetLayout& layout, PetPart leg) {
    return LegShapes(layout, leg);
}

BoundingBox PetLegArt::Bounds(const PetLayout& layout, PetPart leg) {
    return PetBrush::Bounds(LegShapes(layout, leg), layout.outline());
}

void PetLegArt::Paint(PetBrush& brush, const PetLayout& layout, PetPart leg) {
    const PetPalette& palette = brush.palette();
    const float shade = IsFar(leg) ? kFarShade : 0.0f;
    const float height = layout.Position(leg).y;
    const std::vector<Shape> shapes = LegShapes(layout, leg);
    if (layout.look().feet == FeetStyle::Webbed) {
        const Color skin = Palette::Darker(palette.accent, shade);
        const CoverageMask mask = brush.Outlined(shapes, PetBrush::Fur(skin, {0.0f, -height * 0.5f}, height));
        const Vec2 sole{0.0f, -height + layout.outline()};
        for (const Vec2 tip : kWebbedToeTips) {
            brush.Line(Path().MoveTo(sole + kWebbedToeRoot).LineTo(sole + tip), brush.outline() * kToeWidth,
                       Palette::Darker(skin, kToeTint));
        }
        brush.Round(mask, skin);
        return;
    }
    const Color fur = Palette::Darker(palette.fur, shade);
    const PawLeg paw = PawLegOf(layout, leg);
    const CoverageMask mask = brush.Outlined(shapes, PetBrush::Fur(fur, {0.0f, -height * 0.5f}, height));
    Color toes = Palette::Darker(fur, kToeTint);
    if (layout.look().markings == Markings::Socks) {
        const Color sock = Palette::Darker(palette.accent, shade);
        const float top = -height * (1.0f - kSockTop);
        brush.FillWithin(mask, {Shape::Rect({-height, -height * 2.0f}, {height * 2.0f, top + height * 2.0f})},
                         sock);
        toes = Palette::Lighter(sock, kToeTint);
    }
    for (const float x : kToeXs) {
        const Vec2 top = paw.pawCenter + Vec2::Scale({x, kToeTop}, paw.pawRadii);
        const Vec2 bottom = paw.pawCenter + Vec2::Scale({x, kToeBottom}, paw.pawRadii);
        brush.Line(Path().MoveTo(top).LineTo(bottom), brush.outline() * kToeWidth, toes);
    }
    brush.Round(mask, fur);
}

}  // namespace qb
