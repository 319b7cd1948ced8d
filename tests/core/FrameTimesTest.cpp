// The window's frame times: the first frame apart, the slowest after it, and the frames over budget.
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
    EXPECT_NE(times.Summary().find("the slowest after it 40.0 ms (frame 3)"), std::string::npos) << times.Summary();
}

}  // namespace
}  // namespace qb::test
