// The sound card through SDL's audio queue, fed from the main thread with a short, bounded latency.
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Log.h"

namespace qb {

namespace {

// Converts a duration to whole sample frames at compile time. The fraction is cut off, so a limit
// never comes out longer than its duration.
constexpr int SecondsToFrames(double seconds) {
    return static_cast<int>(seconds * AudioClip::kSampleRate);
}

constexpr int kRefillBelowFrames = SecondsToFrames(SdlAudioDevice::kRefillBelowSeconds);
constexpr int kPrimeFrames = SecondsToFrames(SdlAudioDevice::kPrimeSeconds);
constexpr int kMaxQueuedFrames = SecondsToFrames(SdlAudioDevice::kMaxQueuedSeconds);

}  // namespace

// Any failure leaves device_ at 0, which turns Submit and QueuedFrames into no-ops.
SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio is off: SDL could not start its audio subsystem (", SDL_GetError(), ").");
        return;
    }
    subsystemStarted_ = true;

    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kHardwareBlockFrames;
    wanted.callback = nullptr;  // queue mode: Submit pushes, the hardware pulls
    SDL_AudioSpec obtained{};
    // Allowing no format changes makes SDL convert for the hardware, so the queue stays mono float
    // and a frame stays sizeof(float) bytes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        Log::Warning("Audio is off: no output device could be opened (", SDL_GetError(), ").");
        return;
    }
    Log::Info("Audio on ", SDL_GetCurrentAudioDriver(), " at ", obtained.freq, " Hz.");
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(device_, 0);
}

// The device closes before its subsystem stops; the subsystem may be running without a device.
SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::QueuedFrames() const {
    if (device_ == 0) return 0;
    return static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
}

void SdlAudioDevice::Submit(const float* mono, int frames) {
    if (device_ == 0 || frames <= 0) return;
    int queued = QueuedFrames();
    // Silence goes in before the new samples, so the gap falls ahead of them.
    if (queued < kRefillBelowFrames) {
        QueueSilence(kPrimeFrames - queued);
        queued = kPrimeFrames;
    }
    // With 100 ms queued and 50 ms arriving, the 120 ms cap drops the first 30 ms of the new block
    // and keeps 20. What is already queued stays.
    const int dropped = std::clamp(queued + frames - kMaxQueuedFrames, 0, frames);
    const int kept = frames - dropped;
    if (kept > 0) SDL_QueueAudio(device_, mono + dropped, static_cast<Uint32>(kept * sizeof(float)));
}

void SdlAudioDevice::QueueSilence(int frames) {
    if (frames <= 0) return;
    const std::vector<float> silence(static_cast<size_t>(frames), 0.0f);
    SDL_QueueAudio(device_, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
}

}  // namespace qb
