/*
 * Sweeps sample rows down the clipped bounds of the contours and turns winding spans into
 * per-pixel coverage. BuildEdges yields edges sorted by their top, which lets the sweep admit them
 * with one forward index and drop them once passed. On each sample row the sorted crossings are
 * paired into spans, which RowAccumulator gathers until Flush writes the finished pixel row into
 * the mask.
 */
#include "platform/RasterizePolygons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/BoundingBox.h"

namespace qb {

namespace {

// Sample rows per pixel row; horizontal coverage is exact, so this sets only the vertical precision.
constexpr int kSubScanlines = 16;
constexpr float kSubScanlineWeight = 1.0f / kSubScanlines;

struct Edge {
    float top, bottom;    // rows covered, top included
    float xAtTop, slope;  // x where the edge meets `top`, and dx/dy
    int winding;          // +1 going down, -1 going up
};

struct Crossing {
    float x;
    int winding;
};

// Makes one downward-stored edge per contour side, the modulo adding the side from the last point
// to the first. The original direction survives only in the winding sign.
std::vector<Edge> BuildEdges(std::span<const Polyline> contours) {
    std::vector<Edge> edges;
    for (const Polyline& contour : contours) {
        const std::size_t n = contour.points.size();
        if (n < 2) continue;
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 p = contour.points[i], q = contour.points[(i + 1) % n];
            // A horizontal side crosses no sample row, and its slope would divide by zero.
            if (p.y == q.y) continue;
            const bool down = q.y > p.y;
            const Vec2 top = down ? p : q, bottom = down ? q : p;
            edges.push_back({top.y, bottom.y, top.x, (bottom.x - top.x) / (bottom.y - top.y), down ? 1 : -1});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
    return edges;
}

// Per-row accumulation: partial pixels at span ends go to `partial`, runs of fully covered pixels to
// `runStart` as +weight/-weight markers, summed once per row.
struct RowAccumulator {
    int x0 = 0, width = 0;
    std::vector<float> partial, runStart;

    // The extra slot takes writes at index width, which happen when a span reaches the right
    // border; Flush never reads it.
    RowAccumulator(int left, int w)
        : x0(left),
          width(w),
          partial(static_cast<std::size_t>(w) + 1, 0.0f),
          runStart(static_cast<std::size_t>(w) + 1, 0.0f) {}

    // Adds one sample row's span, clipped to the mask. A span from 1.25 to 4.5 adds 0.75 of a
    // weight to pixel 1 and 0.5 to pixel 4, while markers at 2 and 4 cover pixels 2 and 3 in full.
    void AddSpan(float from, float to) {
        from = std::max(from, static_cast<float>(x0)) - static_cast<float>(x0);
        to = std::min(to, static_cast<float>(x0 + width)) - static_cast<float>(x0);
        if (to <= from) return;
        const int first = static_cast<int>(from), last = static_cast<int>(to);
        if (first == last) {
            partial[static_cast<std::size_t>(first)] += (to - from) * kSubScanlineWeight;
            return;
        }
        partial[static_cast<std::size_t>(first)] +=
            (static_cast<float>(first + 1) - from) * kSubScanlineWeight;
        // When the span ends in the very next pixel, both markers fall on the same slot and
        // cancel.
        runStart[static_cast<std::size_t>(first + 1)] += kSubScanlineWeight;
        runStart[static_cast<std::size_t>(last)] -= kSubScanlineWeight;
        partial[static_cast<std::size_t>(last)] += (to - static_cast<float>(last)) * kSubScanlineWeight;
    }

    void Flush(CoverageMask& mask, int y) {
        float* out = mask.Row(y);
        float run = 0.0f;
        for (int i = 0; i < width; ++i) {
            run += runStart[static_cast<std::size_t>(i)];
            out[i] = std::clamp(partial[static_cast<std::size_t>(i)] + run, 0.0f, 1.0f);
        }
        // Both buffers must be zero again before the next pixel row adds to them.
        std::fill(partial.begin(), partial.end(), 0.0f);
        std::fill(runStart.begin(), runStart.end(), 0.0f);
    }
};

}  // namespace

CoverageMask RasterizePolygons(std::span<const Polyline> contours, const PixelRect& clip) {
    BoundingBox box;
    for (const Polyline& contour : contours) {
        for (Vec2 p : contour.points) box.Include(p);
    }
    if (box.empty()) return {};
    // Rounding outwards keeps partly covered border pixels inside the area.
    const int x0 = static_cast<int>(std::floor(box.min.x)), y0 = static_cast<int>(std::floor(box.min.y));
    const int x1 = static_cast<int>(std::ceil(box.max.x)), y1 = static_cast<int>(std::ceil(box.max.y));
    const PixelRect area = PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect(clip);
    if (area.empty()) return {};

    CoverageMask mask(area);
    const std::vector<Edge> edges = BuildEdges(contours);
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    std::size_t nextEdge = 0;
    RowAccumulator row(area.x, area.width);

    for (int y = area.y; y < area.bottom(); ++y) {
        for (int s = 0; s < kSubScanlines; ++s) {
            // Samples lie at the middle of each sub-row: for y = 10 the first is 10.03125 and the
            // last 10.96875.
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) * kSubScanlineWeight;
            while (nextEdge < edges.size() && edges[nextEdge].top <= sy) active.push_back(&edges[nextEdge++]);
            // An edge counts from its top up to but not including its bottom, so a vertex joining
            // two downward edges is crossed once. Edges wholly above the clip are admitted and
            // dropped here on the first sample row.
            std::erase_if(active, [sy](const Edge* e) { return e->bottom <= sy; });
            if (active.empty()) continue;

            crossings.clear();
            for (const Edge* e : active)
                crossings.push_back({e->xAtTop + (sy - e->top) * e->slope, e->winding});
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int winding = 0;
            float spanStart = 0.0f;
            // Two overlapping squares of the same direction count 0, 1, 2, 1, 0 and give one span;
            // an inner square running the other way counts 0, 1, 0, 1, 0 and leaves a hole. Closed
            // contours cross a row equally often down and up, so the last span gets its end.
            for (const Crossing& c : crossings) {
                const int before = winding;
                winding += c.winding;
                if (before == 0 && winding != 0) spanStart = c.x;
                if (before != 0 && winding == 0) row.AddSpan(spanStart, c.x);
            }
        }
        row.Flush(mask, y);
    }
    return mask;
}

}  // namespace qb
