// The sound card through SDL's audio queue, fed from the main thread with a short, bounded latency.
#pragma once

#include <cstdint>

#include "platform/AudioDevice.h"

namespace qb {

/// Opens the default output at AudioClip::kSampleRate, mono float (SDL converts to the hardware's
/// layout). Keeps between kRefillBelowSeconds and kMaxQueuedSeconds queued: a late frame is padded
/// with silence, a burst beyond the cap drops its oldest samples. Without a sound card it stays
/// closed and discards everything.
class SdlAudioDevice final : public AudioDevice {
public:
    /// A queue this short is about to run dry: silence tops it up to kPrimeSeconds first.
    static constexpr double kRefillBelowSeconds = 0.015;
    static constexpr double kPrimeSeconds = 0.06;
    /// The most that may wait in the queue, which is the latency the player hears at worst.
    static constexpr double kMaxQueuedSeconds = 0.12;
    /// Frames the hardware asks for at a time.
    static constexpr int kHardwareBlockFrames = 512;

    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void Submit(const float* mono, int frames) override;

    bool IsOpen() const { return device_ != 0; }
    /// Frames waiting to be played.
    int QueuedFrames() const;

private:
    void QueueSilence(int frames);

    bool subsystemStarted_ = false;
    std::uint32_t device_ = 0;
};

}  // namespace qb
