// Draws antialiased shapes with solid or gradient paint into a PixelImage, under a transform stack.
#pragma once

#include <vector>

#include "platform/Affine2.h"
#include "platform/CoverageMask.h"
#include "platform/Paint.h"
#include "platform/PixelImage.h"
#include "platform/Shape.h"

namespace qb {

/// Coordinates are pixels, y down, pixel (x, y) spanning [x, x+1) × [y, y+1). Shapes and paints are
/// mapped through the current transform, so one drawing routine can be reused moved, turned, scaled
/// or mirrored. Stroke widths are in the same user units and scale with the transform.
class Painter {
public:
    explicit Painter(PixelImage& target);

    /// Pushes the current transform; Restore pops it. Unbalanced Restore calls reset to identity.
    void Save();
    void Restore();
    /// Later coordinates are moved, turned (clockwise on screen for positive degrees) or scaled
    /// (a negative factor mirrors) before the current transform applies.
    void Translate(Vec2 offset);
    void Rotate(float degrees);
    void Scale(Vec2 factors);
    void Scale(float factor) { Scale({factor, factor}); }
    void Concat(const Affine2& m);
    const Affine2& transform() const { return transform_; }

    /// What a fill or stroke would cover, for combining shapes or for custom effects.
    CoverageMask FillCoverage(const Shape& shape) const;
    CoverageMask StrokeCoverage(const Shape& shape, float width) const;

    void Fill(const Shape& shape, const Paint& paint);
    /// A line of `width` centred on the shape's edge; open paths keep their ends open, with round caps.
    void Stroke(const Shape& shape, float width, const Paint& paint);
    /// Paints through a coverage mask, evaluating gradients through the current transform.
    void FillMask(const CoverageMask& mask, const Paint& paint);

    /// A soft shadow: the coverage moved by `offset` screen pixels (rounded), blurred, in `color`.
    void DropShadow(const CoverageMask& coverage, Vec2 offset, int blurRadius, const Color& color);
    void DropShadow(const Shape& shape, Vec2 offset, int blurRadius, const Color& color);
    /// Paints the inside rim of the coverage that a copy moved by `offset` screen pixels would uncover,
    /// blurred and kept inside: offset (0, 3) lights the top edge. A dark paint makes an inner shade.
    void InnerHighlight(const CoverageMask& coverage, Vec2 offset, int blurRadius, const Paint& paint);
    void InnerHighlight(const Shape& shape, Vec2 offset, int blurRadius, const Paint& paint);

private:
    /// Coverage of the fill (strokeWidth 0) or stroke, limited to the image grown by `margin`.
    CoverageMask Rasterize(const Shape& shape, float strokeWidth, int margin) const;
    /// DropShadow on a mask of its own, moved and blurred in place.
    void Shadow(CoverageMask shadow, Vec2 offset, int blurRadius, const Color& color);
    PixelRect ImageArea() const { return {0, 0, target_.width(), target_.height()}; }

    PixelImage& target_;
    Affine2 transform_;
    std::vector<Affine2> saved_;
};

}  // namespace qb
