/*
 * Runs the game in a window once per seed, sends it random mouse and key input through xdotool and
 * judges the save it leaves. RunWindowMonkey makes a WindowSeed for each seed, whose Run clears
 * old files, prepares a save for even seeds, plays, judges and last looks for a sanitizer report.
 * The prepared values and the touches gather in writes_, which Judge hands to the save rules.
 * Failures raise a count in tally_ and add a line to problems_, and the lines become one entry per
 * seed. The seed decides the choices, but the clock decides how many of them are played.
 */
#include "WindowMonkey.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "AwkwardText.h"
#include "ChildProcess.h"
#include "DriverSession.h"
#include "StoreFile.h"

namespace qb::soak {
namespace {

using Clock = ChildProcess::Clock;

// Each seed's window runs this many frames unless it is killed first (about 40 s at 30 frames a second).
constexpr long kWindowFrames = 1200;
// A bound, not a wait: on a machine loaded many times over, the sanitizer build's window has taken over a
// minute to show.
constexpr auto kWindowAppears = std::chrono::seconds(180);
constexpr auto kQuitTimeout = std::chrono::seconds(120);
// Pauses between two inputs, in milliseconds.
constexpr int kLongestPause = 400;

// A player at home with a few pets, coins and food, written before the window opens.
const char* const kAtHome[] = {"set DoneWithAgreement int 0", "set StartingCharacter int 0",
                               "set Coins int 4000",          "set Quillby int 0",
                               "set Quillby_Active int 0",    "set Bun int 0",
                               "set Bun_Active int 0",        "set Apple int 5",
                               "set Drumstick int 5"};

/// Runs xdotool with the words; its output.
std::optional<std::string> XdoTool(const std::vector<std::string>& words, const std::filesystem::path& log) {
    std::string error;
    // The output is read back from this file, which is removed first so that text from an earlier
    // call cannot pass for this one's.
    const std::filesystem::path out = log.string() + ".xdotool";
    std::filesystem::remove(out);
    auto child = ChildProcess::Start(
        {.program = "/usr/bin/xdotool", .args = words, .errorFile = out, .talk = false}, error);
    if (!child) return std::nullopt;
    const ChildExit exit = child->Wait(Clock::now() + std::chrono::seconds(30));
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    // A failed command gives nothing even if it printed something; a search that finds no window
    // ends this way too.
    if (!exit.exited || exit.code != 0) return std::nullopt;
    return text.str();
}

// Goes by the lead byte and the continuation bytes after it. For 0xC3 0xA9, 0xC3 >> 5 is 6, so the
// length is 2, and 0xA9 >> 6 is 2, so the pair passes. Empty text passes as well.
bool ValidUtf8WithoutControls(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        if (length == 0 || i + length > text.size() || (length == 1 && (c < 0x20 || c == 0x7f))) return false;
        for (int k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += length;
    }
    return true;
}

// One seed from its empty start to its verdict. It keeps references to the definition and the
// rules, so both must outlive it.
class WindowSeed {
public:
    WindowSeed(const WindowMonkeyDef& def, std::uint64_t seed, bool killed, const SaveInvariants& rules)
        : def_(def), seed_(seed), killed_(killed), rules_(rules), random_(seed) {
        // Seed 7 gets window-7.db, window-7.err and window-7.input, so seeds sharing a work
        // directory keep apart.
        const std::string base = "window-" + std::to_string(seed);
        save_ = def.work / (base + ".db");
        errors_ = def.work / (base + ".err");
        log_ = def.work / (base + ".input");
    }

    SoakTally Run() {
        tally_.seeds = 1;
        tally_.kills = killed_ ? 1 : 0;
        // Leftovers of an earlier run with the same seed would be judged as this one's: the input
        // log is appended to, and the diagnostics are searched for reports.
        RemoveStoreFile(save_);
        std::filesystem::remove(errors_);
        std::filesystem::remove(log_);
        // Even seeds start at home with pets and coins, odd ones with no save at all.
        if (seed_ % 2 == 0) Prepare();
        Play();
        Judge();
        // Comes last because the preparation, the window and the final launch are all given the
        // same diagnostics file.
        if (auto report = SanitizerReport(errors_))
            Fail("sanitizer report in " + errors_.string() + ":\n" + *report, &SoakTally::sanitizerReports);
        if (!problems_.empty()) {
            std::string failure = "window seed " + std::to_string(seed_) + (killed_ ? " (killed)" : "") +
                                  ", inputs in " + log_.string() + ":";
            for (const std::string& problem : problems_) failure += "\n  " + problem;
            tally_.failures.push_back(std::move(failure));
        }
        return tally_;
    }

private:
    // The member pointer names the count to raise, so a failure's line and its count cannot come
    // apart.
    void Fail(std::string problem, long SoakTally::*count) {
        ++(tally_.*count);
        problems_.push_back(std::move(problem));
    }

