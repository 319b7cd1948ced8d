// The game's audio: the music and effects players, mixed and pushed to a device once per frame.
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace qb {

namespace {

// Frame steps like 1/30 s are not exact in binary (and arrive as floats); a carry this close to a
// whole frame counts as whole so the error never piles up into an extra or missing sample.
constexpr double kCarrySnapFrames = 1e-3;

}  // namespace

AudioMixer::AudioMixer() : block_(kBlockFrames) {
    music_.SetLoop(true);
}

void AudioMixer::Render(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + frames, 0.0f);
    music_.Render(out, frames);
    effects_.Render(out, frames);
    std::transform(out, out + frames, out, Limit);
    framesRendered_ += frames;
}

void AudioMixer::Skip(int frames) {
    if (frames <= 0) return;
    music_.Skip(frames);
    effects_.Skip(frames);
    framesRendered_ += frames;
}

void AudioMixer::Advance(double seconds, AudioDevice& device) {
    carryFrames_ += std::max(seconds, 0.0) * AudioClip::kSampleRate;
    auto due = static_cast<std::int64_t>(std::floor(carryFrames_ + kCarrySnapFrames));
    carryFrames_ -= static_cast<double>(due);
    if (std::abs(carryFrames_) < kCarrySnapFrames) carryFrames_ = 0.0;
    const bool heard = device.Heard();
    while (due > 0) {
        const int frames = static_cast<int>(std::min<std::int64_t>(due, kBlockFrames));
        if (heard) {
            Render(block_.data(), frames);
        } else {
            Skip(frames);
            std::fill_n(block_.begin(), frames, 0.0f);
        }
        device.Submit(block_.data(), frames);
        due -= frames;
    }
}

float AudioMixer::Limit(float sample) {
    const float magnitude = std::abs(sample);
    if (magnitude <= kLimiterKnee) return sample;
    constexpr float kHeadroom = 1.0f - kLimiterKnee;
    const float bent = kLimiterKnee + kHeadroom * std::tanh((magnitude - kLimiterKnee) / kHeadroom);
    return std::copysign(bent, sample);
}

}  // namespace qb
