// One monkey seed from start to end: a fresh save, the monkey's commands with a file beside the save
// damaged before some relaunches, a relaunch, the save rules read back from the file as a fresh launch
// would, and one more launch on a file damaged once more to show the game still starts.
#pragma once

#include <cstdint>
#include <filesystem>

#include "SaveInvariants.h"
#include "SoakTally.h"

namespace qb::soak {

struct MonkeyRunDef {
    std::filesystem::path game;
    /// Saves, diagnostics, screenshots and the scripts of failing seeds go here.
    std::filesystem::path work;
    std::uint64_t seed = 1;
    long commands = 300;
    /// Leaves the script of a passing seed in `work` too.
    bool keepScript = false;
};

/// Plays the seed; a failure names the seed, says what broke and leaves the replayable script in
/// `work`, printing it too.
SoakTally RunMonkeySeed(const MonkeyRunDef& def, const SaveCatalogue& catalogue, const SaveInvariants& rules);

}  // namespace qb::soak
