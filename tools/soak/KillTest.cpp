/*
 * Runs a series of kills in chapters, each made of one recorded session and a few replays of it on
 * the real save. The recording carries everything a replay needs: the commands with the answers to
 * expect, the history the killed file is checked against, and the time spans from which the moment
 * of the kill is drawn. Replays correct those spans as they measure them, so later kills are aimed
 * better. Problems and counts gather per kill, and Close moves them into the total before the next
 * one.
 */
#include "KillTest.h"

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "DriverSession.h"
#include "SessionPlayer.h"
#include "StoreFile.h"

namespace qb::soak {
namespace {

using Clock = ChildProcess::Clock;
using nlohmann::json;

constexpr int kShortestSession = 4;
// One kill in this many lands while the game is still starting.
constexpr int kStartUpKillOdds = 4;

// A session played once with every commit of its store noted, to be replayed blind.
struct Recording {
    WriteHistory history;  ///< from the file as a fresh launch reads it
    std::vector<PlayedStep> steps;
    Clock::duration startUp{};  ///< until the first command's answer
    Clock::duration length{};   ///< the whole session, blind, as far as known
    std::string script;
};

// Definition and catalogue are held by reference and must outlive the object. The seeded generator
// draws the session lengths and kill moments, but how far a replay gets by its moment still
// depends on the machine's speed.
class KillRounds {
public:
    KillRounds(const KillTestDef& def, const SaveCatalogue& catalogue)
        : def_(def),
          catalogue_(catalogue),
          random_(def.seed),
          save_(File(".db")),
          chapterStart_(File("-chapter.db")),
          errors_(File(".err")) {}

    SoakTally Run() {
        // Every run begins without a save, so nothing from an earlier run with the same seed and
        // work folder leaks in.
        RemoveStoreFile(save_);
        std::filesystem::remove(errors_);
        // The loop has no step of its own: the Close calls below advance the number. Each pass
        // uses up at least one, so the loop ends.
        for (long kill = 0; kill < def_.kills;) {
            // Each chapter records a session on the save as the last kill left it, then kills a few blind
            // replays of it, each from that same start.
            CopyStoreFile(save_, chapterStart_);
            round_ = {};
            // The number of the chapter's first kill goes into the seed: seed 2 at kill 3 gives 2
            // * 1000003 + 3 = 2000009. Recording and replays share this value, as their answers
            // are compared.
            const std::uint64_t seed = def_.seed * 1000003 + static_cast<std::uint64_t>(kill);
            std::optional<Recording> recording = Record(seed);
            if (!recording) {
                total_.kills += 1;
                Close(kill++, "");
                continue;
            }
            // With 20 kills and every recording good, six chapters take three each and the seventh
            // takes numbers 18 and 19.
            for (int k = 0; k < kKillsPerSession && kill < def_.kills; ++k) {
                // Undoes the previous kill and the launch after it. After the chapter's last kill
                // nothing is restored, so the next chapter goes on from that state.
                CopyStoreFile(chapterStart_, save_);
                KillReplay(seed, *recording);
                StartsAfterKill(seed);
                Close(kill++, recording->script);
            }
        }
        return total_;
    }

private:
    static constexpr int kKillsPerSession = 3;

    // The seed in the name lets runs with different seeds share a work folder: seed 7 with ".db"
    // gives "kill-7.db".
    std::filesystem::path File(const std::string& suffix) const {
        return def_.work / ("kill-" + std::to_string(def_.seed) + suffix);
    }

    // The second argument picks the counter to raise, such as &SoakTally::crashes. The text waits
    // in problems_ until Close writes it out.
    void Fail(std::string problem, long SoakTally::*count) {
        ++(round_.*count);
        problems_.push_back(std::move(problem));
    }

    std::optional<Recording> Record(std::uint64_t seed) {
        const std::filesystem::path copy = File("-recording.db");
        std::string problem, error;
        Snapshot beforeLaunch;
        // Without a save, or with one that cannot be read, the history starts from an empty
        // snapshot. An unreadable save is noted as a failure, but the recording still goes on.
        if (std::filesystem::exists(save_)) {
            CopyStoreFile(save_, copy);
            if (const auto store = ReadStoreFile(copy, problem))
                beforeLaunch = SnapshotOf(*store);
            else
                Fail("before the round: " + problem, &SoakTally::valuesLost);
        }
        Recording recording{.history = WriteHistory(std::move(beforeLaunch))};
        // Copied a second time so that the session starts from the save's own bytes, whatever
        // reading did to the first copy.
        CopyStoreFile(save_, copy);
        auto session = DriverSession::Start(
            {.game = def_.game, .save = copy, .seed = seed, .errorFile = errors_, .journalWrites = true},
            error);
        if (!session) {
            Fail(error, &SoakTally::crashes);
            return std::nullopt;
        }
        SessionPlayer player(seed, catalogue_);
        // The inner max keeps the range valid: a longest session of 2 would give 4 to 2, and
        // becomes 4 to 4.
        const int length = std::uniform_int_distribution<int>(
            kShortestSession, std::max(kShortestSession, def_.longestSession))(random_);
        const auto started = Clock::now();
        auto steps = player.Play(*session, length, recording.history, problem);
        recording.length = Clock::now() - started;
        // Counted before the checks below, so a session that fails still adds its frames and
        // commands.
        round_.frames += session->frames();
        round_.commands += session->commands();
        recording.script = session->Script();
        if (!steps || steps->empty()) {
            Fail("the scripted session failed: " + (steps ? "it played nothing" : problem),
                 &SoakTally::crashes);
            return std::nullopt;
        }
        if (auto quit = session->Finish()) {
            Fail("the scripted session: " + *quit, &SoakTally::crashes);
            return std::nullopt;
        }
        recording.steps = std::move(*steps);
        recording.startUp = recording.length;  // measured on the first blind replay
        return recording;
    }

