// The synthesized clips: all there, in range, click-free, and the tunes loop seamlessly.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "platform/AudioPlayer.h"
#include "platform/ClipBank.h"
#include "platform/ClipSynth.h"
#include "platform/TuneBook.h"

namespace qb::test {
namespace {

// A jump larger than this between silence and the first or last sample would be heard as a click.
constexpr float kClickLevel = 0.01f;

// Synthesizes the whole set once and shares it among the tests, which only read it, because making
// every clip again for each test would be slow.
class SynthesizedSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        clips_ = new SynthesizedClips(ClipSynth::Clips());
        for (const auto* list : {&clips_->effects, &clips_->music}) {
            // Clips are made on demand, so each is made here, before a test looks at its samples.
            for (const AudioClip& clip : *list) clip.Make();
        }
    }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }

    // Returns a pointer into the list, valid only as long as the shared set lives, or null when no
    // clip has that name.
    static const AudioClip* Find(const std::vector<AudioClip>& list, const std::string& name) {
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const AudioClip& c) { return c.name() == name; });
        return found == list.end() ? nullptr : &*found;
    }

    // Returns void because the ASSERT macros need that. A failed ASSERT leaves only this function,
    // and the calling test carries on with its remaining checks.
    static void ExpectPlayableAndClickFree(const AudioClip& clip) {
        SCOPED_TRACE(clip.name());
        ASSERT_GT(clip.frames(), 0);
        ASSERT_EQ(clip.samples().size(), static_cast<size_t>(clip.frames()));
        float peak = 0.0f;
        for (int i = 0; i < clip.frames(); ++i) peak = std::max(peak, std::abs(clip.Sample(i)));
        EXPECT_LE(peak, 1.0f);
        // A clip of near silence would pass the range and click checks, so the peak must also have
        // a lower bound.
        EXPECT_GT(peak, 0.1f) << "silent";
        EXPECT_LT(std::abs(clip.Sample(0)), kClickLevel);
        EXPECT_LT(std::abs(clip.Sample(clip.frames() - 1)), kClickLevel);
    }

    static SynthesizedClips* clips_;
};

SynthesizedClips* SynthesizedSet::clips_ = nullptr;

TEST_F(SynthesizedSet, EveryEffectExistsIsShortAndClickFree) {
    for (const char* name : {"Button Tap", "Char Damaged", "Char Death", "Char Eat Food", "Coin Get",
                             "Enemy Death", "Enemy Shoot", "Food Drop", "Jump", "New Best", "Shop"}) {
        const AudioClip* clip = Find(clips_->effects, name);
        ASSERT_NE(clip, nullptr) << name;
        ExpectPlayableAndClickFree(*clip);
        EXPECT_GE(clip->Duration(), 0.05) << name;
        EXPECT_LE(clip->Duration(), 0.8) << name;
    }
    // The loop finds missing names; the count finds extra or duplicate clips that the loop
    // wouldn't notice.
    EXPECT_EQ(clips_->effects.size(), 11u);
}

TEST_F(SynthesizedSet, BothTunesExistAndLastHalfAMinuteAtMost) {
    for (const char* name : {"Hearthwel", "Zindle"}) {
        const AudioClip* clip = Find(clips_->music, name);
        ASSERT_NE(clip, nullptr) << name;
        ExpectPlayableAndClickFree(*clip);
        EXPECT_GE(clip->Duration(), 16.0) << name;
        EXPECT_LE(clip->Duration(), 32.0) << name;
    }
    EXPECT_EQ(clips_->music.size(), 2u);
}

TEST_F(SynthesizedSet, LoopingTunesJoinWithoutAJumpAtAnyPitch) {
    constexpr int kAround = AudioClip::kSampleRate / 1000;  // a millisecond either side of the join
    for (const AudioClip& tune : clips_->music) {
        for (float pitch : {1.0f, 1.3f}) {
            SCOPED_TRACE(tune.name() + " at pitch " + std::to_string(pitch));
            AudioPlayer player;
            player.SetClip(&tune);
            player.SetLoop(true);
            player.SetPitch(pitch);
            player.Play();
            // Play up to about 10 ms before the end, then on across the join.
            const int lead = static_cast<int>((tune.frames() - AudioClip::kSampleRate / 100) / pitch);
            std::vector<float> out(static_cast<size_t>(lead), 0.0f);
            player.Render(out.data(), lead);
            // Position is in seconds, so it is turned back into clip frames to find how much of
            // the tune is left.
            const double framesToEnd = tune.frames() - player.Position() * AudioClip::kSampleRate;
            // Each output sample moves the clip on by the pitch: with 130 clip frames left at
            // pitch 1.3, the join comes after 100 output samples. Rounding up picks the first
            // sample at or past the end.
            const auto join = static_cast<size_t>(std::ceil(framesToEnd / pitch));
            std::vector<float> across(join + kAround, 0.0f);
            player.Render(across.data(), static_cast<int>(across.size()));
            // Without a wrap the position would still be near the tune's end, many seconds in, and
            // the check below would never have seen a join.
            ASSERT_LT(player.Position(), 0.01);  // it wrapped
            // Compares neighbours in a window around the join. The lead leaves about 10 ms of the
            // clip, several times the window even at the higher pitch, so the index can't run
            // below zero.
            for (size_t i = join - kAround; i < across.size(); ++i) {
                ASSERT_LT(std::abs(across[i] - across[i - 1]), kClickLevel)
                    << "at " << i << ", the join at " << join;
            }
        }
    }
}

// Waits (half a minute at most: a tune takes a while under the sanitizers on a busy machine) for the
// helper to make the clip.
bool MadeSoon(const AudioClip& clip) {
    for (int i = 0; i < 3000 && !clip.ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Asks once more, so a clip finished during the last sleep still counts.
    return clip.ready();
}

// Order matters here: every effect is waited for before the tune is checked, which shows that the
// helper got through its first work without touching the tunes.
TEST(ClipBankHelper, MakesTheEffectsAtOnceAndATuneOnlyWhenWanted) {
    ClipBank bank;
    bank.Prepare();
    for (const AudioClip& effect : bank.effects()) EXPECT_TRUE(MadeSoon(effect)) << effect.name();
    const AudioClip& home = bank.music().front();
    EXPECT_FALSE(home.ready());
    home.Want();  // returns at once: the helper makes it
    EXPECT_TRUE(MadeSoon(home));
    // Wanting one tune must not make the other one as well.
    EXPECT_FALSE(bank.music().back().ready());
}

TEST(TuneBookData, EveryTrackFillsTheLoopWithWholeRepeats) {
    for (const Tune& tune : {TuneBook::Hearthwel(), TuneBook::Zindle()}) {
        for (size_t i = 0; i < tune.tracks.size(); ++i) {
            const float pattern = tune.tracks[i].PatternBeats();
            ASSERT_GT(pattern, 0.0f) << tune.name << " track " << i;
            const float repeats = tune.beats / pattern;
            // The repeat count must be whole: a pattern of 16 beats fits a 64-beat tune 4 times,
            // while one of 24 would give 2.67 and be cut off where the loop starts over.
            EXPECT_FLOAT_EQ(repeats, std::round(repeats))
                << tune.name << " track " << i << " has " << pattern << " beats";
        }
    }
}

}  // namespace
}  // namespace qb::test
