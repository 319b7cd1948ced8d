/*
 * Records a shape as a list of segments in user space and later turns it into polylines under a
 * given transform. Segments store only their control and end points; the start is wherever the
 * previous one ended, which Flatten tracks as the pen. The open_ flag makes sure each contour
 * begins with a Move, and Flatten depends on that. Arcs and rounded corners are built from the
 * basic segments, so Flatten needs no special case for them.
 */
#include "platform/Path.h"

#include <algorithm>
#include <cmath>

namespace qb {

namespace {

constexpr int kMaxCurvePieces = 256;
constexpr float kMaxArcStepDegrees = 90.0f;  // one cubic per quarter circle keeps the error tiny

// The error shrinks with the square of the piece count, so the count is a square root. A second
// difference of 8 with scale 0.25 and tolerance 0.05 gives the root of 40, about 6.3, hence 7
// pieces. Straight curves give 0 and are raised to 1.
int CurvePieces(float secondDifference, float scale, float tolerance) {
    if (tolerance <= 0.0f) return kMaxCurvePieces;
    const float n = std::ceil(std::sqrt(secondDifference * scale / tolerance));
    return std::clamp(static_cast<int>(n), 1, kMaxCurvePieces);
}

// Skips a point equal to the last one, so no zero-length edges reach the rasterizer or the
// stroker.
void AddPoint(Polyline& line, Vec2 p) {
    if (line.points.empty() || line.points.back() != p) line.points.push_back(p);
}

}  // namespace

// After Close, or on a new path, the next segment starts a contour at its own first point, not at
// the closed contour's start. LineTo then records the same point twice, and AddPoint drops the
// repeat.
void Path::StartIfNeeded(Vec2 p) {
    if (!open_) MoveTo(p);
}

Path& Path::MoveTo(Vec2 p) {
    segments_.push_back({Verb::Move, {p, {}, {}}});
    open_ = true;
    return *this;
}

Path& Path::LineTo(Vec2 p) {
    StartIfNeeded(p);
    segments_.push_back({Verb::Line, {p, {}, {}}});
    return *this;
}

Path& Path::QuadTo(Vec2 control, Vec2 end) {
    StartIfNeeded(control);
    segments_.push_back({Verb::Quad, {control, end, {}}});
    return *this;
}

Path& Path::CubicTo(Vec2 control1, Vec2 control2, Vec2 end) {
    StartIfNeeded(control1);
    segments_.push_back({Verb::Cubic, {control1, control2, end}});
    return *this;
}

Path& Path::ArcTo(Vec2 center, float radius, float startDegrees, float sweepDegrees) {
    auto at = [&](float deg) { return center + Vec2::Rotate({radius, 0.0f}, deg); };
    // Joins the arc to an open contour with a straight line, or starts a new contour at the arc's
    // first point.
    LineTo(at(startDegrees));
    // A sweep of 100 degrees becomes two steps of 50. The sign stays in the step, so a negative
    // sweep also gives a negative arm and the tangents turn round by themselves.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweepDegrees) / kMaxArcStepDegrees)));
    const float step = sweepDegrees / static_cast<float>(steps);
    // Control arm length of the cubic that best matches a circular arc of this step.
    const float arm = radius * 4.0f / 3.0f * std::tan(step * kDegToRad / 4.0f);
    for (int i = 0; i < steps; ++i) {
        const float a0 = startDegrees + step * static_cast<float>(i), a1 = a0 + step;
        // Tangents at both ends of the step: the curve leaves along t0 and arrives along t1, hence
        // the plus and minus below. For radius 10 and a quarter turn the arm is about 5.52.
        const Vec2 t0 = Vec2::Rotate({0.0f, arm}, a0), t1 = Vec2::Rotate({0.0f, arm}, a1);
        CubicTo(at(a0) + t0, at(a1) - t1, at(a1));
    }
    return *this;
}

Path& Path::Close() {
    // Closing twice, or closing an empty path, adds nothing, so Polygon of no points yields an
    // empty path.
    if (open_) segments_.push_back({Verb::Close, {}});
    open_ = false;
    return *this;
}

Path Path::Polygon(std::span<const Vec2> points) {
    Path path;
    for (Vec2 p : points) path.LineTo(p);
    return path.Close();
}

Path Path::RoundedPolygon(std::span<const Vec2> points, float cornerRadius) {
    const std::size_t n = points.size();
    if (n < 3 || cornerRadius <= 0.0f) return Polygon(points);
    Path path;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 corner = points[i];
        const Vec2 toPrev = points[(i + n - 1) % n] - corner, toNext = points[(i + 1) % n] - corner;
        // At most half of either edge is cut, so neighbouring corners never overlap: radius 8 on
        // edges of 10 and 20 cuts 5. The radius is a distance along the edges; the corner itself
        // is a quadratic curve, not a circular arc.
        const float cut = std::min({cornerRadius, toPrev.Length() * 0.5f, toNext.Length() * 0.5f});
        path.LineTo(corner + toPrev.Normalized() * cut);
        path.QuadTo(corner, corner + toNext.Normalized() * cut);
    }
    return path.Close();
}

