// The home's small features on the game's own scene: the daily reward and its panel, the rate and
// cross-promotion prompts, the Backyard hint, the lower row's slide, screenshot mode, and the settings
// menu's switches.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "GameFixture.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "shell/DailyRewardPanel.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"
#include "shell/SettingsUIManager.h"
#include "wallet/CoinCounter.h"

namespace qb::test {
namespace {

using Flow = GameStateManager;

// Follows the home's small features from what is in the store to what is on screen and back. Many
// tests write keys first and relaunch, so that the new scene starts from them, then enter the
// home, act and check both sides. A relaunch builds a new scene, so objects are looked up again
// through the flow or a static instance afterwards.
struct HomePromptsTest : GameFixture {
    static bool Shown(const Button* button) { return button && button->IsShown(); }
    /// Claims of the daily reward, counted from this launch on.
    int rewards = 0;
    // The first launch happens in the base constructor, where a virtual call does not reach this
    // override. The reward count is therefore tied to the scenes built by Relaunch, and a test
    // that uses it must relaunch first.
    void Launch() override {
        GameFixture::Launch();
        rewards = 0;
        Flow::OnDailyReward.Subscribe([this] { ++rewards; });
    }
};

TEST_F(HomePromptsTest, TheDailyRewardPaysOnceAndStopsAtTheCoinCeiling) {
    struct Case {
        std::optional<int> coins;
        int after;
    };
    // An absent key counts as 0 coins and gives 100. From 99950 the sum would be 100050, so it is
    // held at the ceiling of 99999.
    for (const Case& c : {Case{std::nullopt, 100}, Case{250, 350}, Case{99950, 99999}}) {
        store.DeleteAll();
        SetPresenceFlag(store, SaveKeys::kStartingCharacter);
        if (c.coins) store.SetInt(SaveKeys::kCoins, *c.coins);
        Relaunch();
        EnterHome();
        ASSERT_TRUE(Shown(flow->dailyRewardButton));
        Press("dailyRewardButton");
        EXPECT_EQ(store.GetInt(SaveKeys::kCoins), c.after);
        // The store has the new total at once while the counter on screen climbs to it. The cast
        // drops a part of a frame, and the extra frame makes up for it.
        Frames(static_cast<int>(CoinCounter::kCountUpSeconds / GameTime::kFrameSeconds) + 1);  // it counts up
        EXPECT_EQ(CoinCounter::i->counter->text, std::to_string(c.after));
        EXPECT_TRUE(HasPresenceFlag(store, SaveKeys::kDailyRewardDone));
        EXPECT_FALSE(Shown(flow->dailyRewardButton));
        EXPECT_EQ(rewards, 1);

        // Called again (two presses in one frame), and after the home is entered again: nothing more.
        flow->DailyReward();
        // Entering the home decides anew whether the button is shown, and the done flag must keep
        // it away.
        flow->StartMainMenu();
        EXPECT_FALSE(Shown(flow->dailyRewardButton));
        EXPECT_EQ(store.GetInt(SaveKeys::kCoins), c.after);
        EXPECT_EQ(rewards, 1);
    }
}

TEST_F(HomePromptsTest, TheRewardPanelShowsTheCoinsAndSendsThemToTheCounter) {
    EnterHome();
    Press("dailyRewardButton");
    auto* panel = scene->FindComponent<DailyRewardPanel>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsPresenting());
    EXPECT_EQ(panel->amountText->text, "+100");
    // The card goes when its showing time is over, but the panel is still presenting while the
    // coins fly; that ends within the next 30 frames.
    Frames(static_cast<int>(DailyRewardPanel::kShowSeconds / GameTime::kFrameSeconds) + 3);
    EXPECT_FALSE(panel->card->activeSelf()) << "the coins have set off";
    Frames(30);
    EXPECT_FALSE(panel->IsPresenting());
}

TEST_F(HomePromptsTest, PromptsAppearAfterTheirAchievementsUntilActedOn) {
    struct Prompt {
        const char* name;
        // A pointer to a member, not a button: each relaunch makes new buttons, and this finds the
        // current one through the flow.
        Button* Flow::*button;
        std::string_view achievement;
        std::string_view done;
        std::function<void(Flow&)> act;
    };
    const Prompt prompts[] = {
        {"rate", &Flow::rateButton, Flow::kRateAchievement, SaveKeys::kRateDone, [](Flow& f) { f.RemoveRate(); }},
        {"cross-promotion", &Flow::quillbyCrossPromotionButton, Flow::kCrossPromotionAchievement,
         SaveKeys::kQuillbyCrossPromotionDone, [](Flow& f) { f.RemoveQuillbyCrossPromotion(); }},
    };
    for (const Prompt& prompt : prompts) {
        SCOPED_TRACE(prompt.name);
        store.DeleteAll();
        SetPresenceFlag(store, SaveKeys::kStartingCharacter);
        // A key with some progress in it is not enough for the prompt; the achievement has to be
        // complete.
        store.SetInt(prompt.achievement, 1);  // on its way, not done
        Relaunch();
        EnterHome();
        EXPECT_FALSE(Shown(flow->*prompt.button));

        store.SetInt(prompt.achievement, 100000);
        Relaunch();
        EnterHome();
        ASSERT_TRUE(Shown(flow->*prompt.button));
        prompt.act(*flow);
        // Acting on the prompt writes its flag but leaves the button alone. The button's
        // visibility is worked out on entering the home, and the relaunch further down shows that
        // the flag outlives the scene.
        EXPECT_TRUE(HasPresenceFlag(store, prompt.done));
        EXPECT_TRUE(Shown(flow->*prompt.button)) << "it stays until the home is entered again";
        flow->StartMainMenu();
        EXPECT_FALSE(Shown(flow->*prompt.button));
        Relaunch();
        EnterHome();
        EXPECT_FALSE(Shown(flow->*prompt.button));
    }
}

TEST_F(HomePromptsTest, ThePromptScreensOpenOverTheHomeAndTheirStoreButtonMarksThemDone) {
    store.SetInt(std::string(Flow::kRateAchievement), 100000);
    store.SetInt(std::string(Flow::kCrossPromotionAchievement), 100000);
    Relaunch();
    EnterHome();
    Press("rateButton");
    EXPECT_TRUE(Drawn(flow->RateMenu));
    EXPECT_FALSE(Drawn(flow->mainMenu));
    // "Later" goes home without setting the flag, so the prompt can come up again.
    Press("RateMenuLaterButton");
    EXPECT_FALSE(HasPresenceFlag(store, SaveKeys::kRateDone));
    EXPECT_TRUE(Drawn(flow->mainMenu));

    Press("quillbyCrossPromotionButton");
    EXPECT_TRUE(Drawn(flow->quillby1CrossPromotionMenu));
    Press("quillby1CrossPromotionMenuGoButton");
    EXPECT_TRUE(HasPresenceFlag(store, SaveKeys::kQuillbyCrossPromotionDone));
    EXPECT_FALSE(Drawn(flow->quillby1CrossPromotionMenu));
    // Here the button is gone straight after the press, while in the test above it waited for the
    // home to be entered again.
    EXPECT_FALSE(Shown(flow->quillbyCrossPromotionButton));
}

TEST_F(HomePromptsTest, TheBackyardHintGoesForGoodOnceDismissed) {
    EnterHome();
    Press("backyardButton");
    ASSERT_TRUE(flow->backyardInstructions->activeInHierarchy());
    Press("backyardInstructionsButton");
    EXPECT_FALSE(flow->backyardInstructions->activeSelf());
    EXPECT_TRUE(HasPresenceFlag(store, SaveKeys::kBackyardInstructionsDone));
    // Leaving and coming back runs the area switch again, which would show the hint if its flag
    // were not set.
    Press("houseButton");
    Press("backyardButton");
    EXPECT_FALSE(flow->backyardInstructions->activeSelf());
}

TEST_F(HomePromptsTest, TheToggleSlidesTheLowerRowOutAndBack) {
    EnterHome();
    Button* row[] = {flow->shopButton, flow->feedButton, flow->decorateButton, flow->backyardButton};
    // The slide moves the anchored position, so an offset of zero means the row is in its usual
    // place.
    auto offset = [](const Button* button) { return button->gameObject().GetComponent<UiRect>()->anchoredPosition; };
    EXPECT_FLOAT_EQ(flow->lowerUiToggle->transform().localRotation(), Flow::kLowerUiShownTurn);

    Press("lowerUiToggle");
    EXPECT_TRUE(flow->lowerUiHidden);
    EXPECT_FLOAT_EQ(flow->lowerUiToggle->transform().localRotation(), Flow::kLowerUiHiddenTurn);
    // 10 frames are a third of a second, enough for the slide to finish.
    Frames(10);  // past the quarter second
    for (const Button* button : row) EXPECT_EQ(offset(button), (Vec2{0.0f, Flow::kLowerUiSlide}));
    flow->SettingsMenu();
    flow->StartMainMenu();
    EXPECT_TRUE(flow->lowerUiHidden) << "menus leave the row where it is";

    // Three presses starting from hidden give shown, hidden, shown. The slide has to head for the
    // latest choice from wherever the row is, and end exactly at zero.
    Press("lowerUiToggle");
    Press("lowerUiToggle");
    Press("lowerUiToggle");  // pressed again mid-way: it turns back each time
    Frames(10);
    EXPECT_FALSE(flow->lowerUiHidden);
    EXPECT_FLOAT_EQ(flow->lowerUiToggle->transform().localRotation(), Flow::kLowerUiShownTurn);
    for (const Button* button : row) EXPECT_EQ(offset(button), (Vec2{0.0f, 0.0f}));
}

TEST_F(HomePromptsTest, ScreenshotModeLeavesOnlyTheWorldAndItsTwoButtons) {
    EnterHome();
    Press("screenshotButton");
    for (const Canvas* hidden : {flow->mainMenu, flow->coinsUI, flow->characterInfo, flow->popupUi})
        EXPECT_FALSE(Drawn(hidden)) << hidden->gameObject().name();
    EXPECT_TRUE(Shown(flow->takeScreenShotButton));
    EXPECT_TRUE(Shown(flow->screenshotBackButton));

    // Two ways lead out of this mode, the back key and the button on screen, and both bring the
    // home back.
    Back();  // the back key's last rule goes home
    EXPECT_TRUE(Drawn(flow->mainMenu) && Drawn(flow->popupUi) && Drawn(flow->coinsUI));
    EXPECT_FALSE(Shown(flow->takeScreenShotButton) || Shown(flow->screenshotBackButton));
    Press("screenshotButton");
    Press("screenshotBackButton");
    EXPECT_TRUE(Drawn(flow->mainMenu));
}

TEST_F(HomePromptsTest, SettingsShowTheirStateAndFlipUnderTheirKeys) {
    EnterHome();
    Press("settingsButton");
    SettingsUIManager& settings = *SettingsUIManager::i;
    // Stops the test when there are too few switches, because positions 0 and 2 are used directly
    // below.
    ASSERT_GE(settings.switches.size(), 3u);  // music, sound effects and vibration first
    // No setting has been stored yet, so each switch must show its own default for an absent key.
    for (const auto& setting : settings.switches)
        EXPECT_EQ(setting.state->text, setting.onWhenAbsent ? "On" : "Off") << setting.saveTag;

    Press("MusicSettingToggle");
    // Switching off stores a 0 and does not delete the key: for a switch that is on when absent, a
    // missing key would mean on again.
    EXPECT_EQ(store.Get(SaveKeys::kMusic), StoredValue{0});
    EXPECT_EQ(settings.switches[0].state->text, "Off");
    EXPECT_EQ(settings.switches[0].face->sprite, settings.offFace);
    Press("MusicSettingToggle");
    EXPECT_EQ(store.Get(SaveKeys::kMusic), StoredValue{1});
    EXPECT_EQ(settings.switches[0].state->text, "On");

    Press("VibrationSettingToggle");
    Relaunch();
    EnterHome();
    // Fetched again through the static instance, since the reference above belongs to the scene
    // before the relaunch.
    EXPECT_EQ(SettingsUIManager::i->switches[2].state->text, "Off") << "kept across launches";

    // A switch that starts off, Reduce motion, reads its key the same way.
    Press("settingsButton");
    Press("ReduceMotionSettingToggle");
    // Absent means off for this switch, so its first press stores 1, where the first press on the
    // music switch stored 0.
    EXPECT_EQ(store.Get(SaveKeys::kReduceMotion), StoredValue{1});
}

}  // namespace
}  // namespace qb::test
