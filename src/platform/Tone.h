// One synthesized sound event: a waveform under a click-free envelope, with an optional pitch glide.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qb {

enum class Waveform {
    Sine,
    Triangle,
    Warm,   ///< sine with soft second and third harmonics: a rounded, woody voice
    Chime,  ///< sine with octave overtones: a small bell
    Noise,  ///< white noise through a low-pass at the tone's frequency (and an optional high-pass)
};

/// Every tone starts from silence (attack ramp) and ends in silence (release ramp), so tones can be
/// laid end to end or over each other without clicks.
struct Tone {
    Waveform wave = Waveform::Sine;
    float seconds = 0.1f;    ///< whole length; the release ends exactly here
    float startHz = 440.0f;  ///< for Noise: the low-pass cutoff
    float endHz = 440.0f;    ///< reached at the end, gliding evenly in pitch
    float level = 1.0f;      ///< periodic waves never go beyond it; noise is as loud as plain white noise
    float attackSeconds = 0.005f;
    float decaySeconds = 0.2f;  ///< time for the fall from the peak towards sustain to shrink by 1/e
    float sustain = 0.0f;       ///< level the decay settles at, as a fraction of the peak
    float releaseSeconds = 0.02f;
    float vibratoSemitones = 0.0f;
    float vibratoHz = 0.0f;
    float highpassHz = 0.0f;  ///< Noise only; 0 keeps the lows
    std::uint32_t seed = 1;   ///< Noise only: the same seed gives the same noise

    /// Adds the tone to `buffer` from `startFrame` on; what would fall past the end is left out.
    void MixInto(std::vector<float>& buffer, int startFrame) const;
    /// The same for a buffer of `bufferFrames` frames of which only `window`, from frame `windowStart`
    /// on, is at hand: the tone sounds exactly as it would in the whole buffer.
    void MixInto(std::span<float> window, int windowStart, int startFrame, int bufferFrames) const;
};

/// Scales `samples` so that the loudest one reaches `peak`; silence stays silent.
void ScaleToPeak(std::span<float> samples, float peak);

}  // namespace qb
