// A short soak: seeded bot runs must never leave the live runner standing still. Among them are seeds
// whose runner hung on the end of a ledge with friction on the runner, or with only its feet searched
// for the ledge above (75, 133 and 172 when picked; 133 still does in the tower as it stands). A new
// floor or pick-up moves every run, so RunnerTest and LedgePassTest hold the causes themselves. The
// long soak is the run_soak program.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qb::test
