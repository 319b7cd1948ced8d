// A named sound: mono samples at the engine's one sample rate, held as 16-bit integers. A clip may be
// made on demand: it knows its length and how to synthesize its samples, and makes them when first heard.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qb {

class AudioClip {
public:
    /// Every clip, player and device in the game runs at this rate.
    static constexpr int kSampleRate = 44100;
    /// Makes the samples as stored (see ToStored); exactly as many as the clip was given frames.
    using Synthesizer = std::function<std::vector<std::int16_t>()>;
    /// Stored samples step by 1 / kFullScale: a power of two, so that levels such as 0.25 are exact.
    static constexpr float kFullScale = 32768.0f;
    static constexpr float kSampleStep = 1.0f / kFullScale;

    /// A silent clip of no length.
    AudioClip() : AudioClip({}, std::span<const float>{}) {}
    /// A clip of these samples, made at once; samples beyond [-1, 1] are clipped.
    AudioClip(std::string name, std::span<const float> samples);
    /// A clip of `frames` samples that `synthesize` makes when they are first wanted.
    AudioClip(std::string name, int frames, Synthesizer synthesize);

    const std::string& name() const;
    /// Known before the samples are made.
    int frames() const;
    /// Length in seconds.
    double Duration() const;

    /// Makes the samples on this thread unless they are made, waiting while another thread makes them.
    void Make() const;
    /// From now on Want asks `helper` (once) to have the samples made, instead of making them itself;
    /// the helper thread then calls Make.
    void HandTo(std::function<void()> helper) const;
    /// The samples are wanted now: made on this thread, or asked of the helper they were handed to.
    void Want() const;
    /// The samples are there to be read.
    bool ready() const;

    /// The samples as stored; empty until ready().
    std::span<const std::int16_t> samples() const;
    /// A stored sample in [-1, 1].
    static float ToUnit(std::int16_t sample) { return static_cast<float>(sample) * kToUnit; }
    /// A sample as stored: clipped to [-1, 1], and silent when it is not a number.
    static std::int16_t ToStored(float sample);
    static std::vector<std::int16_t> ToStored(std::span<const float> samples);
    /// Sample `frame` in [-1, 1]; only once ready().
    float Sample(int frame) const { return ToUnit(samples()[static_cast<std::size_t>(frame)]); }

private:
    static constexpr float kToUnit = kSampleStep;
    struct State;

    std::shared_ptr<State> state_;
};

}  // namespace qb
