// The desktop stand-ins behave as the phone's services do: every answer comes in a later frame, never
// inside the call; videos end Finished only after their countdown; paid purchases wait in a ledger
// beside the save until the game completes them; the account keeps each unlock and the best score
// in its own file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>

#include "../support/StoreTestSupport.h"
#include "platform/GameTime.h"
#include "platform/standin/StandinServices.h"
#include "platform/standin/StandinServicesScreens.h"

namespace qb::test {
namespace {

namespace fs = std::filesystem;
// One step of game time. Answers are given out in Advance(), so a test steps by this much to
// receive what an earlier call asked for.
constexpr float kFrame = GameTime::kFrameSeconds;

/// Listens to the stand-in store as the game does; completes purchases unless told to leave them pending.
struct Listener : StoreListener {
    int initialized = 0;
    std::vector<std::string> purchases;
    std::vector<PurchaseFailureReason> failures;
    // Returned for each delivered purchase. Pending leaves the purchase in the ledger, to be
    // delivered again after a later launch's initialisation.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

    void OnInitialized(InAppStore&) override { ++initialized; }
    void OnInitializeFailed(InitializationFailureReason) override {}
    PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override {
        // Recorded before the answer is given, so a purchase left pending and delivered again
        // shows up as the same id twice.
        purchases.push_back(purchase.transactionId);
        return answer;
    }
    void OnPurchaseFailed(const Product&, PurchaseFailureReason reason) override {
        failures.push_back(reason);
    }
};

// "nope" is asked for here but cannot be bought, while "9999", used further down, is not in the
// list at all. Both end as ProductUnavailable.
const std::vector<ProductDefinition> kProducts{{"500"}, {"1200"}, {"nope"}};

TEST(Standins, EveryAnswerComesInALaterFrameNeverInsideTheCall) {
    StandinServices standins(std::nullopt);
    Listener listener;
    int answered = 0;
    // Each call is made on a service that was not made ready first, or, for the store, is the call
    // that makes it ready. Even a refusal has to wait for a frame.
    const std::function<void()> asks[] = {
        [&] {
            standins.ads.Show({"rewardedVideo", true}, [&](ShowResult) { ++answered; });
        },  // not initialised
        [&] { standins.gameServices.UnlockAchievement("a", [&](bool) { ++answered; }); },
        [&] { standins.gameServices.Authenticate([&](bool) { ++answered; }); },  // not activated
        [&] {
            standins.store.Initialize(listener, kProducts);
            // Adds 0 when the store keeps to the rule. An answer inside the call would make the
            // sum below 2, once here and once in the listener.
            answered += listener.initialized;
        },
    };
    for (const auto& ask : asks) {
        answered = 0;
        listener.initialized = 0;
        ask();
        EXPECT_EQ(answered + listener.initialized, 0) << "answered inside the call";
        standins.Advance(kFrame);
        // Exactly one: the answer is neither lost nor given twice.
        EXPECT_EQ(answered + listener.initialized, 1);
    }
}

TEST(Standins, AVideoFinishesOnlyWhenClosedAfterItsCountdown) {
    StandinAds ads;
    std::vector<ShowResult> results;
    const auto record = [&](ShowResult result) { results.push_back(result); };
    ads.Initialize("game", true);
    EXPECT_FALSE(ads.IsReady("rewardedVideo")) << "the placement fills after a moment";
    // A placement becomes ready after kFillSeconds, and has to fill again after a video has been
    // shown.
    ads.Advance(StandinAds::kFillSeconds);
    ASSERT_TRUE(ads.IsReady("rewardedVideo"));

    ads.Show(ads.GetPlacementContent("rewardedVideo"), record);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    ads.Show(ads.GetPlacementContent("rewardedVideo"), record);  // one video at a time
    ads.Advance(1.0f);
    ads.Close();
    ads.Advance(kFrame);
    // Failed comes first although it belongs to the second Show(): that refusal is delivered in
    // the next Advance(), while the first video is still playing. Skipped follows once it has been
    // closed after one second, before its countdown ended.
    EXPECT_EQ(results, (std::vector{ShowResult::Failed, ShowResult::Skipped}));

    ads.Advance(StandinAds::kFillSeconds);
    ads.Show(ads.GetPlacementContent("rewardedVideo"), record);
    // Steps frame by frame, as the game does, until the whole countdown has passed.
    for (float t = 0.0f; t < StandinAds::kVideoSeconds; t += kFrame) ads.Advance(kFrame);
    ASSERT_NE(ads.showing(), nullptr) << "a finished video stays until it is closed";
    EXPECT_TRUE(ads.showing()->over());
    ads.Close();
    ads.Advance(kFrame);
    EXPECT_EQ(results.back(), ShowResult::Finished);
    // The refused Show() counts as a request too: one skipped, one refused, one finished.
    EXPECT_EQ(ads.requests().size(), 3u);

    // Without fill the placement stays unready however long one waits, and its content says that
    // it is no video.
    ads.SetFill(false);
    ads.Advance(1.0f);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    EXPECT_FALSE(ads.GetPlacementContent("rewardedVideo").isVideoAd);
}

TEST(Standins, ScriptedVideoAnswersPlayOutWithoutAPlayer) {
    StandinAds ads;
    ads.Initialize("game", true);
    ads.Advance(StandinAds::kFillSeconds);
    std::vector<ShowResult> results;
    // The second member asks for the result to be reported twice, so a game's handling of a
    // repeated callback can be tried.
    ads.SetNextAnswer({ShowResult::Skipped, true});
    ads.Show(ads.GetPlacementContent("video"), [&](ShowResult r) { results.push_back(r); });
    // Nobody calls Close() here: the scripted answer also ends the video, within these 40 frames.
    for (int frame = 0; frame < 40; ++frame) ads.Advance(kFrame);
    EXPECT_EQ(results, (std::vector{ShowResult::Skipped, ShowResult::Skipped})) << "reported twice, as asked";
    EXPECT_EQ(ads.showing(), nullptr);
}

struct StandinStore : ::testing::Test {
    TempFolder folder;
    // Built from folder, so it must be declared after it: members are initialised in the order of
    // their declaration.
    fs::path save = folder.path() / "save.db";
    Listener listener;

