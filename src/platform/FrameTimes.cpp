// How long the window's frames take to make: the slowest one after the first, and how many went over
// the frame budget; and the gaps the player sees between shown frames. The first frame is apart: it
// opens the game.
#include "platform/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qb {

void FrameTimes::Add(double milliseconds) {
    ++frames_;
    if (frames_ == 1) {
        firstMs_ = milliseconds;
        return;
    }
    afterFirst_.push_back(milliseconds);
    if (milliseconds > kBudgetMs) ++overBudget_;
    if (milliseconds > slowestMs_) {
        slowestMs_ = milliseconds;
        slowestFrame_ = frames_;
    }
}

namespace {

// The value that `fraction` of `values` do not exceed, by the nearest rank; 0 for none.
double Quantile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(rank, 1, values.size()) - 1);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

}  // namespace

double FrameTimes::MedianMs() const {
    if (afterFirst_.empty()) return 0.0;
    std::vector<double> sorted = afterFirst_;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

void FrameTimes::Shown(double atMs) {
    if (++shown_ > 2) {
        const double gap = atMs - lastShownMs_;
        shownGaps_.push_back(gap);
        worstShownGapMs_ = std::max(worstShownGapMs_, gap);
    }
    lastShownMs_ = atMs;
}

double FrameTimes::ShownGapMs(double fraction) const {
    return Quantile(shownGaps_, fraction);
}

std::string FrameTimes::Summary() const {
    char line[320];
    int length =
        std::snprintf(line, sizeof line,
                      "Frames: %ld; the first took %.1f ms, the slowest after it %.1f ms (frame %ld), the "
                      "median %.1f ms; %ld over the %.1f ms budget.",
                      frames_, firstMs_, slowestMs_, slowestFrame_, MedianMs(), overBudget_, kBudgetMs);
    if (!shownGaps_.empty() && length > 0 && static_cast<std::size_t>(length) < sizeof line) {
        std::snprintf(line + length, sizeof line - static_cast<std::size_t>(length),
                      " Shown gaps: median %.1f ms, p99 %.1f ms, worst %.1f ms.", ShownGapMs(0.5),
                      ShownGapMs(0.99), worstShownGapMs_);
    }
    return line;
}

}  // namespace qb
