// The score: the altitude never falls in a run, a new best is kept even when it rounds to the old one,
// the high score key is made at first start, the HUD shows the runner, and bonus popups hide on time.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "platform/KeyValueStore.h"
#include "platform/UiRect.h"
#include "run/PlayAreaCharInfo.h"

namespace qb::test {
namespace {

using Score = RunFixture;

// The first check shows that building the fixture leaves the key unwritten, so the zero found
// afterwards must come from StartRun.
TEST_F(Score, TheFirstStartWritesAZeroHighScore) {
    EXPECT_FALSE(store.HasKey(SaveKeys::kHighScore));
    StartRun();
    EXPECT_TRUE(store.HasKey(SaveKeys::kHighScore));
    EXPECT_EQ(store.GetInt(SaveKeys::kHighScore), 0);
}

TEST_F(Score, AltitudeOnlyRisesAndANewBestCountsEvenWhenItRoundsToTheOld) {
    store.SetInt(SaveKeys::kHighScore, 40);
    StartRun();
    ScoreManager& score = *ScoreManager::i;
    // The height less startingAltitudeOffset is 41.4 - 1 = 40.4, the score expected below. The
    // second placement drops the runner to 1 for a frame, and the score has to hold its earlier
    // value.
    runner()->transform().SetPosition({0.0f, 41.4f + score.startingAltitudeOffset - 1.0f});
    Frames(1);
    runner()->transform().SetPosition({0.0f, 1.0f});
    Frames(1);
    EXPECT_NEAR(score.altitudeScore, 40.4f, 0.3f);

    int raised = 0;
    ScoreManager::OnNewHighscore.Subscribe([&] { ++raised; });
    // 40.4 is above the saved 40, so the event fires although the whole number written back is 40
    // again. The comparison therefore has to use the unrounded score. The later 39.0 is below the
    // best and raises nothing.
    score.altitudeScore = 40.4f;
    score.finalScore = 40.4f;
    score.PlayResult();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(store.GetInt(SaveKeys::kHighScore), 40);
    score.finalScore = 39.0f;
    score.PlayResult();
    EXPECT_EQ(raised, 1);
}

TEST_F(Score, DeletingAllDataForgetsTheBestSoAnyNextScoreIsANewOne) {
    store.SetInt(SaveKeys::kHighScore, 500);
    StartRun();
    ScoreManager& score = *ScoreManager::i;
    ASSERT_EQ(score.highScore, 500);
    flow->StartMainMenu();
    flow->DeleteData();
    EXPECT_EQ(score.highScore, 0);
    // 30 is far below the old 500, so it can be saved as the best only if DeleteData also reset
    // the value held in the live ScoreManager, not just the stored key.
    score.finalScore = 30.0f;
    score.PlayResult();
    EXPECT_EQ(store.GetInt(SaveKeys::kHighScore), 30);
}

TEST_F(Score, BonusPopupsEachHideTheirShowTimeLater) {
    StartRun();
    ScoreManager& score = *ScoreManager::i;
    score.ShowExtraScoreInfo("Bonk!", 20);
    EXPECT_TRUE(score.extraScoreInfo->gameObject().activeSelf());
    EXPECT_EQ(score.extraScoreInfo->text, "Bonk!\n+20 Score");
    // The final check falls 1.1 seconds after the first popup but only 0.6 after the second. Both
    // share one text object, so the earlier timer decides when it goes.
    Seconds(0.5f);
    score.ShowExtraScoreInfo("Bonk!", 20);
    Seconds(0.6f);  // the first popup's routine ends and hides the second one too
    EXPECT_FALSE(score.extraScoreInfo->gameObject().activeSelf());
}

TEST_F(Score, TheHudShowsTheRunnersNameLevelHitPointsAndMood) {
    StartRun();
    const PlayAreaCharInfo& hud = *PlayAreaCharInfo::i;
    EXPECT_EQ(hud.charName->text, kPet);
    EXPECT_EQ(hud.charlevel->text, "1");
    EXPECT_EQ(hud.hitPoints->text, "3/3");
    EXPECT_EQ(hud.status->text, "Great");
    // The display is redrawn by the next frame, not by the assignment. With 2 of 3 points left,
    // the bar's x scale is 2/3.
    stats()->curHitPoints = 2.0f;
    Frames(1);
    EXPECT_EQ(hud.hitPoints->text, "2/3");
    EXPECT_NEAR(hud.hpBar->transform().localScale().x, 2.0f / 3.0f, 1e-5f);
    EXPECT_FALSE(hud.shield->activeSelf());
}

TEST_F(Score, TheScoreAndTheBestStandClearOfTheRunsPillsAndButtons) {
    StartRun();
    // A missing object is reported by name and yields an empty rectangle, so the test goes on
    // without reading through null. ASSERT_NE cannot be used here, because it returns void and
    // this lambda returns a value.
    auto rect = [&](const char* name) {
        const GameObject* object = scene->Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? UiRect::PlacementOf(*object).Screen() : ScreenRect{};
    };
    // The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x
    // = 10 is clear of one starting at x = 10.
    auto overlap = [](const ScreenRect& a, const ScreenRect& b) {
        return a.position.x < b.max().x && b.position.x < a.max().x && a.position.y < b.max().y &&
               b.position.y < a.max().y;
    };
    for (const char* text : {"runScore", "runBestLabel", "runBest"}) {
        for (const char* other : {"runHud", "coinPill", "pauseButton"}) {
            EXPECT_FALSE(overlap(rect(text), rect(other))) << text << " runs into " << other;
        }
    }
}

}  // namespace
}  // namespace qb::test