BoundingBox Path::Bounds() const {
    BoundingBox box;
    for (const Segment& s : segments_) {
        const int count = s.verb == Verb::Cubic   ? 3
                          : s.verb == Verb::Quad  ? 2
                          : s.verb == Verb::Close ? 0
                                                  : 1;
        // Control points are included, so the box can be larger than the curve but never smaller.
        // A quad from (0, 0) through control (5, 10) to (10, 0) peaks at y = 5, yet the box
        // reaches 10.
        for (int i = 0; i < count; ++i) box.Include(s.p[i]);
    }
    return box;
}

std::vector<Polyline> Path::Flatten(const Affine2& transform, float tolerance) const {
    std::vector<Polyline> out;
    Vec2 pen;
    for (const Segment& s : segments_) {
        if (s.verb == Verb::Move) {
            if (out.empty() || !out.back().points.empty()) out.emplace_back();
            pen = transform.Apply(s.p[0]);
            AddPoint(out.back(), pen);
            continue;
        }
        // There is a polyline to extend because each contour's first segment is a Move.
        Polyline& line = out.back();
        switch (s.verb) {
            case Verb::Line:
                pen = transform.Apply(s.p[0]);
                AddPoint(line, pen);
                break;
            case Verb::Quad: {
                // Transforming the control points gives the same curve as transforming its points,
                // and lets the piece count follow the final size.
                const Vec2 c = transform.Apply(s.p[0]), e = transform.Apply(s.p[1]);
                // Chord error of n even pieces is |p0 - 2c + p2| / (4n²).
                const int n = CurvePieces((pen - c * 2.0f + e).Length(), 0.25f, tolerance);
                // Starts at 1 because the pen's point is already in the line. The pen must keep
                // the curve's start until the loop ends, since every piece is computed from it.
                for (int i = 1; i <= n; ++i) {
                    const float t = static_cast<float>(i) / static_cast<float>(n), u = 1.0f - t;
                    AddPoint(line, pen * (u * u) + c * (2.0f * u * t) + e * (t * t));
                }
                pen = e;
                break;
            }
            case Verb::Cubic: {
                const Vec2 c1 = transform.Apply(s.p[0]), c2 = transform.Apply(s.p[1]),
                           e = transform.Apply(s.p[2]);
                // Chord error of n even pieces is at most 3/4 · max second difference / n².
                const float dd = std::max((pen - c1 * 2.0f + c2).Length(), (c1 - c2 * 2.0f + e).Length());
                const int n = CurvePieces(dd, 0.75f, tolerance);
                for (int i = 1; i <= n; ++i) {
                    const float t = static_cast<float>(i) / static_cast<float>(n), u = 1.0f - t;
                    AddPoint(line, pen * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) +
                                       e * (t * t * t));
                }
                pen = e;
                break;
            }
            case Verb::Close:
                line.closed = true;
                // A closing point equal to the start would make a zero-length closing edge.
                if (line.points.size() > 1 && line.points.back() == line.points.front())
                    line.points.pop_back();
                pen = line.points.empty() ? pen : line.points.front();
                break;
            case Verb::Move:
                break;
        }
    }
    std::erase_if(out, [](const Polyline& l) { return l.points.empty(); });
    return out;
}

}  // namespace qb
