// The game's synthesized clips, kept while the mixer may still play them. Each is made the first time
// it is heard, or, once Prepare has been called, by a helper thread.
#include "platform/ClipBank.h"

namespace qb {

ClipBank::ClipBank() : clips_(ClipSynth::Clips()) {}

ClipBank::~ClipBank() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    asked_.notify_all();
    if (helper_.joinable()) helper_.join();
}

void ClipBank::Prepare() {
#ifndef QB_SINGLE_THREADED  // without threads each clip is made where it is first heard
    if (helper_.joinable()) return;
    for (const auto* list : {&clips_.effects, &clips_.music}) {
        for (const AudioClip& clip : *list) clip.HandTo([this, &clip] { Ask(clip); });
    }
    helper_ = std::thread([this] { HelperLoop(); });
    for (const AudioClip& clip : clips_.effects) clip.Want();
#endif
}

void ClipBank::Ask(const AudioClip& clip) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(&clip);
    }
    asked_.notify_one();
}

void ClipBank::HelperLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        asked_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const AudioClip* clip = queue_.front();
        queue_.pop_front();
        lock.unlock();
        clip->Make();
        lock.lock();
    }
}

}  // namespace qb
