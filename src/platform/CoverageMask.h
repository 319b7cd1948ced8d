// How much of each pixel a shape covers (0..1) over a rectangle of the image: the painter's
// intermediate, and the material for shadows and highlights.
#pragma once

#include <vector>

#include "platform/PixelImage.h"
#include "platform/PixelRect.h"

namespace qb {

class CoverageMask {
public:
    /// Box blurs per Blurred call; the spread reaches this many radii.
    static constexpr int kBlurPasses = 3;

    CoverageMask() = default;
    /// An all-zero mask over `area` (image pixel coordinates).
    explicit CoverageMask(const PixelRect& area);
    /// The alpha channel of an image, placed with its top-left corner at (x, y).
    static CoverageMask FromAlpha(const PixelImage& image, int x = 0, int y = 0);

    const PixelRect& area() const { return area_; }
    bool empty() const { return area_.empty(); }
    /// Coverage of pixel (x, y); 0 outside the area.
    float At(int x, int y) const;
    /// Ignored outside the area.
    void Set(int x, int y, float coverage);
    /// The coverage of row `y` (inside the area) from column area().x on, area().width values.
    const float* Row(int y) const {
        return values_.data() + static_cast<std::size_t>(y - area_.y) * area_.width;
    }
    float* Row(int y) { return values_.data() + static_cast<std::size_t>(y - area_.y) * area_.width; }
    /// The covered pixel count: the sum of all coverage.
    double Sum() const;

    /// Becomes the union with `other` (the larger coverage per pixel), growing the area to hold both.
    void Unite(const CoverageMask& other);
    /// Keeps only what `other` also covers (coverage multiplied).
    void Intersect(const CoverageMask& other);
    /// Removes what `other`, moved by whole pixels, covers (coverage times one minus the other's).
    void Subtract(const CoverageMask& other, int dx = 0, int dy = 0);
    /// Moves the mask by whole pixels.
    void Move(int dx, int dy);
    /// The same mask moved by whole pixels.
    CoverageMask Shifted(int dx, int dy) const;
    /// kBlurPasses box blurs of `radius` (close to a Gaussian), the area grown by as many radii to hold the
    /// spread.
    CoverageMask Blurred(int radius) const;
    /// The same, in place: a mask blurred this way never needs two copies of itself beside the blur.
    void Blur(int radius);

private:
    /// Applies `combine(mine, theirs)` to each of this mask's values where the other mask, moved by
    /// (dx, dy), overlaps.
    template <class Combine>
    void CombineOverlap(const CoverageMask& other, int dx, int dy, Combine combine);
    /// A copy over the area grown by `margin` on every side.
    CoverageMask Padded(int margin) const;
    /// The box blur passes over the mask as it stands, in place.
    void BoxBlurPasses(int radius);

    PixelRect area_;
    std::vector<float> values_;
};

}  // namespace qb