    /// A purchase of the product, answered on the sheet and let through the store's moment.
    static void Buy(StandinInAppStore& store, const char* product, bool yes = true) {
        store.InitiatePurchase(product);
        // The sheet opens in a later frame, so it cannot be answered straight after
        // InitiatePurchase().
        store.Advance(kFrame);
        store.AnswerSheet(yes);
        store.Advance(StandinInAppStore::kProcessingSeconds + kFrame);
        // One more frame, so that an answer queued by the step before reaches the listener.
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
        // The purchase is owed from the moment it is paid. The end of this scope plays the closed
        // game: the ledger on disk is all that carries over.
        EXPECT_EQ(first.store.Unfinished().size(), 1u);
    }
    EXPECT_TRUE(fs::exists(StandinServices::FileBeside(save, "purchases")));
    EXPECT_EQ(StandinServices::FileBeside(save, "purchases"), folder.path() / "save-purchases.json");

    StandinServices next(save);
    listener.answer = PurchaseProcessingResult::Pending;
    next.store.Initialize(listener, kProducts);
    // The first step answers the initialisation, the second delivers what is owed. A game thus
    // hears that the store is ready before any purchase arrives.
    next.store.Advance(kFrame);
    next.store.Advance(kFrame);
    ASSERT_EQ(listener.purchases.size(), 1u) << "delivered again after the initialisation";
    EXPECT_EQ(next.store.Unfinished().size(), 1u) << "a pending purchase stays owed";

