// The synthesis pieces: tones sound at their pitch between silent ends; tunes read and lay out notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/Tune.h"

namespace qb::test {
namespace {

constexpr int kRate = AudioClip::kSampleRate;

// Counts a sine-like tone's periods.
int UpwardZeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return crossings;
}

float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0.0f;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

// The largest difference between the sound and itself `lag` frames later, over [from, to).
float LargestChangeOverLag(const std::vector<float>& s, size_t from, size_t to, size_t lag) {
    float largest = 0.0f;
    for (size_t i = from; i + lag < to; ++i) largest = std::max(largest, std::abs(s[i + lag] - s[i]));
    return largest;
}

class ToneWaveform : public ::testing::TestWithParam<Waveform> {};

TEST_P(ToneWaveform, SoundsAtItsPitchAndLevelBetweenSilentEnds) {
    constexpr float kHz = 441.0f;  // a period of exactly 100 frames
    constexpr size_t kPeriod = 100;
    const Tone tone{.wave = GetParam(),
                    .seconds = 1.0f,
                    .startHz = kHz,
                    .endHz = kHz,
                    .level = 0.5f,
                    .decaySeconds = 10.0f,
                    .sustain = 1.0f};
    std::vector<float> s(static_cast<size_t>(kRate + 100), 0.0f);
    tone.MixInto(s, 50);
    EXPECT_EQ(s[49], 0.0f);
    EXPECT_EQ(s[50], 0.0f);  // the attack starts from silence
    EXPECT_LT(std::abs(s[50 + kRate - 1]), 1e-6f);
    EXPECT_EQ(s[50 + kRate], 0.0f);

    const size_t from = kRate / 10, to = kRate / 2;  // past the attack, before the release
    EXPECT_LT(LargestChangeOverLag(s, from, to, kPeriod), 1e-3f);
    EXPECT_GT(LargestChangeOverLag(s, from, to, kPeriod / 2), 0.2f) << "an octave too high";
    // The wave never goes beyond `level`; harmonics out of phase keep it somewhat below.
    EXPECT_LE(Peak(s, from, to), 0.5f + 1e-3f);
    EXPECT_GT(Peak(s, from, to), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Periodic, ToneWaveform,
                         ::testing::Values(Waveform::Sine, Waveform::Triangle, Waveform::Warm,
                                           Waveform::Chime));

TEST(Tone, GlidesFromStartToEndPitch) {
    const Tone jump{
        .wave = Waveform::Sine, .seconds = 1.0f, .startHz = 200.0f, .endHz = 800.0f, .sustain = 1.0f};
    std::vector<float> s(static_cast<size_t>(kRate), 0.0f);
    jump.MixInto(s, 0);
    // An even glide in pitch: a quarter second near each end runs near 200 * 4^(1/8) and 800 / 4^(1/8).
    EXPECT_NEAR(UpwardZeroCrossings(s, 0, kRate / 4) * 4, 200 * std::pow(4.0, 0.125), 8);
    EXPECT_NEAR(UpwardZeroCrossings(s, 3 * kRate / 4, kRate) * 4, 800 / std::pow(4.0, 0.125), 8);
}

TEST(Tone, NoiseRepeatsForASeedAndDiffersForAnother) {
    const Tone puff{.wave = Waveform::Noise, .seconds = 0.2f, .startHz = 2000.0f, .endHz = 300.0f, .seed = 7};
    Tone other = puff;
    other.seed = 8;
    std::vector<float> a(static_cast<size_t>(kRate / 4), 0.0f), b = a, c = a;
    puff.MixInto(a, 0);
    puff.MixInto(b, 0);
    other.MixInto(c, 0);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_GT(Peak(a, 0, a.size()), 0.1f);
}

TEST(Tone, PartsPastTheBufferAreLeftOutAndStillFadeOut) {
    const Tone tone{.wave = Waveform::Sine, .seconds = 1.0f, .sustain = 1.0f};
    std::vector<float> s(1000, 0.0f);
    tone.MixInto(s, 500);
    EXPECT_LT(std::abs(s.back()), 1e-6f);
    EXPECT_GT(Peak(s, 500, 1000), 0.5f);
    tone.MixInto(s, 2000);  // entirely past the end: nothing, and no write out of bounds
}

TEST(ParseNotes, ReadsPitchesRestsHitsAndLengths) {
    EXPECT_EQ(ParseNotes("A4:1 C4:.5 F#3:1.5\n  Bb2:2 -:0.25 x:.5 C-1:1"),
              (std::vector<Note>{{69, 1.0f},
                                 {60, 0.5f},
                                 {54, 1.5f},
                                 {46, 2.0f},
                                 {Note::kRest, 0.25f},
                                 {Note::kHit, 0.5f},
                                 {0, 1.0f}}));
    EXPECT_TRUE(ParseNotes("  ").empty());
}

TEST(ParseNotes, RejectsWhatItCannotRead) {
    for (const char* bad : {"H4:1", "C4", "C4:", "C4:0", "C4:-1", "C:1", "C#x:1", "C4:1x", "y:1"}) {
        EXPECT_THROW(ParseNotes(bad), std::invalid_argument) << bad;
    }
}

TEST(TuneRender, RepeatsShortTracksAndKeepsRestsSilent) {
    // 4 beats at 60 BPM: a one-beat drum pattern sounds four times, the melody only in its first beat.
    const Instrument pluck{.tone = {.wave = Waveform::Sine, .decaySeconds = 10.0f, .sustain = 1.0f}};
    const Instrument tick{.tone = {.wave = Waveform::Sine, .startHz = 1000.0f, .endHz = 1000.0f},
                          .maxSeconds = 0.1f};
    const Tune tune{.name = "Test",
                    .bpm = 60.0f,
                    .beats = 4.0f,
                    .tracks = {{pluck, ParseNotes("A4:1 -:3")}, {tick, ParseNotes("x:1")}}};
    const std::vector<float> s = tune.Render(0.5f);
    EXPECT_EQ(tune.Frames(), 4 * kRate);
    ASSERT_EQ(s.size(), static_cast<size_t>(4 * kRate));
    EXPECT_NEAR(Peak(s, 0, s.size()), 0.5f, 1e-6f);
    for (int beat = 0; beat < 4; ++beat) {
        const size_t start = static_cast<size_t>(beat * kRate);
        EXPECT_GT(Peak(s, start, start + kRate / 10), 0.05f) << "tick " << beat;
        if (beat > 0) {
            EXPECT_EQ(Peak(s, start + kRate / 10, start + kRate), 0.0f) << "rest in beat " << beat;
        }
    }
    // After the tick, the first beat holds the melody's A4.
    EXPECT_GT(Peak(s, kRate / 5, kRate / 2), 0.1f);
    EXPECT_NEAR(UpwardZeroCrossings(s, kRate / 5, kRate), 440 * 0.8, 2);
}

TEST(TuneRender, AClipMadeAFewSecondsAtATimeIsTheWholeRenderStored) {
    // Ten seconds at 60 BPM, so the clip is mixed in three windows; notes and noise cross their edges.
    const Instrument pad{.tone = {.wave = Waveform::Warm, .decaySeconds = 2.0f, .sustain = 0.6f}};
    const Instrument hat{.tone = {.wave = Waveform::Noise, .startHz = 6000.0f, .endHz = 3000.0f},
                         .maxSeconds = 0.3f};
    const Tune tune{.name = "Edges",
                    .bpm = 60.0f,
                    .beats = 10.0f,
                    .tracks = {{pad, ParseNotes("C4:3.5 E4:1 G4:3 -:.5 C5:2")}, {hat, ParseNotes("x:.75 x:.25")}}};
    const AudioClip clip = tune.Clip(0.7f);
    EXPECT_EQ(clip.name(), "Edges");
    ASSERT_EQ(clip.frames(), tune.Frames());
    clip.Make();
    const std::vector<std::int16_t> whole = AudioClip::ToStored(tune.Render(0.7f));
    ASSERT_EQ(clip.samples().size(), whole.size());
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), clip.samples().begin()));
}

}  // namespace
}  // namespace qb::test
