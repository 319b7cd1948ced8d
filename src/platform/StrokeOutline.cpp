/*
 * Breaks each stroke into simple overlapping polygons instead of tracing its outer edge. Segments
 * become quads, and the points between and at the ends get discs or small triangles to close the
 * gaps. Every polygon passes through AddPiece, which gives them one winding, so a nonzero fill
 * merges them.
 */
#include "platform/StrokeOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qb {

namespace {

constexpr int kMinDiscSides = 8;
constexpr int kMaxDiscSides = 128;
// Sides come in fours so that discs look the same mirrored or turned by quarter turns.
constexpr int kDiscSideStep = 4;

float SignedArea(const std::vector<Vec2>& pts) {
    float area = 0.0f;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        const Vec2 p = pts[i], q = pts[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    return area * 0.5f;
}

void AddPiece(std::vector<Polyline>& out, std::vector<Vec2> pts) {
    // Two overlapping pieces of opposite winding would add up to zero and leave a hole in the
    // stroke.
    if (SignedArea(pts) < 0.0f) std::reverse(pts.begin(), pts.end());
    out.push_back({std::move(pts), true});
}

// A polygon of n sides falls short of its circle by radius * (1 - cos(pi / n)), solved here for n.
// Radius 10 and tolerance 0.1 give 22.2, rounded up to 24.
int DiscSides(float radius, float tolerance) {
    // For a radius under half the tolerance, acos would get a value below -1 and return NaN.
    if (radius <= tolerance) return kMinDiscSides;
    const float sides =
        std::ceil(std::numbers::pi_v<float> / std::acos(1.0f - tolerance / radius) / kDiscSideStep);
    return std::clamp(static_cast<int>(sides) * kDiscSideStep, kMinDiscSides, kMaxDiscSides);
}

void AddDisc(std::vector<Polyline>& out, Vec2 center, float radius, int sides) {
    std::vector<Vec2> pts;
    pts.reserve(static_cast<std::size_t>(sides));
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(sides);
    for (int i = 0; i < sides; ++i) {
        const float a = step * static_cast<float>(i);
        pts.push_back(center + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    AddPiece(out, std::move(pts));
}

}  // namespace

std::vector<Polyline> StrokeOutline(std::span<const Polyline> lines, float halfWidth, float tolerance) {
    std::vector<Polyline> out;
    if (halfWidth <= 0.0f) return out;
    const int sides = DiscSides(halfWidth, tolerance);
    for (const Polyline& line : lines) {
        const std::vector<Vec2>& pts = line.points;
        const std::size_t n = pts.size();
        if (n == 0) continue;
        if (n == 1) {
            AddDisc(out, pts[0], halfWidth, sides);
            continue;
        }
        // A closed line of two points would run over the same segment twice, so it is treated as
        // open and gets its end caps.
        const bool closed = line.closed && n > 2;
        const std::size_t segments = closed ? n : n - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const Vec2 a = pts[i], b = pts[(i + 1) % n];
            // The segment's normal: from (0,0) to (10,0) with half width 2 it is (0,2), so the
            // quad spans y from -2 to 2.
            const Vec2 side = Vec2{a.y - b.y, b.x - a.x}.Normalized() * halfWidth;
            AddPiece(out, {a + side, b + side, b - side, a - side});
        }
        for (std::size_t i = 0; i < n; ++i) {
            const bool cap = !closed && (i == 0 || i == n - 1);
            if (!cap) {
                const Vec2 in = (pts[i] - pts[(i + n - 1) % n]).Normalized();
                const Vec2 outDir = (pts[(i + 1) % n] - pts[i]).Normalized();
                // A gentle corner leaves a thin wedge between its quads on the outer side; a triangle fills
                // it as well as a disc would while the round arc bulges less than the tolerance past it.
                const float cosHalfTurn = std::sqrt(std::max(0.0f, (1.0f + Vec2::Dot(in, outDir)) * 0.5f));
                // With half width 2 and tolerance 0.1, a turn of 20 degrees bulges 0.03 and gets a
                // triangle; one of 90 degrees bulges 0.59 and gets a disc.
                if (halfWidth * (1.0f - cosHalfTurn) < tolerance) {
                    const float turn = in.x * outDir.y - in.y * outDir.x;
                    // A positive turn bends towards the (-y, x) normal, so the gap opens on the
                    // opposite side.
                    const float outer = turn > 0.0f ? -halfWidth : halfWidth;
                    const Vec2 sideIn{-in.y * outer, in.x * outer},
                        sideOut{-outDir.y * outer, outDir.x * outer};
                    // On a straight run both offsets coincide and there is no gap to fill.
                    if (sideIn != sideOut) AddPiece(out, {pts[i], pts[i] + sideIn, pts[i] + sideOut});
                    continue;
                }
            }
            AddDisc(out, pts[i], halfWidth, sides);
        }
    }
    return out;
}

}  // namespace qb
