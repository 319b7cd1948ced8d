// A short soak: seeded bot runs must never leave the live runner standing still. Among them are seeds
// whose runner hung on the end of a ledge with friction on the runner, or with only its feet searched
// for the ledge above (75, 133 and 172 when picked). A new floor or pick-up moves every run, so the
// runner is also set at those wedges on every floor, and RunnerTest and LedgePassTest hold the causes
// themselves. The long soak is the run_soak program.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../bench/RunSoak.h"

namespace qb::test {
namespace {

constexpr float kCapSeconds = 12.0f;

TEST(RunSoak, SeededBotRunsNeverHoldTheRunnerStill) {
    for (const std::uint64_t seed : {75u, 133u, 172u, 1u, 2u, 3u}) {
        const soak::RunOutcome run = soak::PlayRun(seed, kCapSeconds);
        for (const soak::Stall& stall : run.stalls) {
            ADD_FAILURE() << "seed " << seed << ": the runner stood still from " << stall.atSecond
                          << " s at (" << stall.where.x << ", " << stall.where.y << ") in "
                          << stall.floorName;
        }
    }
}

// The seeds above met the wedges once and may not as the tower changes; these spots are set up at the
// ledges of every floor the tower can draw. With friction back on the runner's collider the seeds above
// all pass, and every free ledge end here holds the runner.
TEST(RunSoak, TheRunnerIsNeverHeldAtAKnownWedge) {
    constexpr float kWedgeSeconds = 3.0f;
    const std::vector<soak::WedgeSpot> spots = soak::WedgeSpots();
    ASSERT_TRUE(std::any_of(spots.begin(), spots.end(), [](const soak::WedgeSpot& spot) {
        return spot.wedge == soak::Wedge::LedgeEnd;
    })) << "no floor has a free ledge end to set the runner against";
    for (const soak::WedgeSpot& spot : spots) {
        const auto run = soak::PlayFromWedge(1, spot, kWedgeSeconds);
        const std::string where = soak::Describe(spot);
        ASSERT_TRUE(run) << "cannot set up " << where;
        for (const soak::Stall& stall : run->stalls) {
            ADD_FAILURE() << where << ": the runner stood still from " << stall.atSecond << " s at ("
                          << stall.where.x << ", " << stall.where.y << ")";
        }
    }
}

}  // namespace
}  // namespace qb::test
