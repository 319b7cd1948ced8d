// A program run as a child process: lines written to its standard input, lines read from its standard
// output with a deadline, its standard error kept in a file, and a SIGKILL whenever the caller wants.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::soak {

struct ChildLaunch {
    std::filesystem::path program;
    std::vector<std::string> args;
    /// Standard error, and standard output too when `talk` is off.
    std::filesystem::path errorFile;
    /// Pipes to standard input and from standard output; otherwise standard input is empty.
    bool talk = true;
    /// NAME=VALUE entries added to (or replacing those of) this process's environment.
    std::vector<std::string> environment;
};

/// How a child ended.
struct ChildExit {
    bool exited = false;  ///< exited by itself with `code`
    int code = 0;
    int signal = 0;  ///< the signal that ended it, when it did not exit by itself

    std::string Describe() const;
};

class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;

    /// Starts the program; nullptr with `error` when it cannot be started.
    static std::unique_ptr<ChildProcess> Start(const ChildLaunch& launch, std::string& error);
    /// Kills the child if it is still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Writes the line and a newline; false when the child no longer reads.
    bool WriteLine(std::string_view line);
    enum class Read { Line, TimedOut, Closed };
    /// The next line of standard output, without its newline, waiting until the deadline.
    Read ReadLine(std::string& line, Clock::time_point deadline);
    /// Ends its standard input, as at the end of a script.
    void CloseInput();
    /// Waits for the child to end; kills it when the deadline passes first (`timedOut` tells).
    ChildExit Wait(Clock::time_point deadline, bool* timedOut = nullptr);
    /// SIGKILL, then waits for it.
    ChildExit Kill();
    /// Whether the child has ended; its exit is kept for Wait.
    bool HasEnded();

    pid_t pid() const { return pid_; }
    const std::filesystem::path& errorFile() const { return errorFile_; }

private:
    ChildProcess() = default;

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;  // output read but not yet returned as lines
    std::optional<ChildExit> exit_;
    std::filesystem::path errorFile_;
};

}  // namespace qb::soak
