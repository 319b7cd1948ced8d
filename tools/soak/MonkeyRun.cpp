/*
 * Plays one seeded random session against the game process, then judges what it left on disk.
 * RunMonkeySeed clears the seed's old save, starts a DriverSession and feeds it commands from a
 * Monkey, which sees each answer before it picks the next command. Once the session is over, the
 * save is read back and held against the save rules, with the monkey's own writes at hand, and the
 * game is launched again after another strike. Problems gather in one list, which becomes a single
 * failure text in the returned tally.
 */
#include "MonkeyRun.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <span>
#include <sstream>

#include "DriverSession.h"
#include "FileAttack.h"
#include "Monkey.h"
#include "ShallowJson.h"
#include "StoreFile.h"
#include "platform/standin/StandinServices.h"

namespace qb::soak {
namespace {

// One relaunch in this many is preceded by damage to a file beside the save.
constexpr int kStrikeOdds = 2;
// Mixed into the seed by XOR, so the strikes follow a different random sequence than a generator
// started from the plain seed.
constexpr std::uint64_t kAttackSeed = 0xA77AC4ull;

// After its commands a seed relaunches, so the last session's start-up and quitting are judged too.
const char* const kEnding[] = {"relaunch", "frames 2"};

// Seed 7 with ".db" gives "monkey-7.db", so a later run of the same seed meets its own old files.
std::string Name(std::uint64_t seed, const char* extension) {
    return "monkey-" + std::to_string(seed) + extension;
}

/// The stand-in store's ledger beside the save, when it is a file that reads as a JSON object.
nlohmann::json ReadLedger(const std::filesystem::path& save) {
    const std::filesystem::path ledger = StandinServices::FileBeside(save, "purchases");
    std::error_code ignored;
    // symlink_status does not follow links, so a link in the ledger's place counts as no ledger,
    // as a missing file does.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(ledger, ignored))) return {};
    std::ifstream in(ledger);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json document = ParseShallowJson(text.str());
    // For a null document CheckPaidPacks judges nothing.
    return document.is_object() ? document : nlohmann::json();
}

std::chrono::sys_days Today() {
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
}

// Plays the commands on a fresh process; the problem that stopped it, if any.
std::optional<std::string> Play(DriverSession& session, std::span<const char* const> commands) {
    for (const char* command : commands) {
        std::string problem;
        if (!session.Run(command, problem)) return problem;
    }
    return session.Finish();
}

}  // namespace

SoakTally RunMonkeySeed(const MonkeyRunDef& def, const SaveCatalogue& catalogue,
                        const SaveInvariants& rules) {
    SoakTally tally;
    tally.seeds = 1;
    const std::filesystem::path save = def.work / Name(def.seed, ".db");
    const std::filesystem::path errors = def.work / Name(def.seed, ".err");
    const std::filesystem::path scriptFile = def.work / Name(def.seed, ".qbs");
    // An old save would spoil the fresh start, and old diagnostics would be reported as this
    // run's.
    RemoveStoreFile(save);
    std::filesystem::remove(errors);

    std::vector<std::string> problems;
    // A null `count` lists the problem without counting it; a list that is not empty makes the
    // seed a failure.
    const auto fail = [&](std::string problem, long* count) {
        if (count) ++*count;
        problems.push_back(std::move(problem));
    };

    std::string error;
    auto session = DriverSession::Start({def.game, save, def.seed, errors}, error);
    if (!session) {
        tally.crashes = 1;
        tally.failures.push_back("seed " + std::to_string(def.seed) + ": " + error);
        return tally;
    }
    Monkey monkey(def.seed, catalogue, Today(), (def.work / Name(def.seed, ".png")).string());
    FileAttack attack(save);
    std::mt19937_64 attackRandom(def.seed ^ kAttackSeed);
    // Before a relaunch, now and then, a file beside the save is damaged.
    const auto mayStrike = [&] {
        if (std::uniform_int_distribution<int>(1, kStrikeOdds)(attackRandom) == 1)
            session->Note("attack: " + attack.Strike(attackRandom));
    };
    bool ran = true;
    for (long i = 0; i < def.commands && ran; ++i) {
        const std::string command = monkey.Next();
        // The strike comes before the command goes out, so the relaunched game meets the damaged
        // file.
        if (command == "relaunch") mayStrike();
        std::string problem;
        const auto answer = session->Run(command, problem);
        if (!answer) {
            // The wording picks the counter: a problem that starts with "the driver refused" is a
            // refusal, anything else a crash.
            fail(problem, problem.starts_with("the driver refused") ? &tally.refusals : &tally.crashes);
            ran = false;
            break;
        }
        monkey.Observe(command, *answer);
    }
    if (ran) {
        mayStrike();
        if (auto problem = Play(*session, kEnding)) fail(*problem, &tally.crashes);
    } else {
        session->Kill();
    }
    tally.commands += session->commands();
    tally.frames += session->frames();
    // Copied out before the reset destroys the session; the save is read only after that.
    const std::string script = session->Script();
    session.reset();

    if (ran) {
        std::string problem;
        if (const auto store = ReadStoreFile(save, problem)) {
            for (std::string& broken : rules.Check(*store, monkey.writes()))
                fail("save rule: " + broken, &tally.brokenInvariants);
            for (std::string& broken : rules.CheckPaidPacks(*store, ReadLedger(save), monkey.writes()))
                fail("save rule: " + broken, &tally.brokenInvariants);
        } else {
            fail(problem, &tally.brokenInvariants);
        }
        // The game still starts on the save the seed left, and on a file beside it damaged once more.
        const std::string strike = attack.Strike(attackRandom);
        // This comes after the rules are checked, because the strike and the launch may change the
        // files they read.
        if (auto problem = LaunchOnce({def.game, save, def.seed, errors}, tally)) {
            fail("a fresh launch on the save after " + strike + ": " + *problem, &tally.crashes);
        }
        if (const std::string changed = attack.LinkTargetsChanged(); !changed.empty())
            fail(changed, &tally.brokenInvariants);
    }
    // Stands outside the branch above, so a seed that stopped early has its diagnostics read too.
    if (auto report = SanitizerReport(errors))
        fail("sanitizer report in " + errors.string() + ":\n" + *report, &tally.sanitizerReports);

    if (def.keepScript || !problems.empty()) std::ofstream(scriptFile) << script;
    if (!problems.empty()) {
        std::string failure =
            "monkey seed " + std::to_string(def.seed) + ", script " + scriptFile.string() + ":";
        for (const std::string& problem : problems) failure += "\n  " + problem;
        failure += "\n--- script ---\n" + script + "--- end of script ---";
        tally.failures.push_back(std::move(failure));
    }
    return tally;
}

}  // namespace qb::soak
