// The headless audio device: throws the sound away but counts it, so tests can see time pass.
#pragma once

#include <cstdint>

#include "platform/AudioDevice.h"

namespace qb {

class SilentAudioDevice final : public AudioDevice {
public:
    void Submit(const float* mono, int frames) override;
    bool Heard() const override { return false; }
    /// Frames received since creation.
    std::int64_t framesSubmitted() const { return framesSubmitted_; }

private:
    std::int64_t framesSubmitted_ = 0;
};

}  // namespace qb
