// The run's tuning, weighed by seeded bots: each bot plays the same seeds, one run each to its game
// over. It prints the random tapper, the best of the rhythm sweep and the reader side by side, the
// whole sweep, the reader with every pet, and where the reader is hit; then whether each goal holds.
// Usage: run_bots [SEEDS [FIRST_SEED [CAP_SECONDS]]] [--jobs N] [--skip-sweep] [--skip-pets] [--content DIR]
// Runs are shared out among N processes (each run's world is built afresh, so the figures do not
// depend on N). Exits 1 when a goal does not hold.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RunBots.h"
#include "pets/PetCatalogue.h"
#include "platform/ContentFile.h"

namespace {

using qb::bots::Bot;
using qb::bots::Outcome;

/// The scores at which the harder floor sets come in: the reader's hits are weighed below the first
/// and above the second.
constexpr float kEarlyScore = 350.0f;
constexpr float kLateScore = 900.0f;
/// A pet's median climb within this share of Quillby's.
constexpr float kPetSpread = 0.25f;

// One run to play. A job's place in the vector doubles as its identity: workers send that index
// back with each outcome, and runsOf pairs jobs[n] with outcomes[n], so the list must not be
// reordered once PlayAll has started.
struct Job {
    Bot bot;
    std::string pet;
    std::uint64_t seed;
};

// Writes one outcome as a single line of space-separated words: score, seconds, floor, coins, the
// number of hits, then a score and a cause for each hit. Deserialize reads the fields in this same
// order, so the two must change together. A cause has to be one word without spaces, since it is
// read back with >>.
std::string Serialize(const Outcome& run) {
    std::ostringstream line;
    // Nine significant digits are enough to bring any float back exactly, so figures do not shift
    // when a run passes through a pipe.
    line.precision(9);
    line << run.score << ' ' << run.seconds << ' ' << run.floor << ' ' << run.coins << ' '
         << run.hitScores.size();
    for (std::size_t n = 0; n < run.hitScores.size(); ++n)
        line << ' ' << run.hitScores[n] << ' ' << run.hitBy[n];
    return line.str();
}

// Reads what Serialize wrote, from wherever the stream stands: PlayAll has already taken the job
// index off the front of the line.
Outcome Deserialize(std::istringstream& line) {
    Outcome run;
    std::size_t hits = 0;
    line >> run.score >> run.seconds >> run.floor >> run.coins >> hits;
    // The hit count comes before the hits so that both vectors can be sized first; they stay
    // parallel, hitBy[n] naming what caused the hit at hitScores[n].
    run.hitScores.resize(hits);
    run.hitBy.resize(hits);
    for (std::size_t n = 0; n < hits; ++n) line >> run.hitScores[n] >> run.hitBy[n];
    return run;
}

/// Plays every job, shared out among `workers` child processes; the outcomes in the jobs' order.
std::vector<Outcome> PlayAll(const std::vector<Job>& jobs, float cap, const qb::ContentPaths& content,
                             int workers) {
    std::vector<Outcome> outcomes(jobs.size());
    if (workers <= 1) {
        for (std::size_t n = 0; n < jobs.size(); ++n) {
            outcomes[n] = qb::bots::PlayRun(jobs[n].bot, jobs[n].seed, cap, jobs[n].pet, content);
        }
        return outcomes;
    }
    // Output still in the buffer would be copied into every child by fork, so it is written out
    // first.
    std::fflush(stdout);
    std::vector<std::pair<pid_t, int>> children;
    for (int worker = 0; worker < workers; ++worker) {
        int ends[2];
        if (pipe(ends) != 0) {
            std::perror("run_bots: pipe");
            std::exit(2);
        }
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("run_bots: fork");
            std::exit(2);
        }
        if (pid == 0) {
            // The child only writes. It plays its whole share before sending anything, so the
            // parent gets each report in one go.
            close(ends[0]);
            std::string report;
            // Jobs are dealt out in strides: with 3 workers and 8 jobs, worker 1 plays jobs 1, 4
            // and 7. Neighbouring jobs belong to the same bot and pet, so this spreads the
            // long-lived bots over the workers. A worker beyond the last job sends an empty report
            // and still exits with 0.
            for (std::size_t n = static_cast<std::size_t>(worker); n < jobs.size(); n += workers) {
                const Outcome run = qb::bots::PlayRun(jobs[n].bot, jobs[n].seed, cap, jobs[n].pet, content);
                report += std::to_string(n) + ' ' + Serialize(run) + '\n';
            }
            // A pipe takes only as much as it has room for, so write may send part of the report;
            // the loop carries on from there. A child whose pipe is full waits here until the
            // parent comes round to reading it.
            for (std::size_t sent = 0; sent < report.size();) {
                const ssize_t wrote = write(ends[1], report.data() + sent, report.size() - sent);
                if (wrote <= 0) _exit(2);
                sent += static_cast<std::size_t>(wrote);
            }
            // _exit ends the child without running the exit handlers or flushing the stdio buffers
            // it inherited from the parent.
            _exit(0);
        }
        // The parent must drop its copy of the write end, or read would never see the end of this
        // child's report. Doing it before the next fork also keeps later children from inheriting
        // it.
        close(ends[1]);
        children.emplace_back(pid, ends[0]);
    }
    std::size_t received = 0;
    for (const auto& [pid, from] : children) {
        std::string report;
        char buffer[65536];
        // Read to the end before waitpid: a child with more to send than the pipe holds cannot
        // exit until someone empties it, so waiting first could block both sides for good.
        for (ssize_t got; (got = read(from, buffer, sizeof buffer)) > 0;) report.append(buffer, buffer + got);
        close(from);
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal counts as failed too, not only one that exits with a code
        // other than 0.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "run_bots: a worker failed\n");
            std::exit(2);
        }
        std::istringstream lines(report);
        for (std::string text; std::getline(lines, text);) {
            std::istringstream line(text);
            std::size_t n = 0;
            line >> n;
            // The index puts the outcome back in its job's place, whichever worker played it; at()
            // throws on an index outside the list.
            outcomes.at(n) = Deserialize(line);
            ++received;
        }
    }
    // A job without a line would leave a default Outcome behind and pull the medians off
    // unnoticed, so the count has to match exactly.
    if (received != jobs.size()) {
        std::fprintf(stderr, "run_bots: %zu of %zu runs came back\n", received, jobs.size());
        std::exit(2);
    }
    return outcomes;
}

