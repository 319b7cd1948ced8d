// The game binary run headless in a process of its own, fed one driver command at a time: what a player's
// machine does to it (a full disk, a read-only file) can be done between two commands.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qb::test {

class GameProcess {
public:
    /// Starts `quillby --headless --seed 1 --script -` with the extra arguments; its diagnostics go to
    /// `log` when given.
    explicit GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& log = {});
    /// Ends the script and waits for the game to quit.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Runs one command and returns what it printed (null when the game printed nothing and quit).
    nlohmann::json Send(const std::string& command);
    /// Ends the script; the game's exit status, or -1 when it did not exit by itself.
    int Finish();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::FILE* commands_ = nullptr;
    std::FILE* output_ = nullptr;
    int status_ = -1;
};

}  // namespace qb::test
