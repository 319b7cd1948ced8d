// The players: muting keeps time, loops wrap, pitch speeds up, one-shots overlap, nothing clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/AudioPlayer.h"

namespace qb::test {
namespace {

constexpr int kRate = AudioClip::kSampleRate;
// Ramp and fade lengths in whole audio frames. Tests read beyond them when they need the settled
// level.
constexpr int kRampFrames = static_cast<int>(AudioPlayer::kVolumeRampSeconds * kRate);
constexpr int kFadeFrames = static_cast<int>(AudioPlayer::kStopFadeSeconds * kRate);

// With a flat clip, any change in the output comes from the player's gain and not from the clip.
AudioClip Constant(const char* name, int frames, float value) {
    return AudioClip(name, std::vector<float>(static_cast<size_t>(frames), value));
}

// Each sample tells where in the clip it sits: sample i is i / frames.
AudioClip Ramp(int frames) {
    std::vector<float> samples(static_cast<size_t>(frames));
    // The values stay below full scale: in a ramp of 1000 frames the last sample is 0.999.
    for (int i = 0; i < frames; ++i) samples[static_cast<size_t>(i)] = static_cast<float>(i) / frames;
    return AudioClip("Ramp", std::move(samples));
}

// The buffer starts at zero, so whatever is read back comes from this player alone.
std::vector<float> Render(AudioPlayer& player, int frames) {
    std::vector<float> out(static_cast<size_t>(frames), 0.0f);
    player.Render(out.data(), frames);
    return out;
}

class MusicPlayer : public ::testing::Test {
protected:
    // Play has to come last, because setting a different clip stops the player.
    void Start(const AudioClip& clip, bool loop = true) {
        player.SetClip(&clip);
        player.SetLoop(loop);
        player.Play();
    }

