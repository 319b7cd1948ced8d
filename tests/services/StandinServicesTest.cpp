// The desktop stand-ins behave as the phone's services do: every answer comes in a later frame, never
// inside the call; videos end Finished only after their countdown; paid purchases wait in a ledger
// beside the save until the game completes them; the account keeps each unlock and the best score
// in its own file.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "../support/StoreTestSupport.h"
#include "platform/GameTime.h"
#include "platform/standin/StandinServices.h"
#include "platform/standin/StandinServicesScreens.h"

namespace qb::test {
namespace {

namespace fs = std::filesystem;
// One tick of the game; passed to Advance it means "the next frame".
constexpr float kFrame = GameTime::kFrameSeconds;

/// Listens to the stand-in store as the game does; completes purchases unless told to leave them pending.
struct Listener : StoreListener {
    int initialized = 0;
    // Transaction ids rather than products, so a purchase delivered twice can be recognised as the
    // same one.
    std::vector<std::string> purchases;
    std::vector<PurchaseFailureReason> failures;
    // Complete lets the store strike the purchase from its ledger; Pending leaves it owed, to be
    // delivered again after a later initialisation.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

    void OnInitialized(InAppStore&) override { ++initialized; }
    void OnInitializeFailed(InitializationFailureReason) override {}
    PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override {
        purchases.push_back(purchase.transactionId);
        return answer;
    }
    void OnPurchaseFailed(const Product&, PurchaseFailureReason reason) override {
        failures.push_back(reason);
    }
};

// "nope" is asked for like the others, but the store does not sell it: buying it fails as
// ProductUnavailable.
const std::vector<ProductDefinition> kProducts{{"500"}, {"1200"}, {"nope"}};

TEST(Standins, EveryAnswerComesInALaterFrameNeverInsideTheCall) {
    StandinServices standins(std::nullopt);
    Listener listener;
    int answered = 0;
    // Each of these could be answered on the spot, the advert for instance because nothing is
    // initialised yet, and must still wait for the next Advance.
    const std::function<void()> asks[] = {
        [&] {
            standins.ads.Show({"rewardedVideo", true}, [&](ShowResult) { ++answered; });
        },  // not initialised
        [&] { standins.gameServices.UnlockAchievement("a", [&](bool) { ++answered; }); },
        [&] { standins.gameServices.Authenticate([&](bool) { ++answered; }); },  // not activated
        [&] {
            // The store answers through the listener instead of a callback. Its count is 0 here as
            // long as the store keeps to the rule.
            standins.store.Initialize(listener, kProducts);
            answered += listener.initialized;
        },
    };
    for (const auto& ask : asks) {
        answered = 0;
        listener.initialized = 0;
        ask();
        EXPECT_EQ(answered + listener.initialized, 0) << "answered inside the call";
        // One frame must be enough, and the count of exactly 1 also rules out a doubled answer.
        standins.Advance(kFrame);
        EXPECT_EQ(answered + listener.initialized, 1);
    }
}

TEST(Standins, AVideoFinishesOnlyWhenClosedAfterItsCountdown) {
    StandinAds ads;
    std::vector<ShowResult> results;
    const auto record = [&](ShowResult result) { results.push_back(result); };
    ads.Initialize("game", true);
    EXPECT_FALSE(ads.IsReady("rewardedVideo")) << "the placement fills after a moment";
    ads.Advance(StandinAds::kFillSeconds);
    ASSERT_TRUE(ads.IsReady("rewardedVideo"));

    ads.Show(ads.GetPlacementContent("rewardedVideo"), record);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    ads.Show(ads.GetPlacementContent("rewardedVideo"), record);  // one video at a time
    ads.Advance(1.0f);
    ads.Close();
    ads.Advance(kFrame);
    // Failed comes first although its Show was the second: the refusal was answered during the
    // one-second Advance, while the first video was reported only after Close. Closed before its
    // countdown ended, that video counts as skipped.
    EXPECT_EQ(results, (std::vector{ShowResult::Failed, ShowResult::Skipped}));

    // Showing a video used up the placement, so the fill time has to pass again before the next
    // one.
    ads.Advance(StandinAds::kFillSeconds);
    ads.Show(ads.GetPlacementContent("rewardedVideo"), record);
    for (float t = 0.0f; t < StandinAds::kVideoSeconds; t += kFrame) ads.Advance(kFrame);
    ASSERT_NE(ads.showing(), nullptr) << "a finished video stays until it is closed";
    EXPECT_TRUE(ads.showing()->over());
    ads.Close();
    ads.Advance(kFrame);
    EXPECT_EQ(results.back(), ShowResult::Finished);
    // The refused Show is counted too: two videos played and one turned away make three.
    EXPECT_EQ(ads.requests().size(), 3u);

    ads.SetFill(false);
    ads.Advance(1.0f);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    // Without a fill the call still answers, with content that says it is no video.
    EXPECT_FALSE(ads.GetPlacementContent("rewardedVideo").isVideoAd);
}

TEST(Standins, ScriptedVideoAnswersPlayOutWithoutAPlayer) {
    StandinAds ads;
    ads.Initialize("game", true);
    ads.Advance(StandinAds::kFillSeconds);
    std::vector<ShowResult> results;
    // The second value asks for the result to be reported twice, so a test can see how a repeated
    // callback is handled.
    ads.SetNextAnswer({ShowResult::Skipped, true});
    ads.Show(ads.GetPlacementContent("video"), [&](ShowResult r) { results.push_back(r); });
    // Nobody calls Close here; the scripted answer must end the video by itself within these forty
    // frames.
    for (int frame = 0; frame < 40; ++frame) ads.Advance(kFrame);
    EXPECT_EQ(results, (std::vector{ShowResult::Skipped, ShowResult::Skipped})) << "reported twice, as asked";
    EXPECT_EQ(ads.showing(), nullptr);
}

struct StandinStore : ::testing::Test {
    TempFolder folder;
    // Built from folder, which therefore has to be declared above it.
    fs::path save = folder.path() / "save.db";
    Listener listener;