// Takes a copy because it sorts. An even count gives the mean of the middle two, so 1, 2, 3 and 10
// give 2.5; no values give 0.
float Median(std::vector<float> values) {
    if (values.empty()) return 0.0f;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : 0.5f * (values[middle - 1] + values[middle]);
}

/// One bot's runs over the seeds, summed up.
struct Summary {
    float score = 0.0f, seconds = 0.0f, floor = 0.0f;
    // The first is a median over the runs; the second pools all coins and all seconds, so long
    // runs weigh more. 30 coins in 60 s and 10 in 20 s make 40 coins in 80 s, or 30 a minute.
    float coinsPerRun = 0.0f, coinsPerMinute = 0.0f;
    /// Hits per 100 points of score climbed in each band: below kEarlyScore, up to kLateScore, above it.
    float hitRate[3] = {};
    /// Hits per 100 points in each band, and over the whole climb (the last), by what took them.
    std::map<std::string, float> hitRateBy[4];

    explicit Summary(const std::vector<Outcome>& runs) {
        std::vector<float> scores, times, floors, coins;
        float totalCoins = 0.0f, totalSeconds = 0.0f;
        // Band n runs from bands[n] up to but not including bands[n + 1]; 1e9 stands in for no
        // upper limit.
        const float bands[4] = {0.0f, kEarlyScore, kLateScore, 1e9f};
        float hits[3] = {}, climbed[4] = {};
        for (const Outcome& run : runs) {
            scores.push_back(run.score);
            times.push_back(run.seconds);
            floors.push_back(static_cast<float>(run.floor));
            coins.push_back(static_cast<float>(run.coins));
            totalCoins += static_cast<float>(run.coins);
            totalSeconds += run.seconds;
            for (int band = 0; band < 3; ++band) {
                // The part of this run's climb that lies in the band, 0 if it never got there. A
                // score of 1000 adds 350, 550 and 100 to the three bands; a score of 500 adds 350,
                // 150 and 0.
                climbed[band] += std::max(0.0f, std::min(run.score, bands[band + 1]) - bands[band]);
                for (float hit : run.hitScores) hits[band] += hit >= bands[band] && hit < bands[band + 1];
            }
            for (std::size_t n = 0; n < run.hitBy.size(); ++n) {
                const int band = run.hitScores[n] < kEarlyScore ? 0 : run.hitScores[n] < kLateScore ? 1 : 2;
                // hitRateBy holds plain counts during this loop, each starting at 0 when its cause
                // first turns up; they become rates only once all runs are in.
                ++hitRateBy[band][run.hitBy[n]];
                ++hitRateBy[3][run.hitBy[n]];
            }
            climbed[3] += run.score;
        }
        score = Median(scores);
        seconds = Median(times);
        floor = Median(floors);
        coinsPerRun = Median(coins);
        coinsPerMinute = totalSeconds > 0.0f ? 60.0f * totalCoins / totalSeconds : 0.0f;
        for (int band = 0; band < 3; ++band)
            hitRate[band] = climbed[band] > 0.0f ? 100.0f * hits[band] / climbed[band] : 0.0f;
        // Turns the counts into rates, each band over its own climb and the last entry over the
        // sum of all scores. 6 hits over 1200 points climbed become 0.5 per 100; a band nobody
        // climbed into gives 0.
        for (int band = 0; band < 4; ++band) {
            for (auto& [cause, rate] : hitRateBy[band])
                rate = climbed[band] > 0.0f ? 100.0f * rate / climbed[band] : 0.0f;
        }
    }
};

