// The run's tuning, weighed by seeded bots: each bot plays the same seeds, one run each to its game
// over, and the table gives the medians of score, run time and floor reached.
// Usage: run_bots [SEEDS [FIRST_SEED [CAP_SECONDS]]]; exits 1 when the reader earns less than twice
// the random tapper's median score or its median run is shorter than 60 s.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "RunBots.h"

namespace {

float Median(std::vector<float> values) {
    if (values.empty()) return 0.0f;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : 0.5f * (values[middle - 1] + values[middle]);
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 100;
    const std::uint64_t firstSeed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const float cap = argc > 3 ? static_cast<float>(std::atof(argv[3])) : 300.0f;
    std::printf("| bot | median score | median run | median floor |\n|---|---|---|---|\n");
    float randomScore = 0.0f, readerScore = 0.0f, readerSeconds = 0.0f;
    for (const qb::bots::Bot bot : qb::bots::kAllBots) {
        std::vector<float> scores, seconds, floors;
        for (int n = 0; n < seeds; ++n) {
            const qb::bots::Outcome run = qb::bots::PlayRun(bot, firstSeed + static_cast<std::uint64_t>(n), cap);
            scores.push_back(run.score);
            seconds.push_back(run.seconds);
            floors.push_back(static_cast<float>(run.floor));
        }
        const float score = Median(scores), time = Median(seconds);
        std::printf("| %s | %.0f | %.0f s | %.0f |\n", qb::bots::NameOf(bot).data(), score, time, Median(floors));
        std::fflush(stdout);
        if (bot == qb::bots::Bot::RandomTapper) randomScore = score;
        if (bot == qb::bots::Bot::Reader) {
            readerScore = score;
            readerSeconds = time;
        }
    }
    const bool skillPays = readerScore >= 2.0f * randomScore && readerSeconds >= 60.0f;
    std::printf("reader / random tapper: %.2f x the score; reader's median run %.0f s: %s\n",
                randomScore > 0.0f ? readerScore / randomScore : 0.0f, readerSeconds,
                skillPays ? "skill pays" : "skill does not pay enough");
    return skillPays ? 0 : 1;
}