    /// A purchase of the product, answered on the sheet and let through the store's moment.
    static void Buy(StandinInAppStore& store, const char* product, bool yes = true) {
        // Needs an initialised store, since before that no sheet opens.
        store.InitiatePurchase(product);
        // The sheet appears only in the frame after the request, so it cannot be answered earlier.
        store.Advance(kFrame);
        store.AnswerSheet(yes);
        // The first step passes the processing time with a frame to spare; the second gives the
        // answer the later frame it comes in.
        store.Advance(StandinInAppStore::kProcessingSeconds + kFrame);
        store.Advance(kFrame);
    }
};

TEST_F(StandinStore, APaidPurchaseWaitsInTheLedgerBesideTheSaveUntilTheGameCompletesIt) {
    {
        StandinServices first(save);
        first.store.Initialize(listener, kProducts);
        first.store.Advance(kFrame);
        ASSERT_EQ(listener.initialized, 1);
        first.store.InitiatePurchase("500");
        first.store.Advance(kFrame);
        first.store.AnswerSheet(true);  // paid; the game is closed before the store answers
        EXPECT_EQ(first.store.Unfinished().size(), 1u);
    }
    EXPECT_TRUE(fs::exists(StandinServices::FileBeside(save, "purchases")));
    EXPECT_EQ(StandinServices::FileBeside(save, "purchases"), folder.path() / "save-purchases.json");

    StandinServices next(save);
    // Set before Initialize, because the owed purchase is delivered soon after it and the store
    // acts on this answer.
    listener.answer = PurchaseProcessingResult::Pending;
    next.store.Initialize(listener, kProducts);
    next.store.Advance(kFrame);
    next.store.Advance(kFrame);
    ASSERT_EQ(listener.purchases.size(), 1u) << "delivered again after the initialisation";
    EXPECT_EQ(next.store.Unfinished().size(), 1u) << "a pending purchase stays owed";

    next.NewLaunch();
    listener.answer = PurchaseProcessingResult::Complete;
    next.store.Initialize(listener, kProducts);
    next.store.Advance(kFrame);
    next.store.Advance(kFrame);
    EXPECT_EQ(listener.purchases.size(), 2u);
    EXPECT_EQ(listener.purchases[0], listener.purchases[1]) << "the same transaction";
    EXPECT_TRUE(next.store.Unfinished().empty());
}

TEST_F(StandinStore, PurchasesThatCannotGoThroughSayWhy) {
    // The braces matter: with round brackets this line would declare a function instead of a
    // store.
    StandinInAppStore store{JsonFile()};
    store.InitiatePurchase("500");  // before initialisation: no sheet, no one to tell
    store.Advance(kFrame);
    EXPECT_EQ(store.sheet(), nullptr);
    store.Initialize(listener, kProducts);
    store.Advance(kFrame);
    // Two ways to be unavailable: "nope" was listed at the initialisation but is not sold, and
    // "9999" was never listed.
    for (const char* product : {"nope", "9999"}) store.InitiatePurchase(product);
    store.Advance(kFrame);
    Buy(store, "500", false);
    // Exactly three entries, so the purchase tried before the initialisation has left none behind.
    EXPECT_EQ(listener.failures,
              (std::vector{PurchaseFailureReason::ProductUnavailable,
                           PurchaseFailureReason::ProductUnavailable, PurchaseFailureReason::UserCancelled}));
    EXPECT_TRUE(listener.purchases.empty());
    EXPECT_TRUE(store.transactions().empty()) << "nothing was paid";
}

TEST_F(StandinStore, ADamagedLedgerIsReadAsEmptyAndMadeAgain) {
    const fs::path ledger = StandinServices::FileBeside(save, "purchases");
    // This parses as JSON but holds the wrong types: a number as the id, a text in place of a
    // purchase and a word as the counter. Reading it has to check each value, not only the syntax.
    WriteBytes(ledger, R"({"unfinished": [{"transactionId": 7}, "x"], "nextTransaction": "many"})");
    StandinServices standins(save);
    EXPECT_TRUE(standins.store.Unfinished().empty());
    standins.store.Initialize(listener, kProducts);
    standins.store.Advance(kFrame);
    Buy(standins.store, "1200");
    // A purchase still goes through, so the unusable counter does not stop new transactions.
    EXPECT_EQ(listener.purchases.size(), 1u);
    // The += adds to the file name without a separator, giving "save-purchases.json.new"; the
    // temporary file must be gone after the rename.
    EXPECT_FALSE(fs::exists(fs::path(ledger) += ".new")) << "written whole and renamed";
}

TEST(Standins, TheAccountKeepsEachUnlockAndTheBestScoreInItsFile) {
    TempFolder folder;
    const fs::path save = folder.path() / "game.db";
    {
        StandinServices standins(save);
        StandinGameServices& account = standins.gameServices;
        account.Activate();
        // An empty callback is allowed: the sign-in goes on with no one listening.
        account.Authenticate({});
        account.Advance(StandinGameServices::kSignInSeconds);
        ASSERT_TRUE(account.IsSignedIn());
        for (const char* id : {"quillby2.bonk", "quillby2.bonk", "quillby2.lets_go"})
            account.UnlockAchievement(id, {});
        // The better score goes first, so an account that merely kept the latest would hold 120
        // instead of 300. No Advance follows before the block ends, so the record cannot depend on
        // a later frame.
        for (const int score : {300, 120}) account.ReportScore("board", score, {});
    }
    const fs::path record = StandinServices::FileBeside(save, "game-services");
    ASSERT_TRUE(fs::exists(record));
    StandinServices later(save);
    EXPECT_FALSE(later.gameServices.IsSignedIn()) << "a new process starts signed out";
    EXPECT_EQ(later.gameServices.UnlockedAchievements(),
              (std::vector<std::string>{"quillby2.bonk", "quillby2.lets_go"}));
    EXPECT_EQ(later.gameServices.BestScores(), (std::map<std::string, std::int32_t>{{"board", 300}}));

    WriteBytes(record, "not json");
    CapturedLog log;
    EXPECT_TRUE(StandinServices(save).gameServices.UnlockedAchievements().empty());
    EXPECT_NE(log.text().find("does not parse"), std::string::npos);
}

TEST(Standins, ASignInTheDriverRefusesFailsAndSaysSo) {
    StandinGameServices account;
    account.Activate();
    account.SetNextSignIn(false);
    // Starts as true, so the false expected below proves that the callback ran.
    bool answer = true;
    account.Authenticate([&](bool ok) { answer = ok; });
    ASSERT_NE(account.banner(), nullptr);
    EXPECT_EQ(account.banner()->text, "Signing in...");
    account.Advance(StandinGameServices::kSignInSeconds);
    // The sign-in time has passed in the step before; this further frame lets the answer arrive.
    account.Advance(kFrame);
    EXPECT_FALSE(answer);
    EXPECT_FALSE(account.IsSignedIn());
    EXPECT_EQ(account.banner()->text, "Could not sign in");
    account.ShowAchievementsScreen();
    EXPECT_EQ(account.screen(), StandinGameServices::Screen::None) << "the screens need a signed-in player";
}

TEST(Standins, ServiceIdsReadAsNames) {
    // The part up to the dot is dropped, underscores become spaces and each word gets a capital.
    EXPECT_EQ(StandinServicesScreens::ReadableName("quillby2.good_decision"), "Good Decision");
    // With no dot the whole id is kept, the word "leaderboard" included.
    EXPECT_EQ(StandinServicesScreens::ReadableName("leaderboard_tower_high_score"),
              "Leaderboard Tower High Score");
    EXPECT_EQ(StandinServicesScreens::ReadableName(""), "");
}

}  // namespace
}  // namespace qb::test
