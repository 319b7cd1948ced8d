// The runner's soak: several hundred seeded bot runs through the whole game, each to its game over
// (or a cap), reporting every spell of kStallSeconds in which the live runner did not move.
// Usage: run_soak [RUNS [FIRST_SEED [CAP_SECONDS]]]; exits 1 when any run stalled.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RunSoak.h"

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 300;
    const std::uint64_t firstSeed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const float cap = argc > 3 ? static_cast<float>(std::atof(argv[3])) : 180.0f;
    int stalled = 0;
    float played = 0.0f, longest = 0.0f;
    long floors = 0;
    for (int n = 0; n < runs; ++n) {
        const qb::soak::RunOutcome run = qb::soak::PlayRun(firstSeed + static_cast<std::uint64_t>(n), cap);
        played += run.seconds;
        floors += run.floorLevel;
        longest = std::max(longest, run.longestStill);
        if (!run.stalls.empty()) ++stalled;
        for (const qb::soak::Stall& stall : run.stalls) {
            std::printf("stall: seed %llu at %.1f s, runner at (%.2f, %.2f), floor %d in \"%s\"\n",
                        static_cast<unsigned long long>(stall.seed), stall.atSecond, stall.where.x,
                        stall.where.y, stall.floorLevel, stall.floorName.c_str());
        }
    }
    std::printf(
        "| runs | stalled runs | run time played | mean floor reached | longest spell without movement |\n");
    std::printf("|---|---|---|---|---|\n");
    std::printf("| %d | %d | %.0f s | %.1f | %.2f s |\n", runs, stalled, played,
                runs > 0 ? static_cast<double>(floors) / runs : 0.0, longest);
    return stalled == 0 ? 0 : 1;
}
