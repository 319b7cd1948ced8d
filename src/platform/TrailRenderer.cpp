// A soft ribbon behind a moving object: the path of the last few moments, tapering and fading.
#include "platform/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Transform.h"

namespace qb {

namespace {

// Dots closer than this (world units) add nothing visible, and bound the count on a long trail.
constexpr float kMinDotStep = 0.02f;

}  // namespace

void TrailRenderer::LateUpdate() {
    const double now = services().time.time;
    const Vec2 here = transform().position();
    if (points_.empty() || Vec2::Distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now});
    }
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
}

TrailRenderer::Dot TrailRenderer::DotAt(Vec2 position, double age) const {
    const float t = time > 0.0f ? std::clamp(static_cast<float>(age / time), 0.0f, 1.0f) : 1.0f;
    return {position, startWidth + (endWidth - startWidth) * t, Color::Lerp(startColor, endColor, t)};
}

std::vector<TrailRenderer::Dot> TrailRenderer::Dots() const {
    std::vector<Dot> dots;
    if (points_.empty()) return dots;
    const double now = services().time.time;
    // The object itself is the newest point, so the ribbon stays attached between kept points.
    std::vector<Point> path(points_.begin(), points_.end());
    path.push_back({transform().position(), now});
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Point& from = path[i];
        const Point& to = path[i + 1];
        const float length = Vec2::Distance(from.position, to.position);
        float along = 0.0f;
        while (along < length) {
            const float f = along / length;
            Dot dot = DotAt(from.position + (to.position - from.position) * f,
                            now - (from.time + (to.time - from.time) * f));
            if (dot.width > 0.0f && dot.color.a > 0.0f) dots.push_back(dot);
            along += std::max(dot.width * dotSpacing, kMinDotStep);
        }
    }
    return dots;
}

}  // namespace qb
