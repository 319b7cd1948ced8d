// Rewarded and interstitial videos in the game: what a coin video pays and when its button can be
// used, the revive video once per run and never late, the interstitial after every fifth game over,
// and no video at the title or while a runner climbs.
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "services/AchievementsManager.h"
#include "services/AdsController.h"

namespace qb::test {
namespace {

struct Ads : ServicesFixture {
    Ads() {
        // Saved before the launch, so the game starts up with this balance.
        store.SetInt(SaveKeys::kCoins, 100);
        LaunchIntoHome();
        flow().Shop("CoinShop");
        Frames(1);
    }
    StandinAds& ads() { return standins.ads; }
    int Coins() const { return store.GetInt(SaveKeys::kCoins); }
    int VideosAsked(std::string_view placement) const {
        int count = 0;
        // Adds one for each match. Past requests stay in the list, so the count covers the whole
        // test and not just the video now showing.
        for (const auto& request : standins.ads.requests()) count += request.placementId == placement;
        return count;
    }
    // The stored count that rises by one with each video revive; a second or stray result would
    // show up here.
    int ImBack() const { return store.GetInt(AdsController::kImBack); }
};

TEST_F(Ads, ACoinVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        ShowResult answer;
        int coins;
        int watchedToday;
        const char* line;
    };
    const Case cases[] = {
        {ShowResult::Failed, 100, 0, "Video failed to show"},
        {ShowResult::Skipped, 100, 0, "The player skipped the video - DO NOT REWARD!"},
        {ShowResult::Finished, 300, 1, "200 coins received from watching ads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ShowResultName(c.answer)));
        // Balance and daily count go back to their start for each case, so the expected numbers do
        // not depend on the cases before. Clearing the log makes sure the line found belongs to
        // this case.
        store.SetInt(SaveKeys::kCoins, 100);
        store.SetInt(SaveKeys::kDailyAdsCountForCoins, 0);
        log.str("");
        Seconds(1.0f);  // the placement fills again after the last video
        ads().SetNextAnswer({c.answer});
        Press("coinVideoButton");
        // Slightly longer than the video, so its result has arrived and been handled.
        Seconds(StandinAds::kVideoSeconds + 0.2f);
        EXPECT_EQ(ads().showing(), nullptr);
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(store.GetInt(SaveKeys::kDailyAdsCountForCoins), c.watchedToday);
        EXPECT_EQ(CoinDisplay(), c.coins) << "the display shows the balance";
        EXPECT_TRUE(Logged(c.line)) << log.str();
    }
}

TEST_F(Ads, TwoCoinVideosADayThenTheButtonWaitsForTheNextDate) {
    for (int video = 0; video < AdsController::kCoinVideosPerDay; ++video) {
        Seconds(1.0f);
        ASSERT_TRUE(Usable("coinVideoButton"));
        Press("coinVideoButton");
        WatchTheVideo();
    }
    // 100 at the start and 200 for each of the two videos.
    EXPECT_EQ(Coins(), 500);
    Seconds(1.0f);
    // A video is ready, so it must be the daily limit that keeps the button unusable. The wait
    // above gives the placement time to fill; without it the button could be off merely for lack
    // of a video.
    EXPECT_TRUE(ads().IsReady("rewardedVideo"));
    EXPECT_FALSE(Usable("coinVideoButton"));

    // The count of videos watched is read from the store, so starting the game again does not give
    // new ones on the same date.
    RelaunchIntoHome();  // later the same day
    flow().Shop("CoinShop");
    Frames(1);
    EXPECT_TRUE(ads().IsReady("rewardedVideo"));
    EXPECT_FALSE(Usable("coinVideoButton"));

    // The date changes before the relaunch, so that start-up meets the new day and sets the count
    // back to 0.
    clock.SetDate({2024, 5, 2});
    RelaunchIntoHome();
    flow().Shop("CoinShop");
    Frames(1);
    EXPECT_EQ(store.GetInt(SaveKeys::kDailyAdsCountForCoins), 0);
    EXPECT_TRUE(Usable("coinVideoButton"));
}

TEST_F(Ads, ACoinVideoNearTheTopOfTheBalanceStopsAtTheCap) {
    // A full payment would make 100,100, which is above the cap, so only part of the 200 is added.
    store.SetInt(SaveKeys::kCoins, 99900);
    Press("coinVideoButton");
    WatchTheVideo();
    EXPECT_EQ(Coins(), kMaxCoins);
}

TEST_F(Ads, ARepeatedOrLateCoinResultPaysNothingMore) {
    ads().SetNextAnswer({ShowResult::Finished, true});
    Press("coinVideoButton");
    Seconds(StandinAds::kVideoSeconds + 0.2f);
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(store.GetInt(SaveKeys::kDailyAdsCountForCoins), 1);
    EXPECT_TRUE(Logged("A video result came for no video the game waits for"));
}

TEST_F(Ads, ARevivedVideoBringsTheRunnerBackOncePerRun) {
    const auto homeButtonTop = [&] {
        return UiRect::PlacementOf(*scene().Find("gameOverHomeButton", true)).Screen().position.y;
    };
    StartRun();
    LoseTheRun();
    // Measured while the revive offers are on the card, for comparison with the second game over,
    // where they are gone.
    const float withOffers = homeButtonTop();
    ASSERT_TRUE(Usable("reviveByAdsButton"));
    Press("reviveByAdsButton");
    WatchTheVideo();
    EXPECT_NE(Runner(), nullptr);
    EXPECT_TRUE(GameOverUI::i->alreadyUseRevive);
    EXPECT_FALSE(Drawn(flow().gameOver));
    EXPECT_EQ(ImBack(), 1);
    EXPECT_EQ(Coins(), 100) << "a video revive costs nothing";

    // Still the same run, so the revive used above counts and neither way of reviving is offered,
    // by video or by coins.
    LoseTheRun();
    EXPECT_FALSE(Usable("reviveByAdsButton")) << "one revive per run";
    EXPECT_FALSE(Usable("reviveByCoinsButton"));
    Frames(1);
    // The card closes up where the offers were, keeping no empty row.
    EXPECT_NEAR(withOffers - homeButtonTop(), GameOverUI::i->offersHeight, 1.0f);
}

TEST_F(Ads, RepeatedLateOrStrayReviveResultsReviveNothing) {
    StartRun();
    LoseTheRun();
    ads().SetNextAnswer({ShowResult::Finished, true});  // the service reports the end twice
    Press("reviveByAdsButton");
    Seconds(StandinAds::kVideoSeconds + 0.2f);
    EXPECT_EQ(scene().FindAllWithTag("Characters").size(), 1u) << "one runner, not two";
    EXPECT_EQ(ImBack(), 1);

    // A video that ends after its game over was left revives nothing.
    LoseTheRun();
    GameOverUI::i->alreadyUseRevive = false;  // as if offered again
    Seconds(1.0f);
    Press("reviveByAdsButton");
    // The game over is left while the video still plays. Its result, though a finished one, then
    // arrives at home and must neither bring a runner there nor change the game state.
    flow().StartMainMenu();
    WatchTheVideo();
    EXPECT_EQ(flow().gameState, GameState::roomMode);
    EXPECT_EQ(Runner(), nullptr);

    // Nor does a result with no game over waiting at all.
    AdsController::Instance->HandleShowResultLife(ShowResult::Finished);
    Frames(1);
    EXPECT_EQ(Runner(), nullptr);
    EXPECT_EQ(ImBack(), 1);
}

TEST_F(Ads, OnlyTheCoinPurposePaysCoins) {
    struct Case {
        const char* purpose;
        bool revives;
    };
    // The purpose is compared exactly, including case: "coins" pays, while "Coins" counts as any
    // other word and revives.
    for (const Case c : {Case{"coins", false}, Case{"Coins", true}, Case{"revive", true}}) {
        SCOPED_TRACE(c.purpose);
        // The pass before may have left a revived runner climbing, so each one starts from home.
        flow().StartMainMenu();
        StartRun();
        LoseTheRun();
        store.SetInt(SaveKeys::kCoins, 100);
        Seconds(1.0f);
        AdsController::Instance->ShowAd(c.purpose);
        WatchTheVideo();
        EXPECT_EQ(Runner() != nullptr, c.revives);
        EXPECT_EQ(Coins(), c.revives ? 100 : 300);
    }
}

TEST_F(Ads, EveryFifthGameOverAsksForOneInterstitialUnlessAPackWasBought) {
    flow().StartMainMenu();
    for (int gameOver = 1; gameOver <= 10; ++gameOver) {
        StartRun();
        LoseTheRun();
        if (ads().showing()) WatchTheVideo();
        // Whole-number division gives the expected total: 0 up to the fourth game over, 1 from the
        // fifth to the ninth, 2 at the tenth.
        EXPECT_EQ(VideosAsked("video"), gameOver / 5) << "after game over " << gameOver;
        flow().StartMainMenu();
    }
    SetPresenceFlag(store, SaveKeys::kAlreadyDidIAP);
    // The fifteenth would be the next one due. With the purchase flag set the total has to stay at
    // 2, even after the extra second in which a waiting request could still show.
    for (int gameOver = 11; gameOver <= 15; ++gameOver) {
        StartRun();
        LoseTheRun();
        flow().StartMainMenu();
    }
    Seconds(1.0f);
    EXPECT_EQ(VideosAsked("video"), 2);
}

TEST_F(Ads, AWaitingInterstitialShowsOnceWhenReadyAndNeverOverAClimb) {
    // With nothing to show, the request below has to wait instead of starting at once.
    ads().SetFill(false);
    AdsController::Instance->ShowAdNormal();
    AdsController::Instance->ShowAdNormal();  // one request waits at a time
    Seconds(1.0f);
    EXPECT_EQ(VideosAsked("video"), 0);

    StartRun();
    ads().SetFill(true);
    Seconds(2.0f);
    EXPECT_EQ(VideosAsked("video"), 0) << "no video while the runner climbs";
    LoseTheRun();
    // This is only the first game over of the test, so the video comes from the waiting request
    // and not from the count of five.
    EXPECT_EQ(VideosAsked("video"), 1);
    EXPECT_FALSE(AdsController::Instance->interstitialWaiting());
    WatchTheVideo();
    // Time enough for a second video to start if the repeated request above had been kept as well.
    Seconds(2.0f);
    EXPECT_EQ(VideosAsked("video"), 1);
}

TEST_F(Ads, NoVideoStartsAtTheTitle) {
    Relaunch();  // at the title
    Seconds(1.0f);
    AdsController::Instance->ShowAd(AdsController::kCoinsPurpose);
    AdsController::Instance->ShowAdNormal();
    Seconds(1.0f);
    // Neither request reached the service, but they end differently: the interstitial is still
    // waiting for a later moment, as the next line shows.
    EXPECT_TRUE(ads().requests().empty());
    EXPECT_TRUE(AdsController::Instance->interstitialWaiting());
}

}  // namespace
}  // namespace qb::test
