// The game's synthesized clips, kept while the mixer may still play them. Each is made the first time
// it is heard, or, once Prepare has been called, by a helper thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/ClipSynth.h"

namespace qb {

class ClipBank {
public:
    ClipBank();
    /// Waits for the clip the helper is making, if any, and makes no more.
    ~ClipBank();
    ClipBank(const ClipBank&) = delete;
    ClipBank& operator=(const ClipBank&) = delete;

    /// Hands every clip to a helper thread, so that no frame waits for one: the effects are made at
    /// once (they are short), a tune when it is first wanted; a player holds a clip at its start
    /// until it is made. A build without threads (QB_SINGLE_THREADED) makes each clip where it is
    /// first heard instead.
    void Prepare();
    /// The effect clips ("Jump", "Coin Get", ...).
    const std::vector<AudioClip>& effects() const { return clips_.effects; }
    /// The music clips ("Hearthwel", "Zindle").
    const std::vector<AudioClip>& music() const { return clips_.music; }

private:
    void Ask(const AudioClip& clip);
    void HelperLoop();

    SynthesizedClips clips_;
    std::mutex mutex_;
    std::condition_variable asked_;
    std::deque<const AudioClip*> queue_;
    bool stopping_ = false;
    std::thread helper_;
};

}  // namespace qb
