// How long the window's frames take to make: the slowest one after the first, and how many went over
// the frame budget; and the gaps the player sees between shown frames. The first frame is apart: it
// opens the game.
#pragma once

#include <string>
#include <vector>

#include "platform/GameTime.h"

namespace qb {

class FrameTimes {
public:
    /// A frame whose work takes longer than this misses its turn at the target frame rate.
    static constexpr double kBudgetMs = 1000.0 * GameTime::kFrameSeconds;

    /// The next frame took `milliseconds` from its start to its end.
    void Add(double milliseconds);

    long frames() const { return frames_; }
    double firstMs() const { return firstMs_; }
    /// The slowest frame after the first (0 when there is none), and its number, counting from 1.
    double slowestMs() const { return slowestMs_; }
    long slowestFrame() const { return slowestFrame_; }
    /// Frames after the first that took longer than the budget.
    long overBudget() const { return overBudget_; }
    /// The middle frame time after the first (0 when there is none).
    double MedianMs() const;
    /// A frame reached the screen at `atMs` (on any steady clock). Gaps are counted between the
    /// frames after the first, which opens the game.
    void Shown(double atMs);
    /// The gap between shown frames that `fraction` of the gaps do not exceed (0.5 the median, 0.99
    /// the p99); 0 when fewer than two frames after the first were shown.
    double ShownGapMs(double fraction) const;
    double worstShownGapMs() const { return worstShownGapMs_; }
    /// One line for the log.
    std::string Summary() const;

private:
    long frames_ = 0;
    double firstMs_ = 0.0;
    double slowestMs_ = 0.0;
    long slowestFrame_ = 0;
    long overBudget_ = 0;
    std::vector<double> afterFirst_;
    long shown_ = 0;
    double lastShownMs_ = 0.0;
    double worstShownGapMs_ = 0.0;
    std::vector<double> shownGaps_;
};

}  // namespace qb
