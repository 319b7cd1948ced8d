// A short soak: seeded bot runs, among them seeds whose runner once hung on the end of a ledge (75 and
// 133 with friction on the runner; 172 also with only the feet searched for the ledge above), must
// never leave the live runner standing still. The seeds are picked in the tower as it stands: a new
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
