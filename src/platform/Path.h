// Outline made of lines and quadratic / cubic Bézier curves, flattened to polylines for rasterizing.
#pragma once

#include <span>
#include <vector>

#include "platform/Affine2.h"
#include "platform/BoundingBox.h"
#include "platform/Vec2.h"

namespace qb {

/// A flattened contour; a closed one joins its last point back to its first.
struct Polyline {
    std::vector<Vec2> points;
    bool closed = false;
};

/// Built like a canvas path: MoveTo starts a contour, the other calls extend it, Close shuts it.
/// Calls that extend a path with no contour yet start one at their first point.
/// Angles are in degrees from +x towards +y (clockwise on a y-down screen).
class Path {
public:
    Path& MoveTo(Vec2 p);
    Path& LineTo(Vec2 p);
    Path& QuadTo(Vec2 control, Vec2 end);
    Path& CubicTo(Vec2 control1, Vec2 control2, Vec2 end);
    /// Continues with a line to the arc's start, then a circular arc of `sweepDegrees` (negative turns back).
    Path& ArcTo(Vec2 center, float radius, float startDegrees, float sweepDegrees);
    Path& Close();

    /// A closed polygon through the points.
    static Path Polygon(std::span<const Vec2> points);
    /// A closed polygon whose corners are rounded off, each curve starting `cornerRadius` before the corner
    /// (less on edges too short for it).
    static Path RoundedPolygon(std::span<const Vec2> points, float cornerRadius);

    bool empty() const { return segments_.empty(); }
    /// A box holding every point and control point, which holds the whole curve.
    BoundingBox Bounds() const;
    /// The contours mapped through `transform` and cut into straight pieces that stray less than
    /// `tolerance` (in the transformed units) from the curves.
    std::vector<Polyline> Flatten(const Affine2& transform, float tolerance) const;

private:
    enum class Verb { Move, Line, Quad, Cubic, Close };
    struct Segment {
        Verb verb;
        Vec2 p[3];
    };
    void StartIfNeeded(Vec2 p);

    std::vector<Segment> segments_;
    bool open_ = false;  // a contour is in progress
};

}  // namespace qb
