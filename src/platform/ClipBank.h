// The game's synthesized clips, made once per process and kept while the mixer may still play them.
#pragma once

#include <future>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/ClipSynth.h"

namespace qb {

class ClipBank {
public:
    /// Starts synthesizing on a helper thread, so the first frames need not wait for it (a build
    /// without threads, QB_SINGLE_THREADED, synthesizes at the first use instead).
    void Prepare();
    /// The effect clips ("Jump", "Coin Get", ...); synthesized at the first call if not prepared.
    const std::vector<AudioClip>& effects();
    /// The music clips ("Hearthwel", "Zindle").
    const std::vector<AudioClip>& music();

private:
    const SynthesizedClips& Clips();

    std::future<SynthesizedClips> pending_;
    SynthesizedClips clips_;
    bool ready_ = false;
};

}  // namespace qb
