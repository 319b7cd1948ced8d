// The whole game as the app builds it, with the desktop stand-ins for the phone's services, on a
// store in memory and a fixed date, ticked frame by frame; helpers to reach the home, to run and
// lose a run, and to read what the stand-ins were asked.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "pets/CharacterScript.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/SpriteLibrary.h"
#include "platform/standin/StandinServices.h"
#include "run/GameOverUI.h"
#include "run/PlayAreaManager.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"
#include "wallet/CoinCounter.h"

namespace qb::test {

struct ServicesFixture : ::testing::Test {
    static constexpr const char* kPet = "Quillby";
    static constexpr Vec2 kTitleTapPoint{540.0f, 1500.0f};

    MemoryStore store;
    FixedClock clock{{2024, 5, 1}};
    SpriteLibrary sprites;
    StandinServices standins{std::nullopt};
    /// What captures the screen, and the cache folder, lent to each launch; none unless a test sets them.
    ScreenCapture* screen = nullptr;
    std::filesystem::path cacheFolder;
    std::unique_ptr<GameSession> session;
    std::ostringstream log;

    ServicesFixture() {
        Log::SetSink(&log);
        SetPresenceFlag(store, SaveKeys::kDoneWithAgreement);
        SetPresenceFlag(store, SaveKeys::kStartingCharacter);
        SetPresenceFlag(store, kPet);
        SetPresenceFlag(store, SaveKeys::PetKey(kPet, SaveKeys::kActiveSuffix));
    }
    ~ServicesFixture() override {
        Close();
        Log::SetSink(nullptr);
    }

    /// A launch as the app makes one: the stand-ins hear nothing meant for the last launch.
    void Launch() {
        standins.NewLaunch();
        session = std::make_unique<GameSession>(
            Platform{&store, &clock, nullptr, &sprites, nullptr, screen, &standins, cacheFolder}, 1,
            GameSession::SceneKind::Game);
        Frames(1);
    }
    void Close() {
        if (!session) return;
        session->Quit();
        session.reset();
    }
    void Relaunch() {
        Close();
        Launch();
    }
    void RelaunchIntoHome() {
        Close();
        LaunchIntoHome();
    }
    /// Launches and taps the title into the home.
    void LaunchIntoHome() {
        Launch();
        Tap(kTitleTapPoint);
        Seconds(1.0f);  // the store and the adverts are ready by then
    }

    GameStateManager& flow() { return *GameStateManager::i; }
    Scene& scene() { return session->scene(); }
    void Frames(int count) {
        for (int n = 0; n < count; ++n) {
            session->Tick(GameTime::kFrameSeconds);
            session->FinishFrame();
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / GameTime::kFrameSeconds))); }
    void Tap(Vec2 point) {
        session->services().input.FingerDown(0, point);
        Frames(1);
        session->services().input.FingerUp(0, point);
        Frames(1);
    }
    Button* ButtonNamed(const std::string& name) {
        return dynamic_cast<Button*>(session->ui().FindControl(name));
    }
    bool Usable(const std::string& name) {
        const Button* button = ButtonNamed(name);
        return button && button->IsUsable();
    }
    /// Clicks the control as the script driver does; fails the test when it cannot be used.
    void Press(const std::string& name) {
        Button* button = ButtonNamed(name);
        ASSERT_NE(button, nullptr) << "no button " << name;
        ASSERT_TRUE(button->Click()) << name << " is not usable";
        Frames(1);
    }
    /// The device back key, then a frame.
    void Back() {
        session->services().input.BackKey();
        Frames(1);
    }
    static bool Drawn(const Canvas* canvas) { return canvas && canvas->IsDrawn(); }
    /// The balance the coin display shows, or is counting up to.
    static std::int64_t CoinDisplay() { return CoinCounter::i->balance(); }
    bool Logged(std::string_view line) const { return log.str().find(line) != std::string::npos; }

    static GameObject* Runner() { return PlayAreaManager::i ? PlayAreaManager::i->runner() : nullptr; }
    /// Starts a run as the pet panel does.
    void StartRun() {
        flow().PlayArea();
        Frames(2);
        ASSERT_NE(Runner(), nullptr);
    }
    /// Empties the runner's hit points and waits for the game-over screen.
    void LoseTheRun() {
        ASSERT_NE(Runner(), nullptr);
        Runner()->GetComponent<CharacterScript>()->curHitPoints = 0.0f;
        Seconds(GameStateManager::kGameOverDelay + 0.2f);
        ASSERT_TRUE(Drawn(flow().gameOver));
    }
    /// Plays the next video to its end, as a player who watches and then closes it.
    void WatchTheVideo() {
        ASSERT_NE(standins.ads.showing(), nullptr) << "no video is playing";
        Seconds(StandinAds::kVideoSeconds);
        standins.ads.Close();
        Frames(2);
    }
};

}  // namespace qb::test
