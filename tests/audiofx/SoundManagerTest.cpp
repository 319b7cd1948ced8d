/*
 * Runs SoundManager in a real scene with a real mixer and checks what reaches the music and
 * effects sources. The fixture wires the component while its object is inactive, then activates
 * it, and each of its frames advances both the scene and the mixer. Static game-state events
 * choose the tune, while the stored "Music" setting affects the volume and not the playback. Clips
 * come from one bank shared by the tests, since making them is the repeated cost.
 */
#include <gtest/gtest.h>

#include "audiofx/SoundManager.h"
#include "platform/AudioMixer.h"
#include "platform/ClipBank.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "shell/GameStateManager.h"

namespace qb::test {
namespace {

// The clips are synthesized once for the whole program: they are the same every time.
ClipBank& SharedClips() {
    // Built on the first call and kept until the program ends, so the pointers that fixtures hand
    // to their SoundManager stay valid.
    static ClipBank bank;
    return bank;
}

// Members are destroyed in reverse order, so the scene goes before the services, mixer and store
// that its objects point to. The sound pointer does not own anything.
struct SoundFixture {
    MemoryStore store;
    AudioMixer mixer;
    Services services;
    std::unique_ptr<Scene> scene;
    SoundManager* sound = nullptr;

    explicit SoundFixture(bool musicOn = true) {
        // The setting has to be stored before the object is activated below, because the muted
        // test expects volume 0 without a call to UpdateSounds.
        if (!musicOn) store.SetInt("Music", 0);
        services.store = &store;
        mixer.music().SetVolume(0.5f);
        mixer.effects().SetVolume(0.8f);
        scene = std::make_unique<Scene>(services);
        GameObject& object = scene->CreateObject("SoundManager");
        object.SetActive(false);
        sound = &object.AddComponent<SoundManager>();
        sound->bgmPlayer = &mixer.music();
        sound->sfxPlayer = &mixer.effects();
        sound->clips = &SharedClips();
        object.SetActive(true);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene->Tick(GameTime::kFrameSeconds);
            std::vector<float> out(2048);
            mixer.Render(out.data(), 1470);
            scene->FinishFrame();
        }
    }
};

TEST(SoundManagerTest, HomeTuneAtStartAndNoRestartOnReenteringTheHome) {
    SoundFixture f;
    f.Frames(3);
    ASSERT_NE(f.mixer.music().clip(), nullptr);
    EXPECT_EQ(f.mixer.music().clip()->name(), "Hearthwel");
    const double before = f.mixer.music().Position();
    GameStateManager::OnStartMainMenu.Raise();
    f.Frames(1);
    // A restart would have put the position back near the beginning; a larger value shows that the
    // same tune simply played on.
    EXPECT_GT(f.mixer.music().Position(), before);
    GameStateManager::OnPlayArea.Raise();
    EXPECT_EQ(f.mixer.music().clip()->name(), "Zindle");
}

TEST(SoundManagerTest, MutedMusicKeepsAdvancingSilently) {
    SoundFixture f(false);
    // bgmVolume keeps the source's original 0.5 while the source itself is at 0. That remembered
    // value is what UpdateSounds restores once the setting is 1 again.
    EXPECT_FLOAT_EQ(f.sound->bgmVolume, 0.5f);
    EXPECT_FLOAT_EQ(f.mixer.music().volume(), 0.0f);
    f.Frames(30);
    EXPECT_TRUE(f.mixer.music().IsPlaying());
    EXPECT_NEAR(f.mixer.music().Position(), 1.0, 0.05);
    f.store.SetInt("Music", 1);
    f.sound->UpdateSounds();
    EXPECT_FLOAT_EQ(f.mixer.music().volume(), 0.5f);
}

TEST(SoundManagerTest, LookupIgnoresCaseAndTakesTheFirstMatch) {
    std::vector<AudioClip> list;
    list.emplace_back("jump", std::vector<float>(10, 0.1f));
    list.emplace_back("Jump", std::vector<float>(20, 0.1f));
    // List order beats exact case: "Jump" finds "jump" at index 0 although index 1 matches letter
    // for letter. A mere prefix does not match.
    EXPECT_EQ(SoundManager::FindClip(list, "Jump"), &list[0]);
    EXPECT_EQ(SoundManager::FindClip(list, "JUMP"), &list[0]);
    EXPECT_EQ(SoundManager::FindClip(list, "Jum"), nullptr);
}

TEST(SoundManagerTest, PitchGoesUpAndBackAndAnEffectPlaysOnce) {
    SoundFixture f;
    f.Frames(1);
    f.sound->ChangeMusicPitch();
    EXPECT_FLOAT_EQ(f.mixer.music().pitch(), 1.3f);
    f.sound->ResetMusicPitch();
    EXPECT_FLOAT_EQ(f.mixer.music().pitch(), 1.0f);
    f.sound->Shop();
    EXPECT_EQ(f.mixer.effects().TakeOneShotLog(), std::vector<std::string>{"Shop"});
}

}  // namespace
}  // namespace qb::test