    AudioPlayer player;
    // With kRate frames, a sample's value equals its time in seconds.
    const AudioClip ramp = Ramp(kRate);  // one second
};

TEST_F(MusicPlayer, MutedMusicKeepsAdvancingAndUnmutingResumesWhereItIs) {
    Start(ramp);
    Render(player, kRate / 4);
    player.SetVolume(0.0f);
    const std::vector<float> muted = Render(player, kRate / 2);
    EXPECT_TRUE(player.IsPlaying());
    // A quarter second heard plus half a second muted: the position counts both.
    EXPECT_NEAR(player.Position(), 0.75, 1e-6);
    // The first kRampFrames still carry the glide down to zero, so silence is required only after
    // them.
    EXPECT_TRUE(std::all_of(muted.begin() + kRampFrames, muted.end(), [](float s) { return s == 0.0f; }));

    player.SetVolume(1.0f);
    const std::vector<float> resumed = Render(player, kRate / 8);
    // Past the fade-in the output is the clip at 0.75 s on, not its beginning.
    const int frame = kRampFrames + 10;
    EXPECT_NEAR(resumed[frame], ramp.Sample(3 * kRate / 4 + frame), 1e-6);
}

TEST_F(MusicPlayer, VolumeChangesGlideInsteadOfJumping) {
    const AudioClip level = Constant("Level", kRate, 0.5f);
    Start(level);
    Render(player, 100);
    player.SetVolume(0.0f);
    const std::vector<float> out = Render(player, 2 * kRampFrames);
    // Starts with the step from the last sample before the change, 0.5, to the first one after it.
    // A jump right at the call would otherwise go unseen.
    float largestStep = 0.5f - out[0];
    for (size_t i = 1; i < out.size(); ++i)
        largestStep = std::max(largestStep, std::abs(out[i] - out[i - 1]));
    // An instant cut would show as a step of 0.5.
    EXPECT_LT(largestStep, 0.01f);
    EXPECT_EQ(out.back(), 0.0f);
}

TEST_F(MusicPlayer, LoopingClipWrapsAround) {
    const AudioClip shortRamp = Ramp(1000);
    Start(shortRamp);
    const std::vector<float> looped = Render(player, 2500);
    // 2500 frames are two whole loops and half of a third. The indices pick the first sample, both
    // sides of the first join and the very last sample, which is clip frame 499.
    for (int i : {0, 999, 1000, 1001, 2499}) EXPECT_EQ(looped[i], shortRamp.Sample(i % 1000)) << i;
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Position(), 500.0 / kRate, 1e-9);
}

TEST_F(MusicPlayer, ClipWithoutLoopStopsAtItsEnd) {
    const AudioClip shortRamp = Ramp(1000);
    Start(shortRamp, false);
    const std::vector<float> once = Render(player, 2500);
    EXPECT_FALSE(player.IsPlaying());
    // Running off the end rewinds to the start; the position doesn't stay at the clip's length.
    EXPECT_EQ(player.Position(), 0.0);
    EXPECT_EQ(once[999], shortRamp.Sample(999));
    EXPECT_TRUE(std::all_of(once.begin() + 1000, once.end(), [](float s) { return s == 0.0f; }));
}

struct PitchCase {
    float pitch;
    double expectedSecondsAfterOne;
};

// Takes WithParamInterface instead of TestWithParam, since the fixture already derives from Test
// and a second Test base would be ambiguous.
class MusicPitch : public MusicPlayer, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(MusicPitch, PlaysThroughTheClipAtThePitchRate) {
    // Four seconds leave room for one second at the highest pitch without a wrap, which would
    // spoil the position check.
    const AudioClip longRamp = Ramp(4 * kRate);
    Start(longRamp);
    player.SetPitch(GetParam().pitch);
    const std::vector<float> out = Render(player, kRate);
    EXPECT_NEAR(player.Position(), GetParam().expectedSecondsAfterOne, 1e-6);
    // Between samples the player reads the clip at the exact fractional position.
    const int frame = kRate / 2 + 3;
    // Uses the player's own pitch, not the requested one, because the request of 10 is clamped.
    // The clip is a straight line, so interpolating between two samples gives the fractional
    // position divided by the length.
    const double clipFrame = frame * static_cast<double>(player.pitch());
    EXPECT_NEAR(out[frame], clipFrame / longRamp.frames(), AudioClip::kSampleStep);
}

// The last case asks for more than the player allows and expects to advance at kMaxPitch.
INSTANTIATE_TEST_SUITE_P(Rates, MusicPitch,
                         ::testing::Values(PitchCase{1.0f, 1.0}, PitchCase{1.3f, 1.3}, PitchCase{0.5f, 0.5},
                                           PitchCase{10.0f, AudioPlayer::kMaxPitch}));

TEST_F(MusicPlayer, StopFadesOutAndRewinds) {
    const AudioClip level = Constant("Level", kRate, 0.5f);
    Start(level);
    Render(player, 100);
    // The state changes at once, stopped and rewound, while the sound itself goes on fading
    // through the next kFadeFrames of output. Callers therefore can't use IsPlaying to tell
    // whether the player is silent yet.
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Position(), 0.0);
    const std::vector<float> out = Render(player, 2 * kFadeFrames);
    EXPECT_NEAR(out[0], 0.5f, 0.01f);
    EXPECT_LT(out[kFadeFrames / 2], out[0]);
    EXPECT_EQ(out[kFadeFrames], 0.0f);
}

TEST_F(MusicPlayer, ChangingTheClipStopsButSettingTheSameOneDoesNot) {
    Start(ramp);
    Render(player, 1000);
    // The same clip again must be a no-op, so that code may set the current tune repeatedly
    // without restarting it.
    player.SetClip(&ramp);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Position(), 1000.0 / kRate, 1e-9);

    const AudioClip other = Ramp(500);
    player.SetClip(&other);
    EXPECT_FALSE(player.IsPlaying());
    player.SetClip(nullptr);
    // Without a clip, Play has nothing to start and leaves the player stopped.
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
}

TEST(EffectsPlayer, OneShotsOverlapAndEndByThemselves) {
    AudioPlayer effects;
    const AudioClip longer = Constant("Coin Get", 1000, 0.25f);
    const AudioClip shorter = Constant("Jump", 500, 0.5f);
    effects.PlayOneShot(longer);
    Render(effects, 200);
    // Starts with 800 frames of the longer clip left. Its volume scales 0.5 to 0.25, so both
    // voices add up to 0.5 until frame 500, the longer one goes on alone until 800, and silence
    // follows.
    effects.PlayOneShot(shorter, 0.5f);
    EXPECT_EQ(effects.OneShotCount(), 2);
    // IsPlaying speaks for the player's main clip only; one-shots have their own count.
    EXPECT_FALSE(effects.IsPlaying());

    const std::vector<float> out = Render(effects, 1000);
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.25f);
    EXPECT_FLOAT_EQ(out[499], 0.25f + 0.25f);
    EXPECT_FLOAT_EQ(out[500], 0.25f);
    EXPECT_FLOAT_EQ(out[799], 0.25f);
    EXPECT_EQ(out[800], 0.0f);
    EXPECT_EQ(effects.OneShotCount(), 0);

    // The log lists one-shots in the order they started, including those that have ended, and
    // taking it empties it.
    EXPECT_EQ(effects.TakeOneShotLog(), (std::vector<std::string>{"Coin Get", "Jump"}));
    EXPECT_TRUE(effects.TakeOneShotLog().empty());
}

