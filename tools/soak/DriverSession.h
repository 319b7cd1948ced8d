// One copy of the game under the headless script driver, fed a command at a time. It keeps the script
// sent so far, so a failure can be replayed as it stands, and counts frames and commands.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "SoakTally.h"

namespace qb::soak {

struct GameLaunch {
    std::filesystem::path game;
    std::filesystem::path save;
    std::uint64_t seed = 1;
    /// The game's diagnostics, and any sanitizer report.
    std::filesystem::path errorFile;
    /// The store notes its commits for `keys writes`.
    bool journalWrites = false;
};

class DriverSession {
public:
    /// The longest a single command may take before the game counts as hung.
    static constexpr std::chrono::seconds kAnswerTimeout{180};

    static std::unique_ptr<DriverSession> Start(const GameLaunch& launch, std::string& error);

    /// Sends the command and waits for its answer; nullopt, with `problem` saying why, when the game
    /// answers nothing (it ended or hung) or the driver refused the command.
    std::optional<nlohmann::json> Run(const std::string& command, std::string& problem);
    /// Sends the command without waiting; Receive gets its answer.
    bool Send(const std::string& command);
    ChildProcess::Read Receive(nlohmann::json& answer, ChildProcess::Clock::time_point deadline);
    /// Ends the script and waits for the game to quit; a problem when it does not quit cleanly.
    std::optional<std::string> Finish();
    ChildExit Kill() { return child_->Kill(); }

    /// A comment line in the script, for what happened around the game between two commands.
    void Note(const std::string& comment) {
        sent_.push_back("# " + comment);
        ++notes_;
    }
    /// The launch line and every command sent, one per line: a script that replays this session.
    std::string Script() const;
    const GameLaunch& launch() const { return launch_; }
    long frames() const { return frames_; }
    long commands() const { return static_cast<long>(sent_.size()) - notes_; }

private:
    DriverSession() = default;

    GameLaunch launch_;
    std::unique_ptr<ChildProcess> child_;
    std::vector<std::string> sent_;
    long notes_ = 0;
    long frames_ = 0;
};

/// A fresh launch on the save: a frame, its state, and quitting. The problem when the game does not
/// start or quit cleanly; its frames and commands count in `tally`.
std::optional<std::string> LaunchOnce(const GameLaunch& launch, SoakTally& tally);

/// The first lines of a sanitizer report in the file, or nothing when it holds none.
std::optional<std::string> SanitizerReport(const std::filesystem::path& errorFile);

}  // namespace qb::soak
