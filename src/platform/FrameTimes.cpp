// How long the window's frames take to make: the slowest one after the first, and how many went over
// the frame budget. The first frame is apart: it opens the game.
#include "platform/FrameTimes.h"

#include <algorithm>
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

double FrameTimes::MedianMs() const {
    if (afterFirst_.empty()) return 0.0;
    std::vector<double> sorted = afterFirst_;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

std::string FrameTimes::Summary() const {
    char line[200];
    std::snprintf(line, sizeof line,
                  "Frames: %ld; the first took %.1f ms, the slowest after it %.1f ms (frame %ld), the median "
                  "%.1f ms; %ld over the %.1f ms budget.",
                  frames_, firstMs_, slowestMs_, slowestFrame_, MedianMs(), overBudget_, kBudgetMs);
    return line;
}

}  // namespace qb
