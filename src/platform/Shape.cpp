/*
 * Builds shapes as tagged values and answers two geometric questions about them: how far a point
 * lies from the edge, and which box holds the shape. Circles, ellipses, rounded rectangles and
 * capsules keep a few numbers in shared fields whose meaning depends on the kind, so the
 * factories, SignedDistance and Bounds must agree on each kind's layout. Polygons, stars, hearts
 * and arcs become paths instead, and have no signed distance. Sizes are cleaned up as an analytic
 * shape is built, and the later formulas rely on that.
 */
#include "platform/Shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qb {

namespace {

// Heart outline in a box two units wide, centre at the origin: (x, y) pairs of each cubic, mirrored for
// the right half. The lobes sit a little high so the point below reads clearly.
constexpr Vec2 kHeartNotch{0.0f, -0.42f};
// The joint at (-1, -0.28) has its neighbouring control points on x = -1 too, so the lobe is
// smooth there and reaches exactly -1. kHeartHalfWidth must follow if that x changes, or hearts
// miss their requested width.
constexpr Vec2 kHeartLeft[] = {
    {-0.18f, -0.98f}, {-1.0f, -0.98f}, {-1.0f, -0.28f},  // notch over the left lobe
    {-1.0f, 0.3f},    {-0.3f, 0.62f},  {0.0f, 0.92f},    // down the plump left side to the point
};
constexpr float kHeartHalfWidth = 1.0f;

}  // namespace

Shape Shape::Circle(Vec2 center, float radius) {
    Shape s(Kind::Circle);
    s.center_ = center;
    s.radius_ = std::max(radius, 0.0f);
    return s;
}

Shape Shape::Ellipse(Vec2 center, Vec2 radii, float rotationDegrees) {
    Shape s(Kind::Ellipse);
    s.center_ = center;
    // SignedDistance divides by these radii and their squares, so a flat ellipse keeps a tiny
    // thickness rather than a zero.
    s.extent_ = {std::max(radii.x, 1e-6f), std::max(radii.y, 1e-6f)};
    s.cos_ = std::cos(rotationDegrees * kDegToRad);
    s.sin_ = std::sin(rotationDegrees * kDegToRad);
    return s;
}

Shape Shape::Rect(Vec2 topLeft, Vec2 size) {
    return RoundedRect(topLeft, size, CornerRadii{});
}

Shape Shape::RoundedRect(Vec2 topLeft, Vec2 size, float radius) {
    return RoundedRect(topLeft, size, CornerRadii::All(radius));
}

Shape Shape::RoundedRect(Vec2 topLeft, Vec2 size, CornerRadii radii) {
    Shape s(Kind::RoundedRect);
    s.extent_ = {std::max(size.x, 0.0f) * 0.5f, std::max(size.y, 0.0f) * 0.5f};
    // Uses the clamped half size, so a negative size collapses onto topLeft instead of extending
    // backwards.
    s.center_ = topLeft + s.extent_;
    // A 100 by 40 rectangle has half size (50, 20), so a radius of 30 becomes 20 and the ends turn
    // into half circles.
    const float limit = std::min(s.extent_.x, s.extent_.y);
    auto clampRadius = [limit](float r) { return std::clamp(r, 0.0f, limit); };
    s.corners_ = {clampRadius(radii.topLeft), clampRadius(radii.topRight), clampRadius(radii.bottomRight),
                  clampRadius(radii.bottomLeft)};
    return s;
}

Shape Shape::Capsule(Vec2 a, Vec2 b, float radius) {
    Shape s(Kind::Capsule);
    s.center_ = a;
    s.extent_ = b;
    s.radius_ = std::max(radius, 0.0f);
    return s;
}

Shape Shape::Polygon(std::span<const Vec2> points) {
    return FromPath(Path::Polygon(points));
}

Shape Shape::FromPath(Path path) {
    Shape s(Kind::Outline);
    s.path_ = std::move(path);
    return s;
}

Shape Shape::Star(Vec2 center, int points, float outerRadius, float innerRadius, float rotationDegrees,
                  float cornerRadius) {
    // At least two tips, which also keeps the division below away from zero.
    const int tips = std::max(points, 2);
    std::vector<Vec2> corners;
    corners.reserve(static_cast<std::size_t>(tips) * 2);
    // Tips and notches alternate, so five tips make ten corners 36 degrees apart.
    const float step = 180.0f / static_cast<float>(tips);
    for (int i = 0; i < tips * 2; ++i) {
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(center + Vec2::Rotate({r, 0.0f}, rotationDegrees + step * static_cast<float>(i)));
    }
    return FromPath(Path::RoundedPolygon(corners, cornerRadius));
}

