// The game's audio: the music and effects players, mixed and pushed to a device once per frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/AudioPlayer.h"

namespace qb {

/// Pulled from the main thread once per game frame, so game code never locks against an audio
/// thread: Advance renders exactly the samples the frame's time covers and hands them on.
class AudioMixer {
public:
    /// The mix stays linear up to this level, then bends smoothly towards full scale.
    static constexpr float kLimiterKnee = 0.8f;
    /// Advance renders in blocks of at most this many frames.
    static constexpr int kBlockFrames = 2048;

    AudioMixer();

    /// Loops one tune at a time.
    AudioPlayer& music() { return music_; }
    /// Plays effects as overlapping one-shots.
    AudioPlayer& effects() { return effects_; }

    /// Writes (not adds) `frames` samples of both players, limited into [-1, 1], and moves time on.
    void Render(float* out, int frames);
    /// Moves both players on by `frames` without making a sound.
    void Skip(int frames);
    /// Renders the frames for `seconds` of game time and submits them to `device`. Fractions of a
    /// frame carry over to the next call, so steady steps give exactly kSampleRate frames a second.
    /// A device that is not heard gets silence, and no clip is made for it.
    void Advance(double seconds, AudioDevice& device);
    /// Frames rendered or skipped since creation.
    std::int64_t framesRendered() const { return framesRendered_; }

    /// The limiter's curve: identity below kLimiterKnee, never reaching beyond ±1.
    static float Limit(float sample);

private:
    AudioPlayer music_;
    AudioPlayer effects_;
    double carryFrames_ = 0.0;
    std::int64_t framesRendered_ = 0;
    std::vector<float> block_;
};

}  // namespace qb
