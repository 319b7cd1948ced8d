/*
 * Starts a program with posix_spawn, talks to it line by line over two pipes, and reaps it exactly
 * once. Start hands the parent's pipe ends to the ChildProcess object, whose destructor closes
 * them and kills a child still running. WriteLine feeds the input pipe, while ReadLine collects
 * output in pending_ and cuts lines from it. HasEnded, Wait and Kill share exit_: once it is set
 * the process has been reaped, and its pid must not be signalled or waited for again.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <thread>

extern char** environ;

namespace qb::soak {
namespace {

// How often Wait looks whether the child has ended.
constexpr auto kWaitPoll = std::chrono::milliseconds(5);

// Keys each entry by the text before its '=', so a later entry replaces an earlier one: A=1
// inherited and A=2 in extra leave only A=2.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
    std::map<std::string, std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        entries[text.substr(0, text.find('='))] = text;
    }
    for (const std::string& text : extra) entries[text.substr(0, text.find('='))] = text;
    std::vector<std::string> merged;
    for (auto& [name, text] : entries) merged.push_back(std::move(text));
    return merged;
}

ChildExit ExitFromStatus(int status) {
    ChildExit exit;
    if (WIFEXITED(status)) {
        exit.exited = true;
        exit.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        exit.signal = WTERMSIG(status);
    }
    return exit;
}

}  // namespace

std::string ChildExit::Describe() const {
    if (exited) return "exit status " + std::to_string(code);
    return std::string("signal ") + std::to_string(signal) + " (" + strsignal(signal) + ")";
}

std::unique_ptr<ChildProcess> ChildProcess::Start(const ChildLaunch& launch, std::string& error) {
    // A child that stops reading must not kill this process with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    // Close-on-exec keeps the child from holding spare copies of the pipe ends. If it held the
    // writing end of its own input, CloseInput would never show it an end of file.
    if (launch.talk && (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)) {
        error = std::string("cannot make pipes: ") + std::strerror(errno);
        return nullptr;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string errorPath = launch.errorFile.string();
    // The child carries out these actions in the order added. Standard error must be opened first,
    // because without talk standard output is made a duplicate of it.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (launch.talk) {
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    }

    std::vector<std::string> words = {launch.program.string()};
    words.insert(words.end(), launch.args.begin(), launch.args.end());
    std::vector<char*> argv;
    // The pointers refer into the strings of words, so words must not change until posix_spawn has
    // returned; the same holds for environment and envp.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = MergedEnvironment(launch.environment);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    auto child = std::unique_ptr<ChildProcess>(new ChildProcess());
    child->errorFile_ = launch.errorFile;
    // posix_spawn returns the error number itself, so the message below is built from rc and not
    // from errno.
    const int rc = posix_spawn(&child->pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (launch.talk) {
        // These ends now belong to the child. A writing end left open here would keep ReadLine
        // from ever seeing the end of the output.
        close(toChild[0]);
        close(fromChild[1]);
        child->input_ = toChild[1];
        child->output_ = fromChild[0];
    }
    if (rc != 0) {
        error = "cannot start " + launch.program.string() + ": " + std::strerror(rc);
        // The destructor runs on this return: it closes the pipe ends taken over above, and the -1
        // keeps it from signalling anything.
        child->pid_ = -1;
        return nullptr;
    }
    return child;
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !exit_) Kill();
    if (input_ >= 0) close(input_);
    if (output_ >= 0) close(output_);
}

bool ChildProcess::WriteLine(std::string_view line) {
    if (input_ < 0) return false;
    std::string text(line);
    text += '\n';
    std::size_t written = 0;
    // A pipe may take only part of a long line, so the rest is offered again. With SIGPIPE
    // ignored, a reader that has gone shows up as a failed write.
    while (written < text.size()) {
        const ssize_t n = write(input_, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Lines already in pending_ are returned first, even after the deadline or the end of the output.
// Text left without a final newline is not returned; the caller gets Closed.
ChildProcess::Read ChildProcess::ReadLine(std::string& line, Clock::time_point deadline) {
    for (;;) {
        if (const auto newline = pending_.find('\n'); newline != std::string::npos) {
            line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            return Read::Line;
        }
        if (output_ < 0) return Read::Closed;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return Read::TimedOut;
        pollfd watch{output_, POLLIN, 0};
        // One poll lasts at most a second, which keeps the value within int; the loop goes on
        // until the deadline.
        const int ready = poll(&watch, 1, static_cast<int>(std::min<long>(left.count(), 1000)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char buffer[65536];
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(output_);
            output_ = -1;
            continue;
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

void ChildProcess::CloseInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
}

bool ChildProcess::HasEnded() {
    if (exit_) return true;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child runs. Success reaps it, so the status has to
    // be stored now, as it cannot be fetched twice.
    if (waitpid(pid_, &status, WNOHANG) == pid_) exit_ = ExitFromStatus(status);
    return exit_.has_value();
}

ChildExit ChildProcess::Wait(Clock::time_point deadline, bool* timedOut) {
    if (timedOut) *timedOut = false;
    // The child is checked before the clock, so one that has already ended reports its own exit
    // even when the deadline is past.
    while (!HasEnded()) {
        if (Clock::now() >= deadline) {
            if (timedOut) *timedOut = true;
            return Kill();
        }
        std::this_thread::sleep_for(kWaitPoll);
    }
    return *exit_;
}

ChildExit ChildProcess::Kill() {
    // After reaping, the system may give the pid to another process, so no signal may be sent.
    if (exit_) return *exit_;
    kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    exit_ = ExitFromStatus(status);
    return *exit_;
}

}  // namespace qb::soak
