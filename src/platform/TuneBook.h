// The game's two tunes, as note data for the shared tune renderer.
#pragma once

#include "platform/Tune.h"

namespace qb {

class TuneBook {
public:
    /// The home tune: a warm, slow waltz in F major.
    static Tune Hearthwel();
    /// The run tune: upbeat and bouncy, in C major.
    static Tune Zindle();
};

}  // namespace qb