TEST(EffectsPlayer, TooManyOneShotsFadeTheOldestOut) {
    AudioPlayer effects;
    constexpr float kLevel = 1.0f / 128;  // stored exactly
    const AudioClip tap = Constant("Button Tap", kRate, kLevel);
    for (int i = 0; i < AudioPlayer::kMaxOneShots + 3; ++i) effects.PlayOneShot(tap);
    // The count drops to the limit immediately, though the three displaced voices are still
    // fading. The first output sample therefore holds about kMaxOneShots + 3 levels, and the one
    // after the fade holds kMaxOneShots.
    EXPECT_EQ(effects.OneShotCount(), AudioPlayer::kMaxOneShots);
    const std::vector<float> out = Render(effects, kFadeFrames + 1);
    EXPECT_NEAR(out.front(), kLevel * (AudioPlayer::kMaxOneShots + 3), 1e-4);
    EXPECT_NEAR(out.back(), kLevel * AudioPlayer::kMaxOneShots, 1e-4);
    // Displaced one-shots stay in the log: it records what was started, not what survived.
    EXPECT_EQ(effects.TakeOneShotLog().size(), static_cast<size_t>(AudioPlayer::kMaxOneShots + 3));
}

// A clip that counts how often it is synthesized.
struct CountedClip {
    int made = 0;
    // The function captures this object's address, so a CountedClip must stay where it was built;
    // a copy's clip would count into the original.
    AudioClip clip{"Counted", 1000, [this] {
                       ++made;
                       return AudioClip::ToStored(std::vector<float>(1000, 0.5f));
                   }};
};

TEST(ClipOnDemand, IsMadeWhenFirstHeardAndNeverWhenOnlySkipped) {
    CountedClip counted;
    AudioPlayer player;
    player.SetClip(&counted.clip);
    player.SetLoop(true);
    player.Play();
    // Skipping moves the position using only the clip's length, so no samples are needed.
    player.Skip(600);
    EXPECT_EQ(counted.made, 0);
    EXPECT_NEAR(player.Position(), 600.0 / kRate, 1e-9);

    const std::vector<float> out = Render(player, 600);  // on across the loop's end
    EXPECT_EQ(counted.made, 1);
    EXPECT_EQ(out[kRampFrames], 0.5f);
    // 600 skipped plus 600 rendered is 1200, which wraps in the 1000-frame loop to 200.
    EXPECT_NEAR(player.Position(), 200.0 / kRate, 1e-9);
    Render(player, 100);
    EXPECT_EQ(counted.made, 1);
}

TEST(ClipOnDemand, LeftToAHelperItHoldsItsVoiceAtTheStartUntilMade) {
    CountedClip counted;
    int asked = 0;
    // Once handed to a helper, a clip that is needed calls this function instead of being
    // synthesized inside Render.
    counted.clip.HandTo([&asked] { ++asked; });
    AudioPlayer effects;
    effects.PlayOneShot(counted.clip);
    const std::vector<float> waiting = Render(effects, 300);
    Render(effects, 300);
    // Two renders needed the clip, but the request goes out only once.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(counted.made, 0);
    EXPECT_TRUE(std::all_of(waiting.begin(), waiting.end(), [](float s) { return s == 0.0f; }));
    EXPECT_EQ(effects.OneShotCount(), 1);

    counted.clip.Make();  // as the helper thread would
    const std::vector<float> heard = Render(effects, 1200);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(heard[0], 0.5f);
    EXPECT_EQ(heard[999], 0.5f);  // the whole clip, from its start
    // All 1000 frames are heard after the wait, so the 600 silent frames before used up none of
    // the clip.
    EXPECT_EQ(heard[1000], 0.0f);
    EXPECT_EQ(effects.OneShotCount(), 0);
}

}  // namespace
}  // namespace qb::test
