#include "platform/ClipBank.h"

namespace qb {

void ClipBank::Prepare() {
#ifndef QB_SINGLE_THREADED  // without threads the clips are made at their first use
    if (ready_ || pending_.valid()) return;
    pending_ = std::async(std::launch::async, [] { return ClipSynth::SynthesizeAll(); });
#endif
}

const SynthesizedClips& ClipBank::Clips() {
    if (!ready_) {
        clips_ = pending_.valid() ? pending_.get() : ClipSynth::SynthesizeAll();
        ready_ = true;
    }
    return clips_;
}

const std::vector<AudioClip>& ClipBank::effects() { return Clips().effects; }
const std::vector<AudioClip>& ClipBank::music() { return Clips().music; }

}  // namespace qb