    // A new launch forgets the listener's session but not the ledger, so the store has to be
    // initialised again before it delivers.
    next.NewLaunch();
    listener.answer = PurchaseProcessingResult::Complete;
    next.store.Initialize(listener, kProducts);
    next.store.Advance(kFrame);
    next.store.Advance(kFrame);
    EXPECT_EQ(listener.purchases.size(), 2u);
    // A repeated delivery keeps its transaction id, which lets a game tell it from a second
    // purchase.
    EXPECT_EQ(listener.purchases[0], listener.purchases[1]) << "the same transaction";
    EXPECT_TRUE(next.store.Unfinished().empty());
}

TEST_F(StandinStore, PurchasesThatCannotGoThroughSayWhy) {
    // Built without a path, so this store has no record on disk.
    StandinInAppStore store{JsonFile()};
    store.InitiatePurchase("500");  // before initialisation: no sheet, no one to tell
    store.Advance(kFrame);
    EXPECT_EQ(store.sheet(), nullptr);
    store.Initialize(listener, kProducts);
    store.Advance(kFrame);
    for (const char* product : {"nope", "9999"}) store.InitiatePurchase(product);
    store.Advance(kFrame);
    Buy(store, "500", false);
    // Three failures for four attempts: the purchase before the initialisation left no trace. The
    // two unavailable products fail without a sheet, and the refused sheet gives UserCancelled.
    EXPECT_EQ(listener.failures,
              (std::vector{PurchaseFailureReason::ProductUnavailable,
                           PurchaseFailureReason::ProductUnavailable, PurchaseFailureReason::UserCancelled}));
    EXPECT_TRUE(listener.purchases.empty());
    EXPECT_TRUE(store.transactions().empty()) << "nothing was paid";
}

/// What a player's machine may hold where a stand-in keeps its record.
struct HostileRecord {
    const char* name;
    std::function<void(const fs::path&)> make;
    /// What the log says of it.
    const char* logged;
};

// The entries fail at different points. The folder and the FIFO are told by their kind, before any
// content is read: opening a FIFO to read can block until someone writes to it. The others are
// regular files that are too deep, too large, not JSON, or JSON of the wrong shape.
const HostileRecord kHostileRecords[] = {
    {"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }, "it is a folder"},
    {"a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "it is a FIFO"},
    {"200,000 levels deep",
     [](const fs::path& file) {
         // Correctly closed JSON, so the depth alone is wrong with it. A reader that recursed once
         // per level could run out of stack here.
         WriteBytes(file, R"({"granted": )" + std::string(200000, '[') + std::string(200000, ']') + "}");
     },
     "nests deeper than"},
    {"huge",
     [](const fs::path& file) { WriteBytes(file, R"({"a": ")" + std::string(3 << 20, 'x') + R"("})"); },
     "bytes, more than"},
    {"cut short", [](const fs::path& file) { WriteBytes(file, R"({"unfinished": [{"transactionId": "GP)"); },
     "does not parse"},
    {"empty", [](const fs::path& file) { WriteBytes(file, ""); }, "does not parse"},
    {"a list", [](const fs::path& file) { WriteBytes(file, "[1, 2]"); }, "holds array, not an object"},
};

/// Signs in, unlocks and scores, asks for and grants a permission, and buys a pack: every record is
/// read and written again.
void UseEveryRecord(StandinServices& standins, Listener& listener) {
    StandinGameServices& account = standins.gameServices;
    // Must come before Authenticate(), and the sign-in time must pass before the unlock and the
    // score, which belong to a signed-in account.
    account.Activate();
    account.Authenticate({});
    account.Advance(StandinGameServices::kSignInSeconds);
    account.UnlockAchievement("quillby2.bonk", {});
    account.ReportScore("board", 42, {});
    standins.permissions.Request("storage");
    standins.permissions.Answer(true);
    standins.store.Initialize(listener, kProducts);
    // Delivers the initialisation. Without it Buy() would find a store that opens no sheet.
    standins.store.Advance(kFrame);
    StandinStore::Buy(standins.store, "500");
}

/// The files kept aside beside `file`.
std::vector<fs::path> KeptAside(const fs::path& file) {
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        // Matches names such as "save-permissions.json.corrupt-" with some ending. The folder's
        // listing has no fixed order, so the tests check that there is one such file before they
        // read it.
        if (entry.path().filename().string().starts_with(file.filename().string() + ".corrupt-"))
            aside.push_back(entry.path());
    }
    return aside;
}

TEST_F(StandinStore, ARecordThatIsNoRecordIsLoggedKeptAsideAndMadeAfresh) {
    for (const char* what : {"purchases", "game-services", "permissions"}) {
        // Three records times seven bad states, each in a folder of its own, so that KeptAside()
        // counts just the file of this round.
        for (const HostileRecord& hostile : kHostileRecords) {
            SCOPED_TRACE(std::string(what) + " file " + hostile.name);
            TempFolder scratch;
            const fs::path place = scratch.path() / "save.db";
            const fs::path record = StandinServices::FileBeside(place, what);
            hostile.make(record);
            CapturedLog log;
            Listener buyer;
            StandinServices standins(place);
            UseEveryRecord(standins, buyer);
            EXPECT_EQ(buyer.purchases.size(), 1u);
            EXPECT_TRUE(standins.permissions.IsGranted("storage"));
            // The message is cut to 2000 characters to keep a failure readable.
            EXPECT_NE(log.text().find(hostile.logged), std::string::npos) << log.text().substr(0, 2000);
            // One, although the record is written afresh after that: just the bad state is put
            // aside, not the good ones that follow.
            EXPECT_EQ(KeptAside(record).size(), 1u);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(record))) << "made afresh";
            // With exceptions turned off, text that does not parse gives a discarded value, and
            // is_object() is false for it.
            EXPECT_TRUE(nlohmann::json::parse(ReadBytes(record), nullptr, false).is_object());
        }
    }
}

TEST_F(StandinStore, ALedgerCutShortIsKeptAsideAndThePacksOwedBeforeTheCutStayOwed) {
    const fs::path ledger = StandinServices::FileBeside(save, "purchases");
    // The text breaks off inside the second entry, before its product id. The first entry is whole
    // and can still be owed; the second cannot, because nothing says what was bought.
    const std::string cut =
        R"({"salt": "abcd0123", "nextTransaction": 3, "unfinished": [)"
        R"({"transactionId": "GPA.abcd0123-1", "productId": "500"}, {"transactionId": "GPA.abcd0123-2", "prod)";
    WriteBytes(ledger, cut);
    CapturedLog log;
    StandinServices standins(save);
    standins.store.Initialize(listener, kProducts);
    standins.store.Advance(kFrame);
    standins.store.Advance(kFrame);
    EXPECT_EQ(listener.purchases, std::vector<std::string>{"GPA.abcd0123-1"});
    ASSERT_EQ(KeptAside(ledger).size(), 1u);
    // The copy keeps the exact bytes, so the half-written second purchase is not lost with the new
    // ledger.
    EXPECT_EQ(ReadBytes(KeptAside(ledger)[0]), cut) << "kept as it was";
    EXPECT_NE(log.text().find("does not parse"), std::string::npos);
    EXPECT_NE(log.text().find("1 owed purchases read from the damaged ledger stay owed"), std::string::npos);
    // The listener answered Complete, so the rescued purchase has left the ledger too.
    EXPECT_TRUE(standins.store.Unfinished().empty()) << "completed once credited";
}

TEST_F(StandinStore, MembersOfTheWrongTypeAreLoggedAndTheRecordKeptAsideWhileWhatReadsStays) {
    const fs::path ledger = StandinServices::FileBeside(save, "purchases");
    const fs::path account = StandinServices::FileBeside(save, "game-services");
    const fs::path permissions = StandinServices::FileBeside(save, "permissions");
    // The counter holds the largest signed 64-bit value and cannot be raised by one. Of the three
    // entries the first reads; the others are a bare number and an object whose id is a number.
    const std::string ledgerBytes =
        R"({"salt": "abcd0123", "nextTransaction": 9223372036854775807, "unfinished": [)"
        R"({"transactionId": "GPA.abcd0123-4", "productId": "500"}, 7, {"transactionId": 3}]})";
    WriteBytes(ledger, ledgerBytes);
    // One good member beside bad ones in each list. 99999999999 is a whole number but does not fit
    // a 32-bit score, whose largest value is 2147483647, so "wide" is dropped and not cut down to
    // fit.
    WriteBytes(account,
               R"({"achievements": ["quillby2.bonk", 5],)"
               R"( "leaderboards": {"board": 10, "high": "very", "far": 1e30, "wide": 99999999999}})");
    WriteBytes(permissions, R"({"granted": "storage"})");
    CapturedLog log;
    StandinServices standins(save);
    EXPECT_EQ(standins.gameServices.UnlockedAchievements(), std::vector<std::string>{"quillby2.bonk"});
    EXPECT_EQ(standins.gameServices.BestScores(), (std::map<std::string, std::int32_t>{{"board", 10}}));
    // The string holds the very name of the permission, yet is not taken for a list with that name
    // in it. A damaged record grants nothing.
    EXPECT_FALSE(standins.permissions.IsGranted("storage"));
    ASSERT_EQ(standins.store.Unfinished().size(), 1u) << "the owed pack that reads stays owed";
    EXPECT_EQ(standins.store.Unfinished()[0].transactionId, "GPA.abcd0123-4");
    for (const char* named :
         {R"("nextTransaction" is 9223372036854775807)", "an owed purchase reads 7", R"("achievements" is)",
          R"(best score of "high")", R"(best score of "wide")", R"("granted" is string, not a list)"}) {
        EXPECT_NE(log.text().find(named), std::string::npos) << named;
    }
    // Each file still parses as an object, but a member that is dropped is reason enough to keep
    // the original aside.
    for (const fs::path& file : {ledger, account, permissions}) EXPECT_EQ(KeptAside(file).size(), 1u) << file;
    EXPECT_EQ(ReadBytes(KeptAside(ledger).at(0)), ledgerBytes) << "kept as it was";

    standins.store.Initialize(listener, kProducts);
    standins.store.Advance(kFrame);
    standins.store.Advance(kFrame);
    Buy(standins.store, "1200");
    ASSERT_EQ(listener.purchases.size(), 2u) << "the owed pack, then the new one";
    EXPECT_EQ(listener.purchases[0], "GPA.abcd0123-4");
    // The counter cannot go on from its end, so numbering starts again at 1. Under the old salt
    // that could repeat an id such as "GPA.abcd0123-1" from an earlier purchase, and a game that
    // remembers ids would take the new purchase for an old one. Hence the new salt, checked next.
    EXPECT_TRUE(listener.purchases[1].ends_with("-1")) << "a counter past its end starts a new series";
    EXPECT_FALSE(listener.purchases[1].starts_with("GPA.abcd0123-")) << "under a new salt";
}

TEST(Standins, TheAccountKeepsEachUnlockAndTheBestScoreInItsFile) {
    TempFolder folder;
    const fs::path save = folder.path() / "game.db";
    {
        StandinServices standins(save);
        StandinGameServices& account = standins.gameServices;
        account.Activate();
        account.Authenticate({});
        account.Advance(StandinGameServices::kSignInSeconds);
        ASSERT_TRUE(account.IsSignedIn());
        // Three calls with one repeat leave two unlocks, in the order in which they were first
        // made.
        for (const char* id : {"quillby2.bonk", "quillby2.bonk", "quillby2.lets_go"})
            account.UnlockAchievement(id, {});
        // The lower score comes second, so keeping the latest instead of the best would leave 120.
        // No Advance() follows, so the record may not depend on the answers having been delivered.
        for (const int score : {300, 120}) account.ReportScore("board", score, {});
    }
    const fs::path record = StandinServices::FileBeside(save, "game-services");
    ASSERT_TRUE(fs::exists(record));
    StandinServices later(save);
    // The record holds unlocks and scores but no sign-in, and both can be read while signed out.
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
    // Starts as true, so the check fails both when the answer is wrong and when none comes.
    bool answer = true;
    account.Authenticate([&](bool ok) { answer = ok; });
    ASSERT_NE(account.banner(), nullptr);
    EXPECT_EQ(account.banner()->text, "Signing in...");
    account.Advance(StandinGameServices::kSignInSeconds);
    // One more frame for the answer, in case the step before only ended the wait.
    account.Advance(kFrame);
    EXPECT_FALSE(answer);
    EXPECT_FALSE(account.IsSignedIn());
    EXPECT_EQ(account.banner()->text, "Could not sign in");
    account.ShowAchievementsScreen();
    EXPECT_EQ(account.screen(), StandinGameServices::Screen::None) << "the screens need a signed-in player";
}

TEST(Standins, ServiceIdsReadAsNames) {
    // What stands before the dot is dropped, underscores become spaces and each word gets a
    // capital. The next id has no dot, so all of it is kept.
    EXPECT_EQ(StandinServicesScreens::ReadableName("quillby2.good_decision"), "Good Decision");
    EXPECT_EQ(StandinServicesScreens::ReadableName("leaderboard_tower_high_score"),
              "Leaderboard Tower High Score");
    // An empty id gives an empty name, so the code that capitalises words must not count on a
    // first letter.
    EXPECT_EQ(StandinServicesScreens::ReadableName(""), "");
}

}  // namespace
}  // namespace qb::test
