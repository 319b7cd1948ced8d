// The runner's soak: the runner set at every known wedge on every floor the tower can draw, each played
// by a few bot seeds, then several hundred seeded bot runs through the whole game, each to its game
// over (or a cap), reporting every spell of kStallSeconds in which the live runner did not move.
// Usage: run_soak [RUNS [FIRST_SEED [CAP_SECONDS]]]; exits 1 when any run stalled.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RunSoak.h"

namespace {

// Each wedge is played by this many bot seeds, for this long.
constexpr std::uint64_t kWedgeSeeds = 5;
constexpr float kWedgeSeconds = 6.0f;

struct Totals {
    int runs = 0;
    int stalled = 0;
    float played = 0.0f;
    float longest = 0.0f;
    long floors = 0;

    void Add(const qb::soak::RunOutcome& run, const std::string& where) {
        ++runs;
        played += run.seconds;
        floors += run.floorLevel;
        longest = std::max(longest, run.longestStill);
        if (!run.stalls.empty()) ++stalled;
        for (const qb::soak::Stall& stall : run.stalls) {
            std::printf("stall: %sseed %llu at %.1f s, runner at (%.2f, %.2f), floor %d in \"%s\"\n",
                        where.c_str(), static_cast<unsigned long long>(stall.seed), stall.atSecond,
                        stall.where.x, stall.where.y, stall.floorLevel, stall.floorName.c_str());
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 300;
    const std::uint64_t firstSeed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const float cap = argc > 3 ? static_cast<float>(std::atof(argv[3])) : 180.0f;
    Totals wedges, seeded;
    int unplayable = 0;
    for (const qb::soak::WedgeSpot& spot : qb::soak::WedgeSpots()) {
        for (std::uint64_t seed = firstSeed; seed < firstSeed + kWedgeSeeds; ++seed) {
            if (const auto run = qb::soak::PlayFromWedge(seed, spot, kWedgeSeconds)) {
                wedges.Add(*run, qb::soak::Describe(spot) + ", ");
            } else {
                ++unplayable;
                std::printf("cannot set up %s for seed %llu\n", qb::soak::Describe(spot).c_str(),
                            static_cast<unsigned long long>(seed));
            }
        }
    }
    for (int n = 0; n < runs; ++n)
        seeded.Add(qb::soak::PlayRun(firstSeed + static_cast<std::uint64_t>(n), cap), "");
    std::printf(
        "| runs | stalled runs | run time played | mean floor reached | longest spell without movement |\n");
    std::printf("|---|---|---|---|---|\n");
    for (const auto& [name, totals] : {std::pair{"wedges", &wedges}, std::pair{"seeded", &seeded}}) {
        std::printf(
            "| %d %s | %d | %.0f s | %.1f | %.2f s |\n", totals->runs, name, totals->stalled, totals->played,
            totals->runs > 0 ? static_cast<double>(totals->floors) / totals->runs : 0.0, totals->longest);
    }
    return wedges.stalled == 0 && seeded.stalled == 0 && unplayable == 0 ? 0 : 1;
}