    void KillReplay(std::uint64_t seed, Recording& recording) {
        // One kill in four draws its moment from the start-up span, the others from the whole
        // length. Until a replay has timed its first answer both spans are equal, so an early
        // start-up kill can land anywhere in the session.
        const bool duringStartUp = std::uniform_int_distribution<int>(1, kStartUpKillOdds)(random_) == 1;
        const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
            duringStartUp ? recording.startUp : recording.length);
        // The clock starts before the launch, so the moment can pass while the game is being
        // started. The loop is then skipped and the kill comes after 0 answers.
        const auto started = Clock::now();
        const auto killAt = started + std::chrono::microseconds(
                                          std::uniform_int_distribution<long>(0, span.count())(random_));
        std::string error, problem;
        auto replay = DriverSession::Start({def_.game, save_, seed, errors_}, error);
        if (!replay) {
            Fail(error, &SoakTally::crashes);
            return;
        }
        const auto& steps = recording.steps;
        std::size_t answered = 0;  // commands whose answers arrived before the kill
        // One command at most is outstanding, which is what lets an answer be matched with
        // steps[answered].
        bool inFlight = false;
        while (Clock::now() < killAt) {
            if (!inFlight) {
                if (answered == steps.size()) {
                    // The replay finished before its kill, so its true length replaces the
                    // estimate for later kills. The game then sits idle until the moment comes.
                    recording.length = Clock::now() - started;
                    std::this_thread::sleep_until(killAt);
                    break;
                }
                replay->Send(steps[answered].command);
                inFlight = true;
            }
            nlohmann::json answer;
            const auto read = replay->Receive(answer, killAt);
            // The wait ends at the moment of the kill, so a timeout here is the normal case of a
            // kill with a command in flight, not a hang.
            if (read == ChildProcess::Read::TimedOut) break;
            if (read == ChildProcess::Read::Closed) {
                Fail("the game ended by itself during the replay", &SoakTally::crashes);
                break;
            }
            inFlight = false;
            if (answered == 0) recording.startUp = Clock::now() - started;
            // After a different answer the recorded commits no longer describe what this game
            // wrote, so the method returns without checking the file against them.
            if (answer != steps[answered].answer) {
                Fail("the replay of \"" + steps[answered].command + "\" answered " + answer.dump() +
                         " where the recording answered " + steps[answered].answer.dump(),
                     &SoakTally::divergences);
                replay->Kill();
                return;
            }
            ++answered;
        }
        // The game has to be dead before the file is read, or it could still be writing to it.
        replay->Kill();
        round_.frames += replay->frames();
        round_.commands += replay->commands();
        killedAfter_ = answered;

        if (const auto store = ReadStoreFile(save_, problem)) {
            // The count of answers sets the bound: with 5 answered, the commits of the first five
            // commands must be there, and those of the sixth may be there in part.
            if (auto mismatch = recording.history.KilledFileMismatch(SnapshotOf(*store), answered))
                Fail("value lost: " + *mismatch, &SoakTally::valuesLost);
        } else {
            Fail(problem, &SoakTally::valuesLost);
        }
    }

    // Runs after the file has been checked, because this launch works on the killed save itself
    // and may change it.
    void StartsAfterKill(std::uint64_t seed) {
        if (auto problem = LaunchOnce({def_.game, save_, seed, errors_}, round_)) {
            Fail("the game does not start after the kill: " + *problem, &SoakTally::crashes);
        }
    }

    // Adds up the round and notes its failure, with the script that was replayed.
    void Close(long kill, const std::string& script) {
        round_.kills = 1;
        // Looked for first, since a report adds a problem and a count that the steps below have to
        // include.
        if (auto report = SanitizerReport(errors_)) {
            Fail("sanitizer report in " + errors_.string() + ":\n" + *report, &SoakTally::sanitizerReports);
            // Moved aside under the kill's number, or the same report would be found again after
            // the next kill.
            std::filesystem::rename(errors_, File("-" + std::to_string(kill) + ".err"));
        }
        if (!problems_.empty()) {
            // Kill 4 of seed 7 leaves its script in "kill-7-4.qbs".
            const std::filesystem::path scriptFile = File("-" + std::to_string(kill) + ".qbs");
            std::ofstream(scriptFile)
                << script << "# killed after " << killedAfter_ << " answers of the blind replay\n";
            std::string failure = "kill " + std::to_string(kill) + " of seed " + std::to_string(def_.seed) +
                                  ", script " + scriptFile.string() + ":";
            for (const std::string& problem : problems_) failure += "\n  " + problem;
            round_.failures.push_back(std::move(failure));
        }
        total_.Add(round_);
        round_ = {};
        problems_.clear();
    }

    const KillTestDef& def_;
    const SaveCatalogue& catalogue_;
    std::mt19937_64 random_;
    std::filesystem::path save_, chapterStart_, errors_;
    SoakTally total_;
    // Counts since the last Close, which adds them to total_ and clears them.
    SoakTally round_;
    std::vector<std::string> problems_;
    std::size_t killedAfter_ = 0;
};

}  // namespace

SoakTally RunKillTest(const KillTestDef& def, const SaveCatalogue& catalogue) {
    return KillRounds(def, catalogue).Run();
}

}  // namespace qb::soak
