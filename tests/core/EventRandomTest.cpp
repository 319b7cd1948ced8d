/*
 * Exercises events, seeded random draws and calendar dates directly, with no scene around them.
 * The event tests let handlers write to local logs and counters, then compare those after each
 * raise. The random tests fix their seeds, so even the statistical checks work on a repeatable
 * sequence. The date test reads text into dates and turns a fixed clock into Unix seconds.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/Random.h"

namespace qb::test {
namespace {

TEST(Events, HandlersRunInSubscriptionOrderAndRaisingWithoutHandlersIsHarmless) {
    Event event;
    event.Raise();
    std::vector<int> calls;
    event.Subscribe([&] { calls.push_back(1); });
    event.Subscribe([&] { calls.push_back(2); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(Events, SubscribingWhileRaisingTakesEffectNextTime) {
    Event event;
    struct {
        int late = 0;
        int raised = 0;
    } counts;
    // Two references are small enough to live inside the handler's own slot, so the running handler
    // reads its captures from the list of handlers after subscribing has grown it: the sanitizers catch
    // a handler run from freed memory.
    event.Subscribe([&event, &counts] {
        event.Subscribe([&counts] { ++counts.late; });
        ++counts.raised;
    });
    event.Raise();
    EXPECT_EQ(counts.late, 0);
    // This raise runs the one late handler added by the first raise and adds another that has to
    // wait in turn, so late is 1 and not 2.
    event.Raise();
    EXPECT_EQ(counts.late, 1);
    EXPECT_EQ(counts.raised, 2);
}

TEST(Events, RaisingAnotherEventFromAHandlerRunsItsHandlersFirst) {
    Event outer, inner;
    std::vector<std::string> calls;
    outer.Subscribe([&] { calls.push_back("outer1"); inner.Raise(); });
    outer.Subscribe([&] { calls.push_back("outer2"); });
    inner.Subscribe([&] { calls.push_back("inner"); });
    outer.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner", "outer2"}));
    // Called on the class and not on an event, yet it has to empty outer's list as well.
    Event::ClearAllHandlers();
    EXPECT_EQ(outer.HandlerCount(), 0u);
}

TEST(RandomTest, RangesIncludeBothEnds) {
    Random r(7);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[r.Range(1, 4)];
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 4);
    EXPECT_EQ(r.Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        const float v = r.Range(-2.0f, 2.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 2.0f);
    }
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST(WeightedDraw, EachEntryGetsItsRange) {
    // Weights 1, 3, 0, 6: ranges 1, 2..4, none, 5..10 out of 10.
    const std::vector<int> weights{1, 3, 0, 6};
    Random r(3);
    std::vector<int> counts(weights.size());
    const int draws = 100000;
    // The pick is an index into the weights. It can go straight into counts because the weights
    // sum to 10, so -1 for "nothing to pick" cannot come up.
    for (int i = 0; i < draws; ++i) ++counts[r.PickWeighted(weights)];
    // With 100000 draws a share strays by about 0.0015 at most weights here, so 0.01 leaves room
    // for chance but not for a range that is off by one in ten.
    EXPECT_NEAR(counts[0] / double(draws), 0.1, 0.01);
    EXPECT_NEAR(counts[1] / double(draws), 0.3, 0.01);
    EXPECT_EQ(counts[2], 0);
    EXPECT_NEAR(counts[3] / double(draws), 0.6, 0.01);
}

TEST(WeightedDraw, NoPositiveWeightPicksNothing) {
    Random r(1);
    EXPECT_EQ(r.PickWeighted(std::vector<int>{}), -1);
    EXPECT_EQ(r.PickWeighted(std::vector<int>{0, -5}), -1);
    EXPECT_EQ(r.PickWeighted(std::vector<int>{0, 9}), 1);
}

TEST(Dates, ParseOnlyRealDates) {
    EXPECT_EQ(CalendarDate::Parse("2026-12-23"), (CalendarDate{2026, 12, 23}));
    EXPECT_EQ(CalendarDate::Parse("2024-02-29")->ToString(), "2024-02-29");
    for (const char* bad : {"2023-02-29", "2026-13-01", "2026-1-01", "tomorrow", "", "2026-12-23x"}) {
        EXPECT_EQ(CalendarDate::Parse(bad), std::nullopt) << bad;
    }
    // Midnight one day after the Unix epoch: 24 * 3600 = 86400.
    EXPECT_EQ(FixedClock({1970, 1, 2}).UnixSeconds(), 86400);
}

}  // namespace
}  // namespace qb::test
