// Where mixed audio goes: the sound card, or nowhere in headless runs.
#pragma once

namespace qb {

/// Receives mixed mono audio at AudioClip::kSampleRate, pushed from the main thread.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Takes `frames` samples; must return at once (never waits for the hardware).
    virtual void Submit(const float* mono, int frames) = 0;
    /// False for a device that throws the sound away: the mixer then only moves time on and submits silence.
    virtual bool Heard() const { return true; }
};

}  // namespace qb