    void Prepare() {
        std::string error, problem;
        auto session = DriverSession::Start({def_.game, save_, seed_, errors_}, error);
        for (const char* command : kAtHome) {
            if (!session || !session->Run(command, problem)) break;
            const std::string text = command;
            // Notes the value as the script's own, so the rules do not hold it against the game.
            // In "set Coins int 4000" the key runs from position 4 to the next space, and the
            // number follows the last space.
            writes_.values[text.substr(4, text.find(' ', 4) - 4)] =
                std::stoi(text.substr(text.rfind(' ') + 1));
        }
        // A session that started is finished even when a command failed, and either trouble is
        // reported.
        if (!session)
            Fail(error, &SoakTally::crashes);
        else if (auto quit = session->Finish(); quit || !problem.empty())
            Fail("preparing the save: " + problem + quit.value_or(""), &SoakTally::crashes);
    }

    // One xdotool command, noted in the seed's input log so the session can be retraced.
    void Input(const std::vector<std::string>& words) {
        std::string line = "xdotool";
        for (const std::string& w : words) line += " '" + w + "'";
        // Logged before it is sent, and the file is closed again at once, so the log already holds
        // an input that ends the game.
        std::ofstream(log_, std::ios::app) << line << "\n";
        ++tally_.commands;
        XdoTool(words, log_);
    }

    // Serves for heights too: a size of 540 gives 0 to 539. The size must be at least 1.
    std::string X(int width) {
        return std::to_string(std::uniform_int_distribution<int>(0, width - 1)(random_));
    }

