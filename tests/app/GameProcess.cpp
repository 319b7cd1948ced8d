/*
 * Forks the game and talks to it over two pipes. Send writes one line and blocks until one line
 * comes back, which keeps commands and answers in step. Finish closes the command pipe, so the
 * game reads end of file, then waits for the process and keeps its exit status for later calls;
 * the destructor goes through it too.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace qb::test {

GameProcess::GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
    // A game that quit after an error must fail the next Send, not end the test.
    signal(SIGPIPE, SIG_IGN);
    int toGame[2], fromGame[2];
    if (pipe(toGame) != 0 || pipe(fromGame) != 0) throw std::runtime_error("no pipes for the game");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start the game");
    if (pid_ == 0) {
        dup2(toGame[0], STDIN_FILENO);
        dup2(fromGame[1], STDOUT_FILENO);
        const int err = open(log.empty() ? "/dev/null" : log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (err >= 0) dup2(err, STDERR_FILENO);
        // The child must close its own copy of the command pipe's write end, or it would never
        // read end of file after Finish.
        for (int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) close(fd);
        std::vector<std::string> words = {QB_GAME_BINARY, "--headless", "--seed", "1", "--script", "-"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the test process.
        _exit(127);
    }
    close(toGame[0]);
    close(fromGame[1]);
    commands_ = fdopen(toGame[1], "w");
    output_ = fdopen(fromGame[0], "r");
}

GameProcess::~GameProcess() {
    Finish();
    if (output_) std::fclose(output_);
}

nlohmann::json GameProcess::Send(const std::string& command) {
    if (!commands_) return nullptr;
    std::fputs((command + "\n").c_str(), commands_);
    std::fflush(commands_);
    std::string line;
    for (int c; (c = std::fgetc(output_)) != EOF && c != '\n';) line += static_cast<char>(c);
    return line.empty() ? nlohmann::json() : nlohmann::json::parse(line, nullptr, false);
}

int GameProcess::Finish() {
    if (commands_) {
        std::fclose(commands_);
        commands_ = nullptr;
        int status = 0;
        if (waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) status_ = WEXITSTATUS(status);
    }
    return status_;
}

}  // namespace qb::test
