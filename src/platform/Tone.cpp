// One synthesized sound event: a waveform under a click-free envelope, with an optional pitch glide.
#include "platform/Tone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/AudioClip.h"

namespace qb {

namespace {

// Pitch, vibrato and the noise filter are updated once per block; the per-sample work is then
// plain loops over arrays, which the compiler turns into vector code.
constexpr int kBlockFrames = 32;
using Block = std::array<float, kBlockFrames>;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kWarmSecond = 0.35f;
constexpr float kWarmThird = 0.12f;
constexpr float kChimeOctave = 0.3f;
constexpr float kChimeTwoOctaves = 0.12f;

// Fraction of a non-negative phase; truncation is far cheaper than std::floor on baseline x86-64.
float Fraction(float turns) {
    return turns - static_cast<float>(static_cast<int>(turns));
}
double Fraction(double turns) {
    return turns - static_cast<double>(static_cast<long long>(turns));
}

// sin(2 pi turns) for turns >= 0, without branches: the phase is folded into [-1/4, 1/4], where a
// short odd polynomial is within 1e-5 of std::sin.
float SineOfTurns(float turns) {
    const float x = 0.25f - std::abs(Fraction(turns + 0.25f) - 0.5f);
    const float y = kTwoPi * x;
    const float y2 = y * y;
    return y * (1.0f + y2 * (-1.0f / 6 + y2 * (1.0f / 120 + y2 * (-1.0f / 5040 + y2 / 362880))));
}

float TriangleOfTurns(float turns) {
    return 4.0f * std::abs(Fraction(turns + 0.25f) - 0.5f) - 1.0f;
}

void FillPeriodicWave(Waveform wave, const Block& phases, Block& out, int frames) {
    switch (wave) {
        case Waveform::Sine:
            for (int i = 0; i < frames; ++i) out[i] = SineOfTurns(phases[i]);
            break;
        case Waveform::Triangle:
            for (int i = 0; i < frames; ++i) out[i] = TriangleOfTurns(phases[i]);
            break;
        case Waveform::Warm:
            // Harmonics by the multiple-angle formulas: two polynomials per sample instead of three.
            for (int i = 0; i < frames; ++i) {
                const float sine = SineOfTurns(phases[i]);
                const float cosine = SineOfTurns(phases[i] + 0.25f);
                const float second = 2.0f * sine * cosine;
                const float third = sine * (3.0f - 4.0f * sine * sine);
                out[i] =
                    (sine + kWarmSecond * second + kWarmThird * third) / (1.0f + kWarmSecond + kWarmThird);
            }
            break;
        case Waveform::Chime:
            for (int i = 0; i < frames; ++i) {
                const float sine = SineOfTurns(phases[i]);
                const float cosine = SineOfTurns(phases[i] + 0.25f);
                const float second = 2.0f * sine * cosine;
                const float fourth = 2.0f * second * (1.0f - 2.0f * sine * sine);
                out[i] = (sine + kChimeOctave * second + kChimeTwoOctaves * fourth) /
                         (1.0f + kChimeOctave + kChimeTwoOctaves);
            }
            break;
        case Waveform::Noise:
            break;
    }
}

// One-pole low-pass coefficient for a cutoff.
float LowpassCoefficient(double hz) {
    return static_cast<float>(1.0 -
                              std::exp(-2.0 * std::numbers::pi * std::max(hz, 1.0) / AudioClip::kSampleRate));
}

// White noise through a one-pole high-pass and a two-pole low-pass (two one-poles in a row, so
// the highs above the cutoff really fall away: a soft "puff" rather than a hiss).
class FilteredNoise {
public:
    FilteredNoise(std::uint32_t seed, float highpassHz)
        : state_(seed == 0 ? 1u : seed),
          highpass_(highpassHz > 0.0f ? LowpassCoefficient(highpassHz) : 0.0f) {}

