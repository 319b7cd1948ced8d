/*
 * Runs a game as a child process and talks to it in lines: a command goes out, a JSON answer comes
 * back. Start launches it, Run pairs Send with Receive and turns each way of failing into a
 * sentence, and Finish ends the script and judges how the game quit. Commands and frames are
 * recorded along the way, so Script can print a replay and LaunchOnce can add to a tally.
 */
#include "DriverSession.h"

#include <fstream>

namespace qb::soak {
namespace {

// How long a game may take to quit once its script has ended (quit handlers, leak check).
constexpr std::chrono::seconds kQuitTimeout{60};
// Lines of a sanitizer report kept for the summary.
constexpr int kReportLines = 12;

// The game's last diagnostic line: what it said before it ended.
std::string LastLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line)) {
        // Skips blank lines, so empty ones at the end don't hide the last message. A file that
        // can't be opened gives an empty string.
        if (!line.empty()) last = line;
    }
    return last;
}

}  // namespace

std::unique_ptr<DriverSession> DriverSession::Start(const GameLaunch& launch, std::string& error) {
    auto session = std::unique_ptr<DriverSession>(new DriverSession());
    session->launch_ = launch;
    std::vector<std::string> args = {
        "--headless", "--seed", std::to_string(launch.seed), "--save", launch.save.string(), "--script", "-"};
    if (launch.journalWrites) args.push_back("--journal-writes");
    // Leaves talk at its default of true, since Send and Receive need the pipes; the "-" after
    // --script goes with commands written to standard input.
    session->child_ =
        ChildProcess::Start({.program = launch.game, .args = args, .errorFile = launch.errorFile}, error);
    if (!session->child_) return nullptr;
    return session;
}

bool DriverSession::Send(const std::string& command) {
    // Recorded before writing, so the replay also holds the command the game died on.
    sent_.push_back(command);
    return child_->WriteLine(command);
}

ChildProcess::Read DriverSession::Receive(nlohmann::json& answer, ChildProcess::Clock::time_point deadline) {
    std::string line;
    const ChildProcess::Read read = child_->ReadLine(line, deadline);
    if (read != ChildProcess::Read::Line) return read;
    // With exceptions off, malformed text yields a discarded value that is not an object. Receive
    // still reports Line, and Run rejects the answer.
    answer = nlohmann::json::parse(line, nullptr, false);
    if (answer.is_object()) frames_ += answer.value("frames", 0);
    return read;
}

std::optional<nlohmann::json> DriverSession::Run(const std::string& command, std::string& problem) {
    if (!Send(command)) {
        problem = "the game stopped reading its script";
        return std::nullopt;
    }
    nlohmann::json answer;
    switch (Receive(answer, ChildProcess::Clock::now() + kAnswerTimeout)) {
        case ChildProcess::Read::TimedOut:
            problem = "no answer within " + std::to_string(kAnswerTimeout.count()) + " s: the game hangs";
            return std::nullopt;
        case ChildProcess::Read::Closed:
            // Closed output means the game is ending but perhaps hasn't yet, so its exit is
            // awaited before being described.
            problem = "the game ended without answering (" +
                      child_->Wait(ChildProcess::Clock::now() + kQuitTimeout).Describe() +
                      "), last saying: " + LastLine(launch_.errorFile);
            return std::nullopt;
        case ChildProcess::Read::Line:
            break;
    }
    if (!answer.is_object()) {
        problem = "the answer is not a JSON object";
        return std::nullopt;
    }
    if (answer.contains("error")) {
        // Answers may echo broken UTF-8, on which a plain dump would throw; bad bytes are replaced
        // instead.
        problem = "the driver refused the command: " +
                  answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return std::nullopt;
    }
    return answer;
}

std::optional<std::string> DriverSession::Finish() {
    child_->CloseInput();
    bool timedOut = false;
    const ChildExit exit = child_->Wait(ChildProcess::Clock::now() + kQuitTimeout, &timedOut);
    // Must come before the exit check: Wait kills a late child, which would otherwise be reported
    // as ended by a signal.
    if (timedOut)
        return "the game did not quit within " + std::to_string(kQuitTimeout.count()) +
               " s of its script's end";
    if (!exit.exited || exit.code != 0) return "the game ended with " + exit.Describe();
    return std::nullopt;
}

std::string DriverSession::Script() const {
    std::string script = "# replay: quillby --headless --seed " + std::to_string(launch_.seed) +
                         (launch_.journalWrites ? " --journal-writes" : "") +
                         " --save NEW_FILE.db --script THIS_FILE\n";
    for (const std::string& command : sent_) script += command + "\n";
    return script;
}

std::optional<std::string> LaunchOnce(const GameLaunch& launch, SoakTally& tally) {
    std::string problem;
    auto session = DriverSession::Start(launch, problem);
    if (!session) return problem;
    std::optional<std::string> failed;
    // The second command is skipped when the first fails, so problem keeps the first cause.
    if (!session->Run("frames 1", problem) || !session->Run("state", problem)) {
        failed = problem;
        session->Kill();
    } else {
        failed = session->Finish();
    }
    // Counted after failures too; only a launch that never started adds nothing.
    tally.frames += session->frames();
    tally.commands += session->commands();
    return failed;
}

std::optional<std::string> SanitizerReport(const std::filesystem::path& errorFile) {
    std::ifstream in(errorFile);
    std::string line, report;
    int kept = 0;
    bool inReport = false;
    while (std::getline(in, line)) {
        const bool starts = line.find("ERROR: AddressSanitizer") != std::string::npos ||
                            line.find("ERROR: LeakSanitizer") != std::string::npos ||
                            line.find("runtime error:") != std::string::npos ||
                            line.find("WARNING: ThreadSanitizer") != std::string::npos;
        inReport = inReport || starts;
        if (inReport && kept++ < kReportLines) report += line + "\n";
    }
    if (report.empty()) return std::nullopt;
    return report;
}

}  // namespace qb::soak
