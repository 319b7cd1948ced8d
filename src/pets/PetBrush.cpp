// The pets' drawing style on top of the painter: outlined, softly shaded blobs, gloss, eyes and cheeks.
#include "pets/PetBrush.h"

#include <algorithm>
#include <cmath>

#include "platform/Palette.h"

namespace qb {
namespace {

// Fur shading: the light's centre sits up and back from the blob's centre; the colour runs from a
// lightened base there to a slightly deepened base at the far edge.
constexpr Vec2 kLightOffset{-0.35f, 0.4f};  // of the radius
constexpr float kFurReach = 1.35f;          // of the radius
constexpr float kFurLight = 0.3f, kFurDeep = 0.16f, kFurMiddle = 0.5f;

// Rims inside a blob, in world units: a thin lit one along the top and a wider shade along the bottom.
constexpr float kRimLightDepth = 0.03f, kRimShadeDepth = 0.05f;
constexpr float kRimBlur = 0.02f;
constexpr float kRimLightAlpha = 0.45f;
constexpr float kRimShadeTint = 0.5f, kRimShadeAlpha = 0.3f;

constexpr float kGlossAlpha = 0.55f;

// Eyes are a warm near-black, never black, with a glow low in them and two catch lights.
constexpr Color kEyeDark = Color::Hex(0x3B2421);
constexpr Color kEyeGlow = Color::Hex(0x8A5A44);
constexpr Vec2 kEyeGlowAt{0.0f, -0.45f};  // of the radii
constexpr float kEyeGlowReach = 1.2f;     // of the vertical radius
constexpr Vec2 kBigCatchLight{-0.28f, 0.34f};
constexpr float kBigCatchLightRadius = 0.42f;  // of the horizontal radius
constexpr Vec2 kSmallCatchLight{0.34f, -0.36f};
constexpr float kSmallCatchLightRadius = 0.18f;
constexpr float kSmallCatchLightAlpha = 0.85f;

// Room beyond a part's outline for antialiasing, in world units.
constexpr float kBoundsPadding = 0.02f;

constexpr float kCheekAlpha = 0.85f;
constexpr float kCheekCore = 0.45f;  // share of the radius at full strength

}  // namespace

PetBrush::PetBrush(Painter& painter, const PetPalette& palette, float pixelsPerUnit, float outline)
    : painter_(painter), palette_(palette), pixelsPerUnit_(pixelsPerUnit), outline_(outline) {}

Vec2 PetBrush::FromUp(float degrees) {
    return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
}

BoundingBox PetBrush::Bounds(const std::vector<Shape>& shapes, float outline) {
    BoundingBox box;
    for (const Shape& shape : shapes) {
        const BoundingBox own = shape.Bounds();
        box.Include(own.min);
        box.Include(own.max);
    }
    return box.Grown(outline + kBoundsPadding);
}

int PetBrush::Pixels(float length) const {
    return std::max(1, static_cast<int>(std::lround(length * pixelsPerUnit_)));
}

CoverageMask PetBrush::Cover(const std::vector<Shape>& shapes) const {
    CoverageMask mask;
    for (const Shape& shape : shapes) mask.Unite(painter_.FillCoverage(shape));
    return mask;
}

CoverageMask PetBrush::Outlined(const std::vector<Shape>& shapes, const Paint& fill, const Color& ink,
                                float widthShare) {
    // The stroke is twice the outline wide and centred on the edge: its inner half lies under the fill.
    const float stroke = 2.0f * outline_ * widthShare;
    CoverageMask body = Cover(shapes);
    CoverageMask rim = body;
    for (const Shape& shape : shapes) rim.Unite(painter_.StrokeCoverage(shape, stroke));
    painter_.FillMask(rim, ink);
    painter_.FillMask(body, fill);
    return body;
}

void PetBrush::FillWithin(const CoverageMask& within, const std::vector<Shape>& shapes, const Paint& paint) {
    CoverageMask mask = Cover(shapes);
    mask.Intersect(within);
    painter_.FillMask(mask, paint);
}

Paint PetBrush::Fur(const Color& base, Vec2 center, float radius) {
    return Paint::Radial(center + kLightOffset * radius, radius * kFurReach,
                         {{0.0f, Palette::Lighter(base, kFurLight)},
                          {kFurMiddle, base},
                          {1.0f, Palette::Darker(base, kFurDeep)}});
}

Paint PetBrush::Fur(const Color& base, const BoundingBox& box) {
    return Fur(base, (box.min + box.max) * 0.5f, (box.max - box.min).Length() * 0.5f);
}

void PetBrush::Round(const CoverageMask& mask, const Color& base) {
    const int blur = Pixels(kRimBlur);
    // Screen pixels, y down: moving the copy down uncovers the top rim.
    painter_.InnerHighlight(mask, {0.0f, static_cast<float>(Pixels(kRimLightDepth))}, blur,
                            Palette::kShine.WithAlpha(kRimLightAlpha));
    painter_.InnerHighlight(mask, {0.0f, -static_cast<float>(Pixels(kRimShadeDepth))}, blur,
                            Palette::Darker(base, kRimShadeTint).WithAlpha(kRimShadeAlpha));
}

void PetBrush::Gloss(Vec2 center, Vec2 radii, float rotationDegrees) {
    const Color shine = Palette::kShine.WithAlpha(kGlossAlpha);
    painter_.Save();
    painter_.Translate(center);
    painter_.Rotate(rotationDegrees);
    painter_.Scale({1.0f, radii.y / radii.x});
    painter_.Fill(Shape::Circle({}, radii.x), Paint::Radial({}, radii.x, shine, shine.WithAlpha(0.0f)));
    painter_.Restore();
}

void PetBrush::Eye(Vec2 center, Vec2 radii) {
    painter_.Fill(Shape::Ellipse(center, radii), Paint::Radial(center + Vec2::Scale(kEyeGlowAt, radii),
                                                               radii.y * kEyeGlowReach, kEyeGlow, kEyeDark));
    painter_.Fill(Shape::Circle(center + Vec2::Scale(kBigCatchLight, radii), radii.x * kBigCatchLightRadius),
                  Palette::kShine.WithAlpha(1.0f));
    painter_.Fill(
        Shape::Circle(center + Vec2::Scale(kSmallCatchLight, radii), radii.x * kSmallCatchLightRadius),
        Palette::kShine.WithAlpha(kSmallCatchLightAlpha));
}

void PetBrush::Cheek(Vec2 center, Vec2 radii) {
    const Color rose = palette_.cheek.WithAlpha(kCheekAlpha);
    painter_.Save();
    painter_.Translate(center);
    painter_.Scale({1.0f, radii.y / radii.x});
    painter_.Fill(
        Shape::Circle({}, radii.x),
        Paint::Radial({}, radii.x, {{0.0f, rose}, {kCheekCore, rose}, {1.0f, rose.WithAlpha(0.0f)}}));
    painter_.Restore();
}

void PetBrush::Line(const Path& path, float width, const Paint& paint) {
    painter_.Stroke(Shape::FromPath(path), width, paint);
}

}  // namespace qb
