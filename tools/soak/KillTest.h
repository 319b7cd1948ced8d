// The kill test: a scripted session on a save that lives on from kill to kill. Each round plays the
// session first on a copy of the save, noting every commit the store made, in order, and where each
// command's commits ended; then replays it blind on the save itself and kills the game with SIGKILL at
// a random moment, start-up included. A fresh read of the file must be the store after some prefix of
// those commits that holds all the game had acknowledged (the answer to a command acknowledges all it
// did) and goes no further than the end of the command in flight; and the game must start again on it.
#pragma once

#include <cstdint>
#include <filesystem>

#include "SaveInvariants.h"
#include "SoakTally.h"

namespace qb::soak {

struct KillTestDef {
    std::filesystem::path game;
    std::filesystem::path work;
    std::uint64_t seed = 1;
    long kills = 20;
    /// Each round's session plays from a few commands up to this many.
    int longestSession = 160;
};

SoakTally RunKillTest(const KillTestDef& def, const SaveCatalogue& catalogue);

}  // namespace qb::soak
