// The mixer: exact sample counts per game frame, a limiter that never leaves [-1, 1].
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/AudioMixer.h"
#include "platform/GameTime.h"
#include "platform/headless/SilentAudioDevice.h"

namespace qb::test {
namespace {

// Audio frames are single mono samples at this rate; the game frames in these tests are the steps
// passed to Advance.
constexpr int kRate = AudioClip::kSampleRate;

// Keeps what it is given, to look at the mixed sound.
class RecordingDevice final : public AudioDevice {
public:
    void Submit(const float* mono, int frames) override {
        // Appends each block, so the vector holds the whole sound in order and its size is the
        // number of samples submitted so far.
        samples.insert(samples.end(), mono, mono + frames);
        ++submissions;
    }
    std::vector<float> samples;
    int submissions = 0;
};

struct FrameRateCase {
    const char* name;
    double frameSeconds;
    int framesPerSecond;
};

class MixerFrameRate : public ::testing::TestWithParam<FrameRateCase> {};

// Steps such as 1/30 or 1/144 have no exact binary value, and a step needn't be a whole number of
// samples. The total is compared after every simulated second, so an error that builds up, even by
// one sample, stops the test at the second where it first shows.
TEST_P(MixerFrameRate, TenMinutesOfFramesRenderExactlyTheSampleRate) {
    constexpr int kSeconds = 600;
    AudioMixer mixer;
    SilentAudioDevice device;
    for (int second = 0; second < kSeconds; ++second) {
        for (int frame = 0; frame < GetParam().framesPerSecond; ++frame)
            mixer.Advance(GetParam().frameSeconds, device);
        ASSERT_EQ(device.framesSubmitted(), static_cast<std::int64_t>(second + 1) * kRate)
            << "after second " << second;
    }
    EXPECT_EQ(mixer.framesRendered(), device.framesSubmitted());
}

// The lambda turns each case's name into the test's suffix. GoogleTest accepts only letters,
// digits and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Steps, MixerFrameRate,
                         ::testing::Values(FrameRateCase{"ThirtyAsDouble", 1.0 / 30, 30},
                                           FrameRateCase{"ThirtyAsFloat", GameTime::kFrameSeconds, 30},
                                           FrameRateCase{"Sixty", 1.0 / 60, 60},
                                           FrameRateCase{"OneFortyFour", 1.0 / 144, 144}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mixer, ThirtyFramesASecondSubmitEvenBlocks) {
    AudioMixer mixer;
    RecordingDevice device;
    for (int frame = 0; frame < 300; ++frame) {
        mixer.Advance(GameTime::kFrameSeconds, device);
        // The expected total is computed afresh from the frame number, so rounding in one step
        // can't be hidden by the next.
        ASSERT_EQ(device.samples.size(), static_cast<size_t>((frame + 1) * kRate / 30)) << frame;
    }
    // Zero and negative steps must add no samples and take none back: the total stays at ten
    // seconds.
    mixer.Advance(0.0, device);
    mixer.Advance(-1.0, device);
    EXPECT_EQ(device.samples.size(), static_cast<size_t>(10 * kRate));
}

TEST(Mixer, LongStepsArriveInBlocksAndMoveBothPlayers) {
    AudioMixer mixer;
    RecordingDevice device;
    const AudioClip tune("Tune", std::vector<float>(10 * kRate, 0.2f));
    // A tenth of a second long, so the effect is over well before the one-second step ends.
    const AudioClip ding("Coin Get", std::vector<float>(kRate / 10, 0.3f));
    mixer.music().SetClip(&tune);
    mixer.music().Play();
    mixer.effects().PlayOneShot(ding);
    mixer.Advance(1.0, device);
    // Division rounded up: the second is cut into full blocks, with a shorter last one when the
    // rate isn't a multiple of the block size.
    EXPECT_EQ(device.submissions, (kRate + AudioMixer::kBlockFrames - 1) / AudioMixer::kBlockFrames);
    EXPECT_NEAR(mixer.music().Position(), 1.0, 1e-9);
    EXPECT_EQ(mixer.effects().OneShotCount(), 0);
    // Below the knee the mix is untouched, to the clips' stored precision.
    EXPECT_NEAR(device.samples[0], 0.2f + 0.3f, AudioClip::kSampleStep);
    // Half a second in, the effect has ended and only the tune is left.
    EXPECT_NEAR(device.samples[kRate / 2], 0.2f, AudioClip::kSampleStep);
}

TEST(Mixer, ADeviceNobodyHearsMakesNoClipButTimeRuns) {
    AudioMixer mixer;
    SilentAudioDevice device;
    int made = 0;
    // This clip knows its length up front but makes its samples through the function, so the
    // counter shows whether anyone asked for them.
    const AudioClip tune("Tune", 10 * kRate, [&made] {
        ++made;
        return AudioClip::ToStored(std::vector<float>(10 * kRate, 0.2f));
    });
    mixer.music().SetClip(&tune);
    mixer.music().Play();
    // For a silent device the mixer moves the players on without reading samples, yet the position
    // and the submitted frame count advance just as for an audible one.
    mixer.Advance(2.0, device);
    EXPECT_EQ(made, 0);
    EXPECT_NEAR(mixer.music().Position(), 2.0, 1e-9);
    EXPECT_EQ(device.framesSubmitted(), 2 * kRate);
}

TEST(Mixer, LoudMixesBendBelowFullScale) {
    AudioMixer mixer;
    const AudioClip loud("Loud", std::vector<float>(1000, 1.0f));
    mixer.music().SetClip(&loud);
    mixer.music().Play();
    mixer.effects().PlayOneShot(loud);
    mixer.effects().PlayOneShot(loud);
    // 500 frames are half of the clip, so all three voices sound in every sample and the unlimited
    // sum is about 3.0.
    std::vector<float> out(500, 0.0f);
    mixer.Render(out.data(), static_cast<int>(out.size()));
    for (float sample : out) {
        EXPECT_GT(sample, AudioMixer::kLimiterKnee);
        EXPECT_LE(sample, 1.0f);
    }
}

TEST(Mixer, LimiterIsIdentityBelowTheKneeAndSmoothAndBoundedAbove) {
    // The knee itself still belongs to the untouched range, and equality is exact, so quiet mixes
    // pass through bit for bit.
    for (float x : {0.0f, 0.3f, -0.5f, AudioMixer::kLimiterKnee}) EXPECT_EQ(AudioMixer::Limit(x), x);
    float previous = AudioMixer::Limit(0.0f);
    for (float x = 0.001f; x < 10.0f; x += 0.001f) {
        const float limited = AudioMixer::Limit(x);
        ASSERT_GE(limited, previous) << x;
        // The input rises by 0.001 per step, so a slope of at most 1 gives at most that much; the
        // extra 0.0001 absorbs float rounding. A jump in level at the knee would exceed it.
        ASSERT_LE(limited - previous, 0.0011f) << x;  // no kink at the knee
        ASSERT_LE(limited, 1.0f) << x;
        ASSERT_EQ(AudioMixer::Limit(-x), -limited) << x;
        previous = limited;
    }
}

}  // namespace
}  // namespace qb::test
