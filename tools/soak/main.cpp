// quillby_soak: the seeded monkey and the kill test, run against a build of the game.
//   quillby_soak monkey --game PATH [--seeds FIRST:COUNT] [--commands N] [--jobs N] [--work DIR]
//   quillby_soak kill --game PATH [--seed N] [--kills N] [--session N] [--work DIR]
//   quillby_soak window --game PATH [--seeds FIRST:COUNT] [--kills N] [--work DIR]   (needs DISPLAY)
//   quillby_soak sum TALLY...    adds up the tallies that --tally FILE wrote
// Prints a summary table and exits 1 when anything failed.
#include <atomic>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "KillTest.h"
#include "MonkeyRun.h"
#include "SaveCatalogue.h"
#include "SaveInvariants.h"
#include "SoakTally.h"
#include "WindowMonkey.h"
#include "platform/ContentFile.h"

namespace {

using namespace qb::soak;

// The defaults hold for whatever the command line leaves out. Not every mode reads every field:
// jobs, commands and keepScripts matter to monkey alone, and kill takes firstSeed without the seed
// count.
struct Options {
    std::string mode;
    std::filesystem::path game;
    std::filesystem::path work = std::filesystem::temp_directory_path() / "quillby-soak";
    std::uint64_t firstSeed = 1;
    long seeds = 4;
    long commands = 300;
    long kills = 20;
    int jobs = 1;
    bool keepScripts = false;
    int longestSession = 160;
    std::filesystem::path tally;
    std::vector<std::filesystem::path> tallies;  // for sum
};

const char* kUsage =
    "usage: quillby_soak monkey|kill|window --game PATH [--seeds FIRST:COUNT] [--seed N] [--commands N]\n"
    "                    [--kills N] [--session N] [--jobs N] [--work DIR] [--keep-scripts] [--tally FILE]\n"
    "       quillby_soak sum TALLY...\n";

template <class Number>
bool ParseWhole(const std::string& text, Number& value) {
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12x". Empty text fails through ec, as does a number too large for the type.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::optional<Options> Parse(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Options options;
    options.mode = argv[1];
    // Everything after the mode is a tally path here, so no option is recognised and no game is
    // required.
    if (options.mode == "sum") {
        options.tallies.assign(argv + 2, argv + argc);
        return options;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // The one option without a value has to be handled before the next argument is consumed as
        // one.
        if (arg == "--keep-scripts") {
            options.keepScripts = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        bool ok = true;
        if (arg == "--game") {
            options.game = value;
        } else if (arg == "--tally") {
            options.tally = value;
        } else if (arg == "--work") {
            options.work = value;
        } else if (arg == "--seeds") {
            const auto colon = value.find(':');
            // "5:3" sets firstSeed to 5 and seeds to 3, which runs seeds 5, 6 and 7. A missing
            // colon or an empty half is refused.
            ok = colon != std::string::npos && ParseWhole(value.substr(0, colon), options.firstSeed) &&
                 ParseWhole(value.substr(colon + 1), options.seeds);
        } else if (arg == "--seed") {
            ok = ParseWhole(value, options.firstSeed);
        } else if (arg == "--commands") {
            ok = ParseWhole(value, options.commands);
        } else if (arg == "--kills") {
            ok = ParseWhole(value, options.kills);
        } else if (arg == "--session") {
            ok = ParseWhole(value, options.longestSession) && options.longestSession > 0;
        } else if (arg == "--jobs") {
            // With zero jobs RunSeeds would start no thread and return a tally in which no seed
            // had run.
            ok = ParseWhole(value, options.jobs) && options.jobs > 0;
        } else {
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    if (options.game.empty()) return std::nullopt;
    return options;
}

// Runs the seeds on `jobs` threads, each driving its own copy of the game.
template <class RunSeed>
SoakTally RunSeeds(const Options& options, RunSeed runSeed) {
    SoakTally total;
    std::mutex totalMutex;
    std::atomic<long> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < options.jobs; ++j) {
        workers.emplace_back([&] {
            // The shared counter hands each index to one thread, so a thread that finishes a short
            // seed simply takes the next. With more jobs than seeds, the surplus threads find the
            // counter past the end and stop.
            for (long i = next++; i < options.seeds; i = next++) {
                SoakTally tally = runSeed(options.firstSeed + static_cast<std::uint64_t>(i));
                // The lock is taken only after the seed has run, so the games run side by side. It
                // covers both the printing and the total, which keeps one seed's failures together
                // in the output.
                std::lock_guard lock(totalMutex);
                for (const std::string& failure : tally.failures)
                    std::cout << "FAILED " << failure << "\n" << std::flush;
                total.Add(tally);
            }
        });
    }
    // The threads use this function's locals by reference, so all must have ended before it
    // returns.
    for (std::thread& worker : workers) worker.join();
    return total;
}

// Returns the process's exit code: 0 when the combined tally passed, else 1. An unreadable file
// becomes a failure in the total and the remaining files are still added.
int SumTallies(const std::vector<std::filesystem::path>& files) {
    SoakTally total;
    for (const auto& file : files) {
        std::ifstream in(file);
        if (!in) {
            // A part that ended without its tally (its own crash) failed, whatever the others found.
            total.failures.push_back(file.string() + " is missing: its part of the soak did not finish");
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        total.Add(SoakTally::FromJson(text.str()));
    }
    total.Print(std::cout, "Soak summary");
    return total.Passed() ? 0 : 1;
}

}  // namespace

// Exits with 0 when the run passed, 1 when it failed, and 2 when it could not be carried out
// because of bad usage or a content error.
int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    // Summing needs neither the work folder nor the game's content, so it is done before both are
    // touched.
    if (options->mode == "sum") return SumTallies(options->tallies);
    std::filesystem::create_directories(options->work);
    try {
        const SaveCatalogue catalogue = SaveCatalogue::Load(QB_CONTENT_DIR);
        const SaveInvariants rules(catalogue);
        SoakTally tally;
        std::string title;
        if (options->mode == "monkey") {
            // With several jobs this lambda runs on many threads at once; they share the catalogue
            // and the rules, both const, while the seed differs for each call.
            tally = RunSeeds(*options, [&](std::uint64_t seed) {
                return RunMonkeySeed(
                    {options->game, options->work, seed, options->commands, options->keepScripts}, catalogue,
                    rules);
            });
            // The range is inclusive, hence the minus one: first seed 1 with 4 seeds reads "1 to
            // 4".
            title = "Monkey, seeds " + std::to_string(options->firstSeed) + " to " +
                    std::to_string(options->firstSeed + options->seeds - 1);
        } else if (options->mode == "kill") {
            tally = RunKillTest(
                {options->game, options->work, options->firstSeed, options->kills, options->longestSession},
                catalogue);
            title = "Kill test, seed " + std::to_string(options->firstSeed);
        } else if (options->mode == "window") {
            tally = RunWindowMonkey(
                {options->game, options->work, options->firstSeed, options->seeds, options->kills}, catalogue,
                rules);
            title = "Window build with real clicks, seeds " + std::to_string(options->firstSeed) + " to " +
                    std::to_string(options->firstSeed + options->seeds - 1);
        } else {
            // Parse accepts any word as the mode, so an unknown one is only turned away here.
            std::cerr << kUsage;
            return 2;
        }
        // The monkey's failures were printed as they came.
        if (options->mode != "monkey") {
            for (const std::string& failure : tally.failures) std::cout << "FAILED " << failure << "\n";
        }
        tally.Print(std::cout, title);
        // Written before the exit code is chosen, so a failed run leaves its tally for sum too.
        // The temporary stream closes the file at the end of the statement.
        if (!options->tally.empty()) std::ofstream(options->tally) << tally.ToJson();
        return tally.Passed() ? 0 : 1;
    } catch (const qb::ContentError& error) {
        std::cerr << "quillby_soak: " << error.what() << "\n";
        return 2;
    }
}
