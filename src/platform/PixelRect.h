// Whole-pixel rectangle: image areas, clip regions and coverage mask extents; and a size in pixels.
#pragma once

#include <algorithm>

namespace qb {

/// A size in pixels: of an image, or of what a renderer draws into.
struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr int right() const { return x + width; }    ///< one past the last column
    constexpr int bottom() const { return y + height; }  ///< one past the last row
    constexpr bool Contains(int px, int py) const {
        return px >= x && py >= y && px < right() && py < bottom();
    }
    constexpr PixelRect Grown(int margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    /// The overlap of both; empty (size 0) when they do not overlap.
    constexpr PixelRect Intersect(const PixelRect& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(right(), o.right()), y1 = std::min(bottom(), o.bottom());
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    /// The smallest rectangle holding both; an empty one adds nothing.
    constexpr PixelRect Union(const PixelRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        return {x0, y0, std::max(right(), o.right()) - x0, std::max(bottom(), o.bottom()) - y0};
    }
    constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace qb
