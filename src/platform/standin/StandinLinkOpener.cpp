#include "platform/standin/StandinLinkOpener.h"

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/Log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace qb {
namespace {

constexpr std::string_view kOpenerName = "xdg-open";

#ifdef __EMSCRIPTEN__
// The browser starts no programs: links are only logged there.
std::string FindOpener() { return {}; }
int Spawn(const std::string&, const std::string&) { return -1; }
bool Finished(int) { return true; }
#else

/// The opener's place on the PATH, or empty.
std::string FindOpener() {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string_view rest(path);
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / kOpenerName;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        // On the last entry colon is npos, and npos + 1 wraps to 0, so without this break the loop
        // would test the same entry forever.
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return {};
}

/// Starts the opener on the address, without waiting; the child's id, or -1.
int Spawn(const std::string& opener, const std::string& address) {
    // The address is one argument of its own: no shell ever reads it.
    std::string program = opener;
    std::string argument = address;
    // The argument array takes writable char pointers, hence the local string copies; it must end
    // with a null.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) == 0 ? child : -1;
}

// With WNOHANG the call gives 0 while the child still runs; its id once it has ended, or -1 on an
// error, both take it off the list.
bool Finished(int child) { return ::waitpid(child, nullptr, WNOHANG) != 0; }
#endif

}  // namespace

StandinLinkOpener::StandinLinkOpener(bool useDesktopOpener) {
    if (useDesktopOpener) opener_ = FindOpener();
}

StandinLinkOpener::~StandinLinkOpener() { ReapFinished(); }

void StandinLinkOpener::Open(std::string_view address) {
    ReapFinished();
    if (!IsWebAddress(address)) {
        Log::Error("Link refused, not a web address: ", address);
        return;
    }
    // Recorded before the opener is tried, so an address that is only logged or fails to start is
    // kept too, but a refused one is not.
    opened_.emplace_back(address);
    if (opener_.empty()) {
        Log::Info("Link: ", address);
        return;
    }
    const int child = Spawn(opener_, std::string(address));
    if (child < 0) {
        Log::Error("Link: ", address, " could not be opened (", kOpenerName, " did not start)");
        return;
    }
    Log::Info("Link opened: ", address);
    running_.push_back(child);
}

void StandinLinkOpener::ReapFinished() { std::erase_if(running_, Finished); }

}  // namespace qb