void PrintRow(const std::string& name, const Summary& s) {
    std::printf("| %s | %.0f | %.0f s | %.0f | %.0f | %.0f |\n", name.c_str(), s.score, s.seconds, s.floor,
                s.coinsPerRun, s.coinsPerMinute);
}

// Prints the goal's row at once and hands the verdict back, so main can reuse one text buffer for
// every goal.
bool Goal(const char* what, bool holds) {
    std::printf("| %s | %s |\n", what, holds ? "yes" : "**no**");
    return holds;
}

}  // namespace

// Exits with 0 when all goals checked hold, 1 when one does not, and 2 when the catalogue cannot
// be loaded or the workers fail.
int main(int argc, char** argv) {
    std::vector<const char*> numbers;
    int workers = 1;
    qb::ContentPaths content{QB_CONTENT_DIR};
    bool sweep = true, pets = true;
    for (int n = 1; n < argc; ++n) {
        if (!std::strcmp(argv[n], "--jobs") && n + 1 < argc) {
            workers = std::max(1, std::atoi(argv[++n]));
        } else if (!std::strcmp(argv[n], "--skip-sweep")) {
            sweep = false;
        } else if (!std::strcmp(argv[n], "--skip-pets")) {
            pets = false;
        } else if (!std::strcmp(argv[n], "--content") && n + 1 < argc) {
            content.root = argv[++n];
        } else {
            numbers.push_back(argv[n]);
        }
    }
    const int seeds = numbers.size() > 0 ? std::atoi(numbers[0]) : 100;
    const std::uint64_t firstSeed = numbers.size() > 1 ? std::strtoull(numbers[1], nullptr, 10) : 1;
    const float cap = numbers.size() > 2 ? static_cast<float>(std::atof(numbers[2])) : 300.0f;

    std::string error;
    const auto catalogue = qb::PetCatalogue::Load(content, error);
    if (!catalogue) {
        std::fprintf(stderr, "run_bots: %s\n", error.c_str());
        return 2;
    }
    const std::string firstPet = "Quillby";
    std::vector<Bot> bots = {qb::bots::kRandomTapper, qb::bots::kReader};
    // Without the sweep this list is empty, which leaves best and longest null further down; code
    // that uses them has to check.
    const std::vector<Bot> rhythms = sweep ? qb::bots::RhythmSweep() : std::vector<Bot>{};
    bots.insert(bots.end(), rhythms.begin(), rhythms.end());
    std::vector<std::string> petIds;
    for (const qb::PetKind& kind : catalogue->kinds()) {
        if (pets || kind.id == firstPet) petIds.push_back(kind.id);
    }

    std::vector<Job> jobs;
    for (const Bot& bot : bots) {
        for (const std::string& pet : petIds) {
            // Only the reader plays every pet; the tappers play the first pet alone, which keeps
            // the number of runs down.
            if (pet != firstPet && bot.style != qb::bots::Style::Reader) continue;
            for (int n = 0; n < seeds; ++n)
                jobs.push_back({bot, pet, firstSeed + static_cast<std::uint64_t>(n)});
        }
    }
    const std::vector<Outcome> outcomes = PlayAll(jobs, cap, content, workers);
    // Gathers one bot's runs with one pet by scanning all jobs. Style, period and gap together
    // identify a bot, so two bots alike in all three would be summed up as one.
    auto runsOf = [&](const Bot& bot, const std::string& pet) {
        std::vector<Outcome> runs;
        for (std::size_t n = 0; n < jobs.size(); ++n) {
            const Bot& b = jobs[n].bot;
            if (b.style == bot.style && b.periodFrames == bot.periodFrames && b.gapFrames == bot.gapFrames &&
                jobs[n].pet == pet)
                runs.push_back(outcomes[n]);
        }
        return Summary(runs);
    };

    const Summary random = runsOf(qb::bots::kRandomTapper, firstPet);
    const Summary reader = runsOf(qb::bots::kReader, firstPet);
    std::map<std::pair<int, int>, Summary> sweepResults;
    // Both point into rhythms, which is const and outlives them.
    const Bot* best = nullptr;
    const Bot* longest = nullptr;
    for (const Bot& rhythm : rhythms) {
        const Summary& s =
            sweepResults.emplace(std::pair{rhythm.periodFrames, rhythm.gapFrames}, runsOf(rhythm, firstPet))
                .first->second;
        // The rhythm was entered in sweepResults just above, so at() finds whichever one leads. On
        // a tie the earlier rhythm stays.
        if (!best || s.score > sweepResults.at({best->periodFrames, best->gapFrames}).score) best = &rhythm;
        if (!longest || s.seconds > sweepResults.at({longest->periodFrames, longest->gapFrames}).seconds)
            longest = &rhythm;
    }
    auto resultOf = [&](const Bot* bot) -> const Summary& {
        return sweepResults.at({bot->periodFrames, bot->gapFrames});
    };

    std::printf("Seeds %llu to %llu, %s\n\n", static_cast<unsigned long long>(firstSeed),
                static_cast<unsigned long long>(firstSeed + seeds - 1), firstPet.c_str());
    std::printf("| bot | median score | median run | median floor | coins a run | coins a minute |\n");
    std::printf("|---|---|---|---|---|---|\n");
    PrintRow(qb::bots::kRandomTapper.Name(), random);
    if (best) PrintRow("best " + best->Name(), resultOf(best));
    if (longest && longest != best) PrintRow("longest-lasting " + longest->Name(), resultOf(longest));
    PrintRow(qb::bots::kReader.Name(), reader);

    if (sweep) {
        std::printf(
            "\nThe rhythm sweep: median score (median run) of a tapper at each period, single taps or two "
            "taps the gap apart\n\n| period | single |");
        for (int gap = qb::bots::kShortestGap; gap <= qb::bots::kLongestGap; ++gap)
            std::printf(" %.2f s |", Bot::Seconds(gap));
        std::printf("\n|---|---|");
        for (int gap = qb::bots::kShortestGap; gap <= qb::bots::kLongestGap; ++gap) std::printf("---|");
        std::printf("\n");
        for (int period = qb::bots::kShortestPeriod; period <= qb::bots::kLongestPeriod; ++period) {
            std::printf("| %.2f s |", Bot::Seconds(period));
            // Gap 0 is the single-tap column; from there the loop jumps to the shortest gap and
            // then goes up by one, matching the header's columns.
            for (int gap = 0; gap <= qb::bots::kLongestGap; gap = gap ? gap + 1 : qb::bots::kShortestGap) {
                // The sweep need not hold every pair of period and gap; a pair it left out prints
                // as a dash.
                const auto found = sweepResults.find({period, gap});
                if (found == sweepResults.end()) {
                    std::printf(" - |");
                } else {
                    std::printf(" %.0f (%.0f s) |", found->second.score, found->second.seconds);
                }
            }
            std::printf("\n");
        }
    }

    bool petsHold = true;
    if (pets) {
        std::printf(
            "\nThe reader with each pet\n\n| pet | price | median score | against %s | median run | coins a "
            "run | coins a minute |\n|---|---|---|---|---|---|---|\n",
            firstPet.c_str());
        std::vector<std::pair<std::int32_t, float>> byPrice;
        for (const qb::PetKind& kind : catalogue->kinds()) {
            const Summary s = runsOf(qb::bots::kReader, kind.id);
            // 1 means level with the first pet: a share of 1.1 prints as +10 %, and the goal
            // accepts 0.75 to 1.25.
            const float share = reader.score > 0.0f ? s.score / reader.score : 0.0f;
            std::printf("| %s | %d | %.0f | %+.0f %% | %.0f s | %.0f | %.0f |\n", kind.id.c_str(), kind.price,
                        s.score, 100.0f * (share - 1.0f), s.seconds, s.coinsPerRun, s.coinsPerMinute);
            petsHold = petsHold && std::abs(share - 1.0f) <= kPetSpread;
            byPrice.emplace_back(kind.price, share);
        }
        // Sorting through reverse iterators puts the dearest first; among equal prices the higher
        // share comes first.
        std::sort(byPrice.rbegin(), byPrice.rend());
        for (std::size_t n = 0; n < std::min<std::size_t>(2, byPrice.size()); ++n)
            petsHold = petsHold && byPrice[n].second >= 1.0f;
    }

    std::printf(
        "\nWhat took the hit points: hits per 100 points of score, the reader's in each band\n\n"
        "| what | reader below %.0f | reader %.0f to %.0f | reader above %.0f | best rhythm tapper |\n"
        "|---|---|---|---|---|\n",
        kEarlyScore, kEarlyScore, kLateScore, kLateScore);
    std::map<std::string, float> causes = reader.hitRateBy[3];
    // Adds the causes only the tapper met. Just the keys of this map matter: the rates are looked
    // up again for each column.
    if (best) causes.insert(resultOf(best).hitRateBy[3].begin(), resultOf(best).hitRateBy[3].end());
    auto rateOf = [](const std::map<std::string, float>& rates, const std::string& cause) {
        const auto found = rates.find(cause);
        return found == rates.end() ? 0.0f : found->second;
    };
    for (const auto& [cause, unused] : causes) {
        std::printf("| %s | %.2f | %.2f | %.2f | %.2f |\n", cause.c_str(), rateOf(reader.hitRateBy[0], cause),
                    rateOf(reader.hitRateBy[1], cause), rateOf(reader.hitRateBy[2], cause),
                    best ? rateOf(resultOf(best).hitRateBy[3], cause) : 0.0f);
    }

    const float early = reader.hitRate[0], late = reader.hitRate[2];
    std::printf("\nThe reader's hits per 100 points: below %.0f %.2f, %.0f to %.0f %.2f, above %.0f %.2f\n",
                kEarlyScore, early, kEarlyScore, kLateScore, reader.hitRate[1], kLateScore, late);

    std::printf("\n| goal | holds |\n|---|---|\n");
    bool holds = true;
    const float bestScore = best ? resultOf(best).score : 0.0f;
    char text[160];
    std::snprintf(text, sizeof text, "reader's median score at least 2x the best rhythm tapper's (%.2fx)",
                  bestScore > 0.0f ? reader.score / bestScore : 0.0f);
    // &= rather than && so that Goal still runs, and prints its row, after an earlier goal has
    // failed. With the sweep skipped there is no tapper to compare with and the goal counts as
    // held.
    holds &= Goal(text, !best || reader.score >= 2.0f * bestScore);
    std::snprintf(text, sizeof text, "reader's median score at least 3x the random tapper's (%.2fx)",
                  random.score > 0.0f ? reader.score / random.score : 0.0f);
    holds &= Goal(text, reader.score >= 3.0f * random.score);
    std::snprintf(text, sizeof text, "reader's median run at least 60 s (%.0f s)", reader.seconds);
    holds &= Goal(text, reader.seconds >= 60.0f);
    if (longest) {
        std::snprintf(text, sizeof text, "no rhythm tapper's median run above 40 s (longest %.0f s)",
                      resultOf(longest).seconds);
        holds &= Goal(text, resultOf(longest).seconds <= 40.0f);
    }
    if (pets) {
        holds &= Goal("every pet's median score within 25 % of Quillby's, the dearest two at or above it",
                      petsHold);
    }
    std::snprintf(text, sizeof text,
                  "reader's hits per 100 points above %.0f at most 1.5x its rate below %.0f (%.2fx)",
                  kLateScore, kEarlyScore, early > 0.0f ? late / early : 0.0f);
    // Compared by multiplying, so a zero early rate needs no division: 0.40 early allows up to
    // 0.60 late.
    holds &= Goal(text, late <= 1.5f * early);
    return holds ? 0 : 1;
}