    void Play() {
        std::string error;
        // The game ends by itself after its frames, and SDL's dummy audio driver spares it the
        // need for a sound device.
        auto game = ChildProcess::Start({.program = def_.game,
                                         .args = {"--save", save_.string(), "--seed", std::to_string(seed_),
                                                  "--frames", std::to_string(kWindowFrames), "--log-links"},
                                         .errorFile = errors_,
                                         .talk = false,
                                         .environment = {"SDL_AUDIODRIVER=dummy"}},
                                        error);
        if (!game) {
            Fail(error, &SoakTally::crashes);
            return;
        }
        const auto started = Clock::now();
        std::string window;
        // Also ends when the game does, so one that dies at launch is not waited for until the
        // bound.
        while (window.empty() && Clock::now() - started < kWindowAppears && !game->HasEnded()) {
            if (auto found =
                    XdoTool({"search", "--onlyvisible", "--pid", std::to_string(game->pid())}, log_)) {
                // xdotool prints one window id per line; the first is taken.
                window = found->substr(0, found->find('\n'));
            }
            if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        if (window.empty()) {
            Fail("no window appeared within " + std::to_string(kWindowAppears.count()) + " s",
                 &SoakTally::crashes);
            game->Kill();
            return;
        }
        // Used as they are when xdotool cannot tell the window's size.
        int width = 540, height = 960;
        if (auto geometry = XdoTool({"getwindowgeometry", "--shell", window}, log_)) {
            std::istringstream lines(*geometry);
            for (std::string line; std::getline(lines, line);) {
                if (line.starts_with("WIDTH=")) width = std::stoi(line.substr(6));
                if (line.starts_with("HEIGHT=")) height = std::stoi(line.substr(7));
            }
        }
        // Killed somewhere in the window's life, or left to quit by itself.
        const auto life = std::chrono::milliseconds(kWindowFrames * 1000 / 30);
        // Counted from the launch, not from the window's appearance: 1200 frames make 40000 ms,
        // and a window slower than the drawn moment is killed without any input. The draw is made
        // for seeds that are not killed too, so the choices after it do not depend on killed_.
        const auto killAt = started + std::chrono::milliseconds(
                                          std::uniform_int_distribution<long>(0, life.count())(random_));
        while (!game->HasEnded() && (!killed_ || Clock::now() < killAt)) {
            // Of ten equal chances, two are quick clicks, two held taps, one a drag, one Escape,
            // one text and three a pause.
            switch (std::uniform_int_distribution<int>(0, 9)(random_)) {
                case 0:
                case 1:
                    // Counted whether or not the click reaches anything, since the save rules take
                    // touches as an upper limit on poops cleaned.
                    ++writes_.touches;
                    Input({"mousemove", "--window", window, X(width), X(height), "click", "1"});
                    break;
                case 2:
                case 3:
                    // A finger's tap lasts a few frames; a mouse click can start and end within one.
                    ++writes_.touches;
                    Input({"mousemove", "--window", window, X(width), X(height), "mousedown", "1", "sleep",
                           "0.1", "mouseup", "1"});
                    break;
                case 4:
                    ++writes_.touches;
                    // Pressed at one point and released at another, which is still one touch. The
                    // braces evaluate in order, so the draws for x and y keep their sequence.
                    Input({"mousemove", "--window", window, X(width), X(height), "mousedown", "1",
                           "mousemove", "--window", window, X(width), X(height), "mouseup", "1"});
                    break;
                case 5:
                    Input({"key", "Escape"});
                    break;
                case 6: {
                    std::string text = AwkwardText::Pick(random_);
                    // Text with control characters or broken UTF-8, or longer than 200 bytes,
                    // gives way to a plain name before it is typed.
                    if (!ValidUtf8WithoutControls(text) || text.size() > 200) text = "Sir Quill";
                    Input({"type", "--delay", "2", text});
                    Input(
                        {"key", std::uniform_int_distribution<int>(0, 1)(random_) ? "Return" : "BackSpace"});
                    break;
                }
                default:
                    std::this_thread::sleep_for(std::chrono::milliseconds(
                        std::uniform_int_distribution<int>(0, kLongestPause)(random_)));
            }
        }
        // A game that ended before its moment came is not killed but judged by its exit below.
        if (killed_ && !game->HasEnded()) {
            game->Kill();
            return;
        }
        bool timedOut = false;
        const ChildExit exit = game->Wait(Clock::now() + kQuitTimeout, &timedOut);
        if (timedOut)
            Fail("the window did not quit after its frames", &SoakTally::crashes);
        else if (!exit.exited || exit.code != 0)
            Fail("the window ended with " + exit.Describe(), &SoakTally::crashes);
        else
            tally_.frames += kWindowFrames;
    }

    // The save is read before the launch, because the launched game opens the same file and could
    // change it.
    void Judge() {
        std::string problem, error;
        if (const auto store = ReadStoreFile(save_, problem)) {
            for (std::string& broken : rules_.Check(*store, writes_))
                Fail("save rule: " + broken, &SoakTally::brokenInvariants);
        } else {
            Fail(problem, &SoakTally::valuesLost);
        }
        if (auto problem = LaunchOnce({def_.game, save_, seed_, errors_}, tally_)) {
            Fail("the game does not start on the window's save: " + *problem, &SoakTally::crashes);
        }
    }

    const WindowMonkeyDef& def_;
    std::uint64_t seed_;
    bool killed_;
    const SaveInvariants& rules_;
    std::mt19937_64 random_;
    std::filesystem::path save_, errors_, log_;
    ScriptWrites writes_;
    SoakTally tally_;
    std::vector<std::string> problems_;
};

}  // namespace

SoakTally RunWindowMonkey(const WindowMonkeyDef& def, const SaveCatalogue&, const SaveInvariants& rules) {
    SoakTally total;
    // Without a display no seed is run, and the entry in failures keeps the tally from passing.
    if (!std::getenv("DISPLAY")) {
        total.failures.push_back("the window build needs DISPLAY naming an X display");
        return total;
    }
    for (long i = 0; i < def.seeds; ++i) {
        // The first seeds are the killed ones. With the defaults, seed 1 is killed and starts
        // without a save, while seed 2 starts from a prepared one and quits by itself.
        total.Add(WindowSeed(def, def.firstSeed + static_cast<std::uint64_t>(i), i < def.kills, rules).Run());
    }
    return total;
}

}  // namespace qb::soak