    void Fill(double lowpassHz, Block& out, int frames) {
        const float lowpass = LowpassCoefficient(lowpassHz);
        // A narrower low-pass passes less power; dividing by the filter's gain on white noise,
        // sqrt(sum of its squared impulse response), keeps the loudness where the tone's level says.
        const float pole = 1.0f - lowpass;
        const float poleSquared = pole * pole;
        const float power = lowpass * lowpass * lowpass * lowpass * (1.0f + poleSquared) /
                            ((1.0f - poleSquared) * (1.0f - poleSquared) * (1.0f - poleSquared));
        const float loudness = 1.0f / std::sqrt(power);
        for (int i = 0; i < frames; ++i) {
            state_ ^= state_ << 13;
            state_ ^= state_ >> 17;
            state_ ^= state_ << 5;
            float white = static_cast<float>(state_) / 2147483648.0f - 1.0f;
            lows_ += highpass_ * (white - lows_);
            white -= lows_;
            firstPole_ += lowpass * (white - firstPole_);
            secondPole_ += lowpass * (firstPole_ - secondPole_);
            out[i] = secondPole_ * loudness;
        }
    }

private:
    std::uint32_t state_;
    float highpass_;
    float lows_ = 0.0f;
    float firstPole_ = 0.0f;
    float secondPole_ = 0.0f;
};

int ToFrames(float seconds) {
    return static_cast<int>(std::lround(seconds * AudioClip::kSampleRate));
}

}  // namespace

void Tone::MixInto(std::vector<float>& buffer, int startFrame) const {
    MixInto(buffer, 0, startFrame, static_cast<int>(buffer.size()));
}

void Tone::MixInto(std::span<float> window, int windowStart, int startFrame, int bufferFrames) const {
    const int frames = std::min(ToFrames(seconds), bufferFrames - startFrame);
    const int windowEnd = windowStart + static_cast<int>(window.size());
    if (frames <= 1 || startFrame < 0 || startFrame + frames <= windowStart || startFrame >= windowEnd)
        return;
    // Short tones squeeze their ramps so both still fit.
    int attackFrames = std::max(1, ToFrames(attackSeconds));
    int releaseFrames = std::max(1, ToFrames(releaseSeconds));
    if (attackFrames + releaseFrames > frames) {
        attackFrames = std::max(1, frames * attackFrames / (attackFrames + releaseFrames));
        releaseFrames = std::max(1, frames - attackFrames);
    }

    const double secondsPerFrame = 1.0 / AudioClip::kSampleRate;
    const double glidePerBlock =
        std::pow(static_cast<double>(endHz) / startHz, static_cast<double>(kBlockFrames) / frames);
    const double decayPerFrame = std::exp(-secondsPerFrame / std::max(decaySeconds, 1e-4f));
    const double vibratoDepth = std::exp2(vibratoSemitones / 12.0) - 1.0;
    const float attackStep = 1.0f / static_cast<float>(attackFrames);
    const float releaseStep = 1.0f / static_cast<float>(releaseFrames);

    FilteredNoise noise(seed, highpassHz);
    Block phases{};
    Block samples{};
    double hz = startHz;
    double phase = 0.0;
    double decay = 1.0;  // the decay's progress at the start of the block
    // The tone's frame f lands at window[f - firstInWindow]; only frames inside the window are written.
    const int firstInWindow = windowStart - startFrame;
    const int pastWindow = windowEnd - startFrame;
    for (int start = 0; start < std::min(frames, pastWindow); start += kBlockFrames) {
        const int count = std::min(kBlockFrames, frames - start);
        if (wave == Waveform::Noise) {
            noise.Fill(hz, samples, count);
        } else {
            const double vibrato =
                vibratoHz > 0.0f
                    ? 1.0 + vibratoDepth *
                                SineOfTurns(static_cast<float>(Fraction(vibratoHz * start * secondsPerFrame)))
                    : 1.0;
            const float step = static_cast<float>(hz * vibrato * secondsPerFrame);
            for (int i = 0; i < count; ++i)
                phases[i] = static_cast<float>(phase) + step * static_cast<float>(i);
            phase = Fraction(phase + step * static_cast<double>(count));
            FillPeriodicWave(wave, phases, samples, count);
        }

        // The decay runs from the end of the attack, interpolated across the block.
        const int decayFrames = std::clamp(start + count - attackFrames, 0, count);
        const double decayEnd = decay * std::pow(decayPerFrame, decayFrames);
        const float decayStep = static_cast<float>((decayEnd - decay) / count);
        for (int i = std::max(firstInWindow - start, 0); i < std::min(count, pastWindow - start); ++i) {
            const int frame = start + i;
            const float attack = std::min(1.0f, static_cast<float>(frame) * attackStep);
            const float release = std::min(1.0f, static_cast<float>(frames - 1 - frame) * releaseStep);
            const float decayed = static_cast<float>(decay) + decayStep * static_cast<float>(i);
            window[static_cast<std::size_t>(frame - firstInWindow)] +=
                level * attack * release * (sustain + (1.0f - sustain) * decayed) * samples[i];
        }
        decay = decayEnd;
        hz *= glidePerBlock;
    }
}

void ScaleToPeak(std::span<float> samples, float peak) {
    float loudest = 0.0f;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& sample : samples) sample *= scale;
}

}  // namespace qb
