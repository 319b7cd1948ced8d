/*
 * Turns plain shapes into finished pieces by layering fills, strokes, coverage masks and shadows
 * on one Painter. Positions, radii and line widths come in room units, while the offsets and blurs
 * handed to the highlight and shadow calls are multiplied by kPaintScale here, as those count
 * image pixels. Within each helper the order of calls is the stacking order, so what is painted
 * later covers what came before.
 */
#include "decoration/DecorationBrush.h"

#include <cmath>

namespace qb::DecorationBrush {
namespace {

constexpr float kInkShare = 0.62f;  // how far an outline moves from its fill towards the ink
constexpr float kLitShare = 0.3f;   // how much lighter the top of a lit fill is
constexpr float kShadowBlur = 4.0f;
constexpr float kWallShadowDrop = 5.0f;
constexpr float kDegToRad = 3.14159265f / 180.0f;

}  // namespace

Color InkOf(const Color& fill) {
    return Palette::Darker(fill, kInkShare);
}

Paint Lit(const Color& color, float top, float bottom) {
    return Paint::Linear({0.0f, top}, {0.0f, bottom}, Palette::Lighter(color, kLitShare), color);
}

Vec2 Polar(Vec2 center, float radius, float degrees) {
    return center + Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)} * radius;
}

void Piece(Painter& p, const Shape& shape, const Paint& fill, const Color& ink, float width) {
    p.Fill(shape, fill);
    p.Stroke(shape, width, ink);
}

// The offset is 3 room units times the scale of 2, so 6 image pixels.
void Shine(Painter& p, const Shape& shape) {
    p.InnerHighlight(shape, {0.0f, kShineDepth * kPaintScale}, static_cast<int>(kPaintScale),
                     Palette::kShine.WithAlpha(kShineAlpha));
}

CoverageMask Union(Painter& p, std::initializer_list<Shape> shapes) {
    CoverageMask all;
    for (const Shape& shape : shapes) all.Unite(p.FillCoverage(shape));
    return all;
}

// All outlines go down first and the joint fill goes over them, which hides the lines where shapes
// overlap and leaves only the outer half of the stroke showing. Filling first would leave every
// shape's own outline visible.
void Sticker(Painter& p, std::initializer_list<Shape> shapes, const Paint& fill, const Color& ink) {
    CoverageMask rim;
    for (const Shape& shape : shapes) {
        rim.Unite(p.FillCoverage(shape));
        rim.Unite(p.StrokeCoverage(shape, kLine));
    }
    p.FillMask(rim, ink);
    p.FillMask(Union(p, shapes), fill);
}

void FillInside(Painter& p, const Shape& shape, const CoverageMask& clip, const Paint& paint) {
    CoverageMask mask = p.FillCoverage(shape);
    mask.Intersect(clip);
    p.FillMask(mask, paint);
}

void FloorShadow(Painter& p, Vec2 center, Vec2 radii) {
    p.DropShadow(Shape::Ellipse(center, radii), {0.0f, 0.0f}, static_cast<int>(kShadowBlur * kPaintScale),
                 Palette::kShadow);
}

void WallShadow(Painter& p, const Shape& shape) {
    p.DropShadow(shape, {0.0f, kWallShadowDrop * kPaintScale}, static_cast<int>(kShadowBlur * kPaintScale),
                 Palette::kShadow);
}

void Face(Painter& p, Vec2 center, float eyeGap, float eyeRadius, const Color& eyes) {
    const Vec2 left = center - Vec2{eyeGap * 0.5f, 0.0f}, right = center + Vec2{eyeGap * 0.5f, 0.0f};
    p.Fill(Shape::Circle(left, eyeRadius), eyes);
    p.Fill(Shape::Circle(right, eyeRadius), eyes);
    p.Fill(Shape::Circle(left + Vec2{-eyeRadius * 0.3f, -eyeRadius * 0.35f}, eyeRadius * 0.35f),
           Palette::kShine);
    p.Fill(Shape::Circle(right + Vec2{-eyeRadius * 0.3f, -eyeRadius * 0.35f}, eyeRadius * 0.35f),
           Palette::kShine);
    const Vec2 cheek{eyeRadius * 1.4f, eyeRadius * 0.8f};
    p.Fill(Shape::Ellipse(left + Vec2{-eyeRadius * 1.2f, eyeRadius * 2.2f}, cheek), kBlush);
    p.Fill(Shape::Ellipse(right + Vec2{eyeRadius * 1.2f, eyeRadius * 2.2f}, cheek), kBlush);
    const Vec2 mouth = center + Vec2{0.0f, eyeRadius * 1.6f};
    Path smile;
    smile.MoveTo(mouth - Vec2{eyeRadius * 1.1f, 0.0f})
        .QuadTo(mouth + Vec2{0.0f, eyeRadius * 1.4f}, mouth + Vec2{eyeRadius * 1.1f, 0.0f});
    p.Stroke(Shape::FromPath(std::move(smile)), eyeRadius * 0.7f, eyes);
}

}  // namespace qb::DecorationBrush