Shape Shape::Heart(Vec2 center, float width) {
    // For a width of 50, k is 25: the notch lands 10.5 above the centre and the point 23 below it.
    const float k = width * 0.5f / kHeartHalfWidth;
    auto left = [&](Vec2 p) { return center + p * k; };
    auto right = [&](Vec2 p) { return center + Vec2{-p.x, p.y} * k; };
    Path path;
    path.MoveTo(left(kHeartNotch));
    path.CubicTo(left(kHeartLeft[0]), left(kHeartLeft[1]), left(kHeartLeft[2]));
    path.CubicTo(left(kHeartLeft[3]), left(kHeartLeft[4]), left(kHeartLeft[5]));
    // The right half runs from the point back up to the notch, so the mirrored control points are
    // taken in reverse order.
    path.CubicTo(right(kHeartLeft[4]), right(kHeartLeft[3]), right(kHeartLeft[2]));
    path.CubicTo(right(kHeartLeft[1]), right(kHeartLeft[0]), right(kHeartNotch));
    return FromPath(std::move(path.Close()));
}

Shape Shape::Arc(Vec2 center, float innerRadius, float outerRadius, float startDegrees, float sweepDegrees) {
    constexpr float kFullTurn = 360.0f;
    Path path;
    if (std::fabs(sweepDegrees) >= kFullTurn) {
        path.ArcTo(center, outerRadius, startDegrees, kFullTurn).Close();
        // The hole runs the other way, so nonzero winding leaves it empty.
        if (innerRadius > 0.0f) path.ArcTo(center, innerRadius, startDegrees, -kFullTurn).Close();
    } else {
        // One contour: out along the outer arc, then back along the inner one from the angle where
        // the outer ended. From 0 sweeping 90, the inner arc starts at 90 and sweeps -90.
        path.ArcTo(center, outerRadius, startDegrees, sweepDegrees);
        if (innerRadius > 0.0f) {
            path.ArcTo(center, innerRadius, startDegrees + sweepDegrees, -sweepDegrees);
        } else {
            path.LineTo(center);
        }
        path.Close();
    }
    return FromPath(std::move(path));
}

float Shape::SignedDistance(Vec2 p) const {
    switch (kind_) {
        case Kind::Circle:
            return (p - center_).Length() - radius_;
        case Kind::Ellipse: {
            const Vec2 d = p - center_;
            // Turns the point back by the ellipse's rotation, so the rest works along its own
            // axes.
            const Vec2 q{d.x * cos_ + d.y * sin_, -d.x * sin_ + d.y * cos_};
            // First-order distance: the implicit function over its gradient, exact on the edge.
            const float k0 = Vec2{q.x / extent_.x, q.y / extent_.y}.Length();
            const float k1 = Vec2{q.x / (extent_.x * extent_.x), q.y / (extent_.y * extent_.y)}.Length();
            // With radii (4, 2) and q = (6, 0), k0 is 1.5 and k1 is 0.375, giving 2. At the centre
            // k1 is zero, so the shorter half-axis is returned as the depth.
            return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(extent_.x, extent_.y);
        }
        case Kind::RoundedRect: {
            const Vec2 d = p - center_;
            // The quadrant picks the corner. Since no radius exceeds half the shorter side, r
            // cancels out on the centre lines and the distance does not jump between quadrants.
            const float r = d.x > 0.0f ? (d.y > 0.0f ? corners_.bottomRight : corners_.topRight)
                                       : (d.y > 0.0f ? corners_.bottomLeft : corners_.topLeft);
            const Vec2 q{std::fabs(d.x) - extent_.x + r, std::fabs(d.y) - extent_.y + r};
            const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            // The first term measures outside the inner box, the second the depth within it. With
            // half size (50, 20) and r = 10, the square corner gives q = (10, 10) and a distance
            // of about 4.14, so it is cut away.
            return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
        }
        case Kind::Capsule: {
            const Vec2 ab = extent_ - center_, ap = p - center_;
            const float len2 = ab.LengthSquared();
            // Clamping measures points beyond either end to that end, which makes the round caps.
            // Coinciding ends would divide by zero, so t stays 0 and the capsule acts as a circle.
            const float t = len2 > 0.0f ? std::clamp(Vec2::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
            return (ap - ab * t).Length() - radius_;
        }
        case Kind::Outline:
            break;
    }
    // For an outline this zero is a placeholder, not a point on the edge; check analytic() first.
    return 0.0f;
}

BoundingBox Shape::Bounds() const {
    BoundingBox box;
    switch (kind_) {
        case Kind::Circle:
            box.Include(center_);
            return box.Grown(radius_);
        case Kind::Ellipse: {
            // Half-widths of the turned ellipse's bounding box.
            const float hx =
                std::sqrt(extent_.x * extent_.x * cos_ * cos_ + extent_.y * extent_.y * sin_ * sin_);
            // Radii (4, 2) turned by 90 degrees give hx = 2 and hy = 4.
            const float hy =
                std::sqrt(extent_.x * extent_.x * sin_ * sin_ + extent_.y * extent_.y * cos_ * cos_);
            box.Include(center_ - Vec2{hx, hy});
            box.Include(center_ + Vec2{hx, hy});
            return box;
        }
        case Kind::RoundedRect:
            box.Include(center_ - extent_);
            box.Include(center_ + extent_);
            return box;
        case Kind::Capsule:
            box.Include(center_);
            box.Include(extent_);
            return box.Grown(radius_);
        case Kind::Outline:
            return path_.Bounds();
    }
    return box;
}

}  // namespace qb
