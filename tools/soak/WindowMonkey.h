// The window build under real input: the game in a window on an X display, clicked, dragged and typed
// at by xdotool at random, quit by itself or killed with SIGKILL; then the save read back as a fresh
// launch reads it must keep the save rules, and the game must start on it.
#pragma once

#include <cstdint>
#include <filesystem>

#include "SaveInvariants.h"
#include "SoakTally.h"

namespace qb::soak {

struct WindowMonkeyDef {
    std::filesystem::path game;
    std::filesystem::path work;
    std::uint64_t firstSeed = 1;
    long seeds = 2;
    /// Of the seeds, how many end with a SIGKILL instead of quitting.
    long kills = 1;
};

/// Needs DISPLAY naming a display to open windows on, and xdotool.
SoakTally RunWindowMonkey(const WindowMonkeyDef& def, const SaveCatalogue& catalogue,
                          const SaveInvariants& rules);

}  // namespace qb::soak
