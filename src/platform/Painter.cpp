/*
 * Drawing happens in two stages: Rasterize turns a shape into a coverage mask in pixel space, and
 * FillMask blends a paint through that mask into the target. Shapes with a distance function are
 * sampled at pixel centres; the others are flattened to polygons first. Shadows and highlights are
 * the same pipeline with the mask moved, blurred or cut between the stages. The current transform
 * is used by both stages, so it must not change between making a mask and filling it if a gradient
 * is to stay aligned with its shape.
 */
#include "platform/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/RasterizePolygons.h"
#include "platform/StrokeOutline.h"

namespace qb {

namespace {

// Largest distance, in pixels, a flattened curve may stray from the true one.
constexpr float kFlattenTolerance = 0.05f;

PixelRect PixelBounds(const BoundingBox& box, const Affine2& m, float marginPixels) {
    if (box.empty()) return {};
    BoundingBox mapped;
    for (Vec2 corner : {box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}}) {
        mapped.Include(m.Apply(corner));
    }
    mapped = mapped.Grown(marginPixels);
    const int x0 = static_cast<int>(std::floor(mapped.min.x)),
              y0 = static_cast<int>(std::floor(mapped.min.y));
    const int x1 = static_cast<int>(std::ceil(mapped.max.x)), y1 = static_cast<int>(std::ceil(mapped.max.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Signed distance with a one-pixel ramp: full coverage a half pixel inside the edge, none a half outside.
CoverageMask RasterizeAnalytic(const Shape& shape, const Affine2& m, float strokeWidth,
                               const PixelRect& clip) {
    const float scale = m.LengthScale();
    const float halfStroke = strokeWidth * 0.5f;
    const float strokePixels = strokeWidth * scale;
    // One pixel of ramp beyond the edge, plus the stroke's outer half.
    const PixelRect area = PixelBounds(shape.Bounds().Grown(halfStroke), m, 1.0f).Intersect(clip);
    CoverageMask mask(area);
    if (area.empty() || scale <= 0.0f) return mask;
    const Affine2 toUser = m.Inverse();
    // User-space movement for one pixel to the right. The mapping is affine, so adding multiples
    // of this to the row's start replaces a full transform per pixel.
    const Vec2 stepX{toUser.a, toUser.b};
    // The most the unclamped coverage can change from one pixel to the next. With exact distances that
    // bounds how many pixels ahead are surely full or surely empty, so big shapes cost about their edge.
    const float maxChange = stepX.Length() * scale;
    // Highest coverage a pixel may get. A stroke 0.3 pixels wide has a raw value of 0.65 on its
    // centre line, which would look twice as heavy as it should, so it is held to 0.3.
    const float full = strokeWidth > 0.0f ? std::min(strokePixels, 1.0f) : 1.0f;
    for (int y = area.y; y < area.bottom(); ++y) {
        const Vec2 rowStart = toUser.Apply({static_cast<float>(area.x) + 0.5f, static_cast<float>(y) + 0.5f});
        float* row = mask.Row(y);
        for (int i = 0; i < area.width;) {
            const float d = shape.SignedDistance(rowStart + stepX * static_cast<float>(i));
            const float raw =
                strokeWidth > 0.0f ? 0.5f - (std::fabs(d) - halfStroke) * scale : 0.5f - d * scale;
            float ahead = 0.0f;  // further pixels surely as full or as empty as this one
            if (shape.exactDistance() && maxChange > 0.0f) {
                if (raw >= 1.0f) ahead = (raw - 1.0f) / maxChange;
                if (raw <= 0.0f) ahead = -raw / maxChange;
            }
            // A raw value of 4.2 with a change of at most 1 per pixel gives 3.2 ahead, so this
            // pixel and the next three are filled together. The leading 1 guarantees progress, and
            // the limit keeps the run inside the row.
            const int run = 1 + static_cast<int>(std::min(ahead, static_cast<float>(area.width - i - 1)));
            // Thin strokes cap at their width so hairlines keep their true weight.
            const float coverage =
                std::clamp(strokeWidth > 0.0f ? std::min(raw, strokePixels) : raw, 0.0f, full);
            if (coverage > 0.0f) std::fill(row + i, row + i + run, coverage);
            i += run;
        }
    }
    return mask;
}

// Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3: opposite offsets shift by
// equal amounts.
int NearestPixel(float offset) {
    return static_cast<int>(std::lround(offset));
}

}  // namespace

Painter::Painter(PixelImage& target) : target_(target) {}

void Painter::Save() {
    saved_.push_back(transform_);
}

void Painter::Restore() {
    if (saved_.empty()) {
        transform_ = Affine2::Identity();
        return;
    }
    transform_ = saved_.back();
    saved_.pop_back();
}

void Painter::Translate(Vec2 offset) {
    Concat(Affine2::Translation(offset));
}
void Painter::Rotate(float degrees) {
    Concat(Affine2::Rotation(degrees));
}
void Painter::Scale(Vec2 factors) {
    Concat(Affine2::Scaling(factors));
}
// The new matrix goes on the right, so it acts on points first. After Translate by (10, 0) and
// Scale by 2, the point (1, 0) becomes (2, 0) and then (12, 0).
void Painter::Concat(const Affine2& m) {
    transform_ = transform_ * m;
}

CoverageMask Painter::Rasterize(const Shape& shape, float strokeWidth, int margin) const {
    const PixelRect clip = ImageArea().Grown(margin);
    if (shape.analytic()) return RasterizeAnalytic(shape, transform_, strokeWidth, clip);
    // Flattening after the transform keeps the tolerance in pixels, so enlarged shapes get more
    // pieces and stay smooth.
    const std::vector<Polyline> contours = shape.path().Flatten(transform_, kFlattenTolerance);
    if (strokeWidth <= 0.0f) return RasterizePolygons(contours, clip);
    // The contours are already in pixels, so the width must be converted too. It is a single
    // factor, so on this route an uneven scale does not vary the stroke's thickness with
    // direction.
    const float halfPixels = strokeWidth * 0.5f * transform_.LengthScale();
    return RasterizePolygons(StrokeOutline(contours, halfPixels, kFlattenTolerance), clip);
}

CoverageMask Painter::FillCoverage(const Shape& shape) const {
    return Rasterize(shape, 0.0f, 0);
}

CoverageMask Painter::StrokeCoverage(const Shape& shape, float width) const {
    // Rasterize takes a zero width to mean a fill, so such a stroke has to stop here or it would
    // cover the whole interior.
    if (width <= 0.0f) return {};
    return Rasterize(shape, width, 0);
}

void Painter::Fill(const Shape& shape, const Paint& paint) {
    FillMask(FillCoverage(shape), paint);
}

void Painter::Stroke(const Shape& shape, float width, const Paint& paint) {
    FillMask(StrokeCoverage(shape, width), paint);
}

void Painter::FillMask(const CoverageMask& mask, const Paint& paint) {
    // Masks may reach past the image, as moved and blurred shadows do, so only the shared part is
    // visited.
    const PixelRect area = mask.area().Intersect(ImageArea());
    const bool solid = paint.kind() == Paint::Kind::Solid;
    const Color solidColor = paint.At({});
    const Affine2 toUser = transform_.Inverse();
    for (int y = area.y; y < area.bottom(); ++y) {
        const float* row = mask.Row(y);
        for (int x = area.x; x < area.right(); ++x) {
            // The row starts at the mask's own left edge, not at the clipped one: for a mask
            // beginning at x = -3, image pixel 0 reads entry 3.
            const float coverage = row[x - mask.area().x];
            if (coverage <= 0.0f) continue;
            const Color color =
                solid ? solidColor
                      : paint.At(toUser.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
            target_.BlendOver(x, y, color, coverage);
        }
    }
}

void Painter::DropShadow(const CoverageMask& coverage, Vec2 offset, int blurRadius, const Color& color) {
    Shadow(coverage, offset, blurRadius, color);
}

// The mask is taken by value because it is altered in place; a caller's coverage stays usable for
// the fill that usually follows.
void Painter::Shadow(CoverageMask shadow, Vec2 offset, int blurRadius, const Color& color) {
    shadow.Move(NearestPixel(offset.x), NearestPixel(offset.y));
    shadow.Blur(blurRadius);
    FillMask(shadow, color);
}

// The margin takes the larger offset axis, rounded up: an offset of (2, 6.5) adds 7 to the blur's
// reach. A mask from FillCoverage is cut at the image edge, so passing that to the other overload
// loses what this margin keeps.
void Painter::DropShadow(const Shape& shape, Vec2 offset, int blurRadius, const Color& color) {
    // Shape parts just off the image still blur into it.
    const int reach = blurRadius * CoverageMask::kBlurPasses +
                      static_cast<int>(std::ceil(std::max(std::fabs(offset.x), std::fabs(offset.y))));
    Shadow(Rasterize(shape, 0.0f, reach), offset, blurRadius, color);
}

void Painter::InnerHighlight(const CoverageMask& coverage, Vec2 offset, int blurRadius, const Paint& paint) {
    CoverageMask rim = coverage;
    // With offset (0, 3), a box covering rows 10 to 29 loses rows 13 to 32 and keeps a rim of rows
    // 10 to 12.
    rim.Subtract(coverage, NearestPixel(offset.x), NearestPixel(offset.y));
    rim.Blur(blurRadius);
    // Must come after the blur, which spreads the rim beyond the shape's edge.
    rim.Intersect(coverage);
    FillMask(rim, paint);
}

void Painter::InnerHighlight(const Shape& shape, Vec2 offset, int blurRadius, const Paint& paint) {
    InnerHighlight(FillCoverage(shape), offset, blurRadius, paint);
}

}  // namespace qb
