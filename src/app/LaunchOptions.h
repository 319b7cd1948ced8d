// Command-line options of the game binary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qb {

struct LaunchOptions {
    bool headless = false;
    bool demo = false;
    bool logLinks = false;  ///< links are logged, never handed to the desktop's browser
    bool journalWrites = false;  ///< the store notes every commit for the script driver's `keys writes`
    std::optional<std::uint64_t> seed;
    std::optional<std::string> script;  ///< a file, or "-" for standard input
    std::optional<std::string> save;    ///< a file, or ":memory:" for a store that lives in memory
    std::optional<long> quitAfterFrames;  ///< the window quits by itself after this many frames
    /// The application's temporary cache folder, set by a host whose save folder is copied away
    /// whole (no option of the command line); by default beside the save.
    std::optional<std::string> cacheFolder;
    /// The screens' backdrops reach past the 9:16 game area to the window's edges (set by a host
    /// whose window is a whole screen; no option of the command line).
    bool fillScreen = false;
    bool help = false;

    /// Parses argv; on a bad argument returns nullopt and fills `error`.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace qb
