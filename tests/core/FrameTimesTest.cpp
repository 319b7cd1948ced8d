// The window's frame times: the first frame apart, the slowest after it, the frames over budget, and
// the gaps between shown frames.
#include <gtest/gtest.h>

#include "platform/FrameTimes.h"

namespace qb::test {
namespace {

TEST(FrameTimes, TheFirstFrameStandsApartFromTheSlowestAndTheOverBudget) {
    FrameTimes times;
    for (double ms : {250.0, 12.0, 40.0, 8.0, FrameTimes::kBudgetMs, 35.0}) times.Add(ms);
    EXPECT_EQ(times.frames(), 6);
    EXPECT_EQ(times.firstMs(), 250.0);
    EXPECT_EQ(times.slowestMs(), 40.0);
    EXPECT_EQ(times.slowestFrame(), 3);
    EXPECT_EQ(times.overBudget(), 2) << "a frame right at the budget makes it";
    EXPECT_EQ(times.MedianMs(), FrameTimes::kBudgetMs);
    EXPECT_NE(times.Summary().find("the slowest after it 40.0 ms (frame 3)"), std::string::npos)
        << times.Summary();
}

TEST(FrameTimes, ShownGapsLeaveOutTheStartUpAndGiveTheMedianP99AndWorst) {
    FrameTimes times;
    EXPECT_EQ(times.ShownGapMs(0.99), 0.0);
    times.Shown(1000.0);  // the first frame, after the start-up
    double at = 1070.0;   // its gap to the next is the start-up's, not the cadence's
    times.Shown(at);
    // 98 gaps on the beat, one late and one slow frame.
    for (int i = 0; i < 98; ++i) times.Shown(at += 33.5);
    times.Shown(at += 40.0);
    times.Shown(at += 52.0);
    EXPECT_DOUBLE_EQ(times.ShownGapMs(0.5), 33.5);
    EXPECT_DOUBLE_EQ(times.ShownGapMs(0.99), 40.0);
    EXPECT_DOUBLE_EQ(times.worstShownGapMs(), 52.0);
    for (double ms : {250.0, 12.0}) times.Add(ms);
    EXPECT_NE(times.Summary().find("Shown gaps: median 33.5 ms, p99 40.0 ms, worst 52.0 ms."),
              std::string::npos)
        << times.Summary();
}

}  // namespace
}  // namespace qb::test
