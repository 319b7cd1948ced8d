/*
 * Stores a rectangle of per-pixel coverage row by row, and combines, moves and blurs such
 * rectangles. Pixels are addressed in image coordinates, so area_ is subtracted to find a value,
 * and moving a mask changes only area_. Unite, Intersect, Subtract and Padded do their arithmetic
 * through CombineOverlap, which visits just the pixels two masks share; pixels outside the overlap
 * are the caller's concern. Blurring pads the area first, then alternates row and column passes
 * over the same buffer.
 */
#include "platform/CoverageMask.h"

#include <algorithm>

namespace qb {

namespace {

// Running-sum box blurs of each row, in place: each row is read from a copy of itself.
void BoxBlurRows(std::vector<float>& values, int w, int h, int radius, std::vector<float>& row) {
    // The divisor stays at the full window width near the edges, so whatever lies outside the row
    // counts as zero coverage.
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    row.resize(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        float* out = values.data() + static_cast<std::size_t>(y) * w;
        std::copy(out, out + w, row.begin());
        const float* in = row.data();
        // Starts with the first radius values, so adding in[x + radius] at x = 0 completes the
        // first window. With radius 1, the row 0 0 3 0 0 becomes 0 1 1 1 0.
        float sum = 0.0f;
        for (int x = 0; x < std::min(radius, w); ++x) sum += in[x];
        for (int x = 0; x < w; ++x) {
            if (x + radius < w) sum += in[x + radius];
            if (x - radius - 1 >= 0) sum -= in[x - radius - 1];
            // Repeated adding and subtracting can leave a tiny negative remainder in the float
            // sum; the clamp keeps it out of the mask.
            out[x] = std::max(sum, 0.0f) * scale;
        }
    }
}

// The vertical pass keeps one running sum per column, so it walks memory row by row. It works in place:
// a row leaving the sum was overwritten radius + 1 rows ago, so the last radius + 1 rows are kept as
// they were, in turn.
void BoxBlurColumns(std::vector<float>& values, int w, int h, int radius, std::vector<float>& sums,
                    std::vector<float>& kept) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    const auto row = [&](int y) { return values.data() + static_cast<std::size_t>(y) * w; };
    const int keptRows = radius + 1;
    kept.resize(static_cast<std::size_t>(keptRows) * w);
    sums.assign(static_cast<std::size_t>(w), 0.0f);
    for (int y = 0; y < std::min(radius, h); ++y) {
        for (int x = 0; x < w; ++x) sums[static_cast<std::size_t>(x)] += row(y)[x];
    }
    for (int y = 0; y < h; ++y) {
        if (y + radius < h) {
            const float* enter = row(y + radius);
            for (int x = 0; x < w; ++x) sums[static_cast<std::size_t>(x)] += enter[x];
        }
        // This slot was last written radius + 1 rows ago, so it must be subtracted before the copy
        // below reuses it. With radius 2 there are three slots, and row 3 finds row 0 in slot 0.
        float* slot = kept.data() + static_cast<std::size_t>(y % keptRows) * w;  // row y - radius - 1 as it was
        if (y - radius - 1 >= 0) {
            for (int x = 0; x < w; ++x) sums[static_cast<std::size_t>(x)] -= slot[x];
        }
        float* out = row(y);
        std::copy(out, out + w, slot);
        for (int x = 0; x < w; ++x) out[x] = std::max(sums[static_cast<std::size_t>(x)], 0.0f) * scale;
    }
}

}  // namespace

// An empty area becomes the default rectangle before its sides are multiplied. This relies on
// area_ being declared ahead of values_.
CoverageMask::CoverageMask(const PixelRect& area)
    : area_(area.empty() ? PixelRect{} : area),
      values_(static_cast<std::size_t>(area_.width) * static_cast<std::size_t>(area_.height), 0.0f) {}

CoverageMask CoverageMask::FromAlpha(const PixelImage& image, int x, int y) {
    CoverageMask mask({x, y, image.width(), image.height()});
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px) mask.Set(x + px, y + py, image.At(px, py).a / 255.0f);
    }
    return mask;
}

float CoverageMask::At(int x, int y) const {
    if (!area_.Contains(x, y)) return 0.0f;
    return values_[static_cast<std::size_t>(y - area_.y) * area_.width + (x - area_.x)];
}

void CoverageMask::Set(int x, int y, float coverage) {
    if (area_.Contains(x, y)) Row(y)[x - area_.x] = coverage;
}

