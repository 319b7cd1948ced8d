#include "platform/CoverageMask.h"

#include <algorithm>

namespace qb {

namespace {

// Running-sum box blurs from `src` into `dst` (both w × h), treating everything outside as 0.
void BoxBlurRows(const std::vector<float>& src, std::vector<float>& dst, int w, int h, int radius) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < h; ++y) {
        const float* in = src.data() + static_cast<std::size_t>(y) * w;
        float* out = dst.data() + static_cast<std::size_t>(y) * w;
        float sum = 0.0f;
        for (int x = 0; x < std::min(radius, w); ++x) sum += in[x];
        for (int x = 0; x < w; ++x) {
            if (x + radius < w) sum += in[x + radius];
            if (x - radius - 1 >= 0) sum -= in[x - radius - 1];
            out[x] = std::max(sum, 0.0f) * scale;
        }
    }
}

// The vertical pass keeps one running sum per column, so it walks memory row by row.
void BoxBlurColumns(const std::vector<float>& src, std::vector<float>& dst, int w, int h, int radius,
                    std::vector<float>& sums) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    auto row = [&](int y) { return src.data() + static_cast<std::size_t>(y) * w; };
    sums.assign(static_cast<std::size_t>(w), 0.0f);
    for (int y = 0; y < std::min(radius, h); ++y) {
        for (int x = 0; x < w; ++x) sums[static_cast<std::size_t>(x)] += row(y)[x];
    }
    for (int y = 0; y < h; ++y) {
        if (y + radius < h) {
            const float* enter = row(y + radius);
            for (int x = 0; x < w; ++x) sums[static_cast<std::size_t>(x)] += enter[x];
        }
        if (y - radius - 1 >= 0) {
            const float* leave = row(y - radius - 1);
            for (int x = 0; x < w; ++x) sums[static_cast<std::size_t>(x)] -= leave[x];
        }
        float* out = dst.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) out[x] = std::max(sums[static_cast<std::size_t>(x)], 0.0f) * scale;
    }
}

}  // namespace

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
void CoverageMask::CombineOverlap(const CoverageMask& other, Combine combine) {
    const PixelRect overlap = area_.Intersect(other.area_);
    for (int y = overlap.y; y < overlap.bottom(); ++y) {
        float* mine = Row(y) + (overlap.x - area_.x);
        const float* theirs = other.Row(y) + (overlap.x - other.area_.x);
        for (int i = 0; i < overlap.width; ++i) mine[i] = combine(mine[i], theirs[i]);
    }
}

void CoverageMask::Unite(const CoverageMask& other) {
    if (other.empty()) return;
    if (!area_.Contains(other.area_.x, other.area_.y) ||
        !area_.Contains(other.area_.right() - 1, other.area_.bottom() - 1)) {
        CoverageMask merged(area_.Union(other.area_));
        merged.CombineOverlap(*this, [](float, float mine) { return mine; });
        *this = std::move(merged);
    }
    CombineOverlap(other, [](float mine, float theirs) { return std::max(mine, theirs); });
}

void CoverageMask::Intersect(const CoverageMask& other) {
    const PixelRect overlap = area_.Intersect(other.area_);
    if (overlap.empty()) {
        std::fill(values_.begin(), values_.end(), 0.0f);
        return;
    }
    for (int y = area_.y; y < area_.bottom(); ++y) {
        float* row = Row(y);
        if (y < overlap.y || y >= overlap.bottom()) {
            std::fill(row, row + area_.width, 0.0f);
            continue;
        }
        std::fill(row, row + (overlap.x - area_.x), 0.0f);
        std::fill(row + (overlap.right() - area_.x), row + area_.width, 0.0f);
    }
    CombineOverlap(other, [](float mine, float theirs) { return mine * theirs; });
}

void CoverageMask::Subtract(const CoverageMask& other) {
    CombineOverlap(other, [](float mine, float theirs) { return mine * (1.0f - theirs); });
}

CoverageMask CoverageMask::Shifted(int dx, int dy) const {
    CoverageMask moved = *this;
    if (!moved.empty()) {
        moved.area_.x += dx;
        moved.area_.y += dy;
    }
    return moved;
}

CoverageMask CoverageMask::Blurred(int radius) const {
    if (radius <= 0 || empty()) return *this;
    CoverageMask out(area_.Grown(radius * kBlurPasses));
    out.CombineOverlap(*this, [](float, float mine) { return mine; });
    std::vector<float> across(out.values_.size()), sums;
    const int w = out.area_.width, h = out.area_.height;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        BoxBlurRows(out.values_, across, w, h, radius);
        BoxBlurColumns(across, out.values_, w, h, radius, sums);
    }
    return out;
}

}  // namespace qb
