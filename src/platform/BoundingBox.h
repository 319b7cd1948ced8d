// Axis-aligned box that grows to hold points, for the painter's shape extents.
#pragma once

#include <algorithm>
#include <limits>

#include "platform/Vec2.h"

namespace qb {

struct BoundingBox {
    Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};

    constexpr bool empty() const { return min.x > max.x || min.y > max.y; }
    constexpr void Include(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    /// The same box grown by `margin` on every side.
    constexpr BoundingBox Grown(float margin) const {
        return empty() ? *this
                       : BoundingBox{{min.x - margin, min.y - margin}, {max.x + margin, max.y + margin}};
    }
};

}  // namespace qb