double CoverageMask::Sum() const {
    double sum = 0.0;
    for (float v : values_) sum += v;
    return sum;
}

template <class Combine>
void CoverageMask::CombineOverlap(const CoverageMask& other, int dx, int dy, Combine combine) {
    // The overlap is in this mask's coordinates, and subtracting dy leads back to the other's
    // stored row. If both areas start at x = 0 and dx is 3, the overlap starts at 3: mine begins
    // at offset 3, theirs at 0.
    const PixelRect theirArea{other.area_.x + dx, other.area_.y + dy, other.area_.width, other.area_.height};
    const PixelRect overlap = area_.Intersect(theirArea);
    for (int y = overlap.y; y < overlap.bottom(); ++y) {
        float* mine = Row(y) + (overlap.x - area_.x);
        const float* theirs = other.Row(y - dy) + (overlap.x - theirArea.x);
        for (int i = 0; i < overlap.width; ++i) mine[i] = combine(mine[i], theirs[i]);
    }
}

void CoverageMask::Unite(const CoverageMask& other) {
    if (other.empty()) return;
    // right() and bottom() are exclusive, hence the minus one. With two opposite corners inside,
    // the whole rectangle is inside and the buffer can stay as it is.
    if (!area_.Contains(other.area_.x, other.area_.y) ||
        !area_.Contains(other.area_.right() - 1, other.area_.bottom() - 1)) {
        CoverageMask merged(area_.Union(other.area_));
        // The merged mask starts at zero, so returning the second argument simply copies the old
        // values across.
        merged.CombineOverlap(*this, 0, 0, [](float, float mine) { return mine; });
        *this = std::move(merged);
    }
    CombineOverlap(other, 0, 0, [](float mine, float theirs) { return std::max(mine, theirs); });
}

void CoverageMask::Intersect(const CoverageMask& other) {
    const PixelRect overlap = area_.Intersect(other.area_);
    if (overlap.empty()) {
        std::fill(values_.begin(), values_.end(), 0.0f);
        return;
    }
    // The area keeps its size. CombineOverlap leaves everything outside the overlap alone, so
    // those pixels are zeroed here.
    for (int y = area_.y; y < area_.bottom(); ++y) {
        float* row = Row(y);
        if (y < overlap.y || y >= overlap.bottom()) {
            std::fill(row, row + area_.width, 0.0f);
            continue;
        }
        std::fill(row, row + (overlap.x - area_.x), 0.0f);
        std::fill(row + (overlap.right() - area_.x), row + area_.width, 0.0f);
    }
    CombineOverlap(other, 0, 0, [](float mine, float theirs) { return mine * theirs; });
}

void CoverageMask::Subtract(const CoverageMask& other, int dx, int dy) {
    // Coverage 0.8 under a cut of 0.25 leaves 0.8 * 0.75 = 0.6.
    CombineOverlap(other, dx, dy, [](float mine, float theirs) { return mine * (1.0f - theirs); });
}

void CoverageMask::Move(int dx, int dy) {
    if (empty()) return;
    area_.x += dx;
    area_.y += dy;
}

CoverageMask CoverageMask::Shifted(int dx, int dy) const {
    CoverageMask moved = *this;
    moved.Move(dx, dy);
    return moved;
}

CoverageMask CoverageMask::Padded(int margin) const {
    CoverageMask out(area_.Grown(margin));
    out.CombineOverlap(*this, 0, 0, [](float, float mine) { return mine; });
    return out;
}

void CoverageMask::BoxBlurPasses(int radius) {
    // The scratch buffers live outside the loop so that later passes reuse their storage.
    std::vector<float> row, sums, kept;
    const int w = area_.width, h = area_.height;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        BoxBlurRows(values_, w, h, radius, row);
        BoxBlurColumns(values_, w, h, radius, sums, kept);
    }
}

CoverageMask CoverageMask::Blurred(int radius) const {
    if (radius <= 0 || empty()) return *this;
    // Each pass spreads coverage by radius pixels. Radius 2 over three passes needs a margin of 6,
    // so a 10 x 10 mask becomes 22 x 22.
    CoverageMask out = Padded(radius * kBlurPasses);
    out.BoxBlurPasses(radius);
    return out;
}

void CoverageMask::Blur(int radius) {
    if (radius <= 0 || empty()) return;
    *this = Padded(radius * kBlurPasses);
    BoxBlurPasses(radius);
}

}  // namespace qb
