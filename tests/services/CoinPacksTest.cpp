// Coin packs in the game: the grown-up check before the store's sheet, what each pack credits, one
// credit per transaction whatever the store repeats or however the game is stopped, and what is kept
// when all data is deleted.
#include <gtest/gtest.h>

#include <string>

#include "ServicesFixture.h"
#include "platform/UiText.h"
#include "services/GrownUpCheck.h"
#include "services/InAppsPurchaseController.h"
#include "services/PurchaseCredits.h"

namespace qb::test {
namespace {

using Answer = StandinInAppStore::Answer;

struct CoinPacks : ServicesFixture {
    CoinPacks() {
        store.SetInt(SaveKeys::kCoins, 100);
        LaunchIntoHome();
        flow().Shop("CoinShop");
        Frames(1);
    }
    StandinInAppStore& shop() { return standins.store; }
    // Looked up at each call, since a relaunch builds a new scene and a kept reference would point
    // into the old one.
    GrownUpCheck& check() { return *scene().FindComponent<GrownUpCheck>(true); }
    InAppsPurchaseController& controller() { return *scene().FindComponent<InAppsPurchaseController>(true); }
    int Coins() const { return store.GetInt(SaveKeys::kCoins); }
    /// Types the digits on the check's keypad.
    void Type(int number) {
        // 42 becomes a press on grownUpKey4 and then on grownUpKey2. There is no key to confirm:
        // the check judges the answer once the digits are in.
        for (const char digit : std::to_string(number)) Press(std::string("grownUpKey") + digit);
    }
    /// A pack bought from its shop button as a player does: the grown-up answers, the store's sheet
    /// answers as scripted, and the store takes its moment.
    void Buy(int pack, StandinInAppStore::ScriptedAnswer answer = {}) {
        // The answer has to be scripted before the sheet opens.
        shop().SetNextAnswer(answer);
        Press("coinPack" + std::to_string(pack) + "Button");
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(check().asking());
        Type(check().expected());
        Seconds(StandinInAppStore::kProcessingSeconds + 0.2f);
    }
};

TEST_F(CoinPacks, EachPackCreditsItsCoinsAndRedrawsTheDisplay) {
    EXPECT_EQ(ButtonNamed("coinPack0Button")->label()->text, "$0.99") << "the store's price";
    // Coins credited by pack index. They cannot be read off the product ids: the pack with id 500
    // pays 2000. The balance passes through 2100, 7100 and 16100 to 32100.
    const int credited[] = {2000, 5000, 9000, 16000};
    int balance = 100;
    for (int pack = 0; pack < 4; ++pack) {
        Buy(pack);
        balance += credited[pack];
        EXPECT_EQ(Coins(), balance) << "pack " << pack;
        EXPECT_EQ(CoinDisplay(), balance);
    }
    EXPECT_TRUE(HasPresenceFlag(store, SaveKeys::kAlreadyDidIAP));
    EXPECT_TRUE(Logged("ProcessPurchase: PASS. Product: '5000'"));
    EXPECT_TRUE(shop().Unfinished().empty()) << "every purchase was completed";
}

TEST_F(CoinPacks, EachBiggerPackGivesMoreCoinsForItsPrice) {
    // Starts at zero so that the first pack passes. Each later one is compared with the pack
    // before it, so the table must run from small to big.
    double lastCoinsPerCent = 0.0;
    for (const InAppsPurchaseController::Pack& pack : InAppsPurchaseController::kPacks) {
        const Product* product = shop().FindProduct(pack.productId);
        ASSERT_NE(product, nullptr) << pack.productId;
        const std::string& price = product->localizedPriceString;  // "$1.99"
        ASSERT_TRUE(price.starts_with("$")) << price;
        // The dollar sign is cut off and the rest read as a number: "$0.99" becomes 99 cents, and
        // 2000 coins for that are about 20.2 per cent.
        const double cents = std::stod(price.substr(1)) * 100.0;
        const double coinsPerCent = pack.coins / cents;
        EXPECT_GT(coinsPerCent, lastCoinsPerCent) << pack.productId;
        lastCoinsPerCent = coinsPerCent;
    }
}

TEST_F(CoinPacks, ABigPackNearTheCapStopsThere) {
    // The pack's 16000 coins would bring this to 111,000, beyond the cap.
    store.SetInt(SaveKeys::kCoins, 95000);
    Buy(3);
    EXPECT_EQ(Coins(), kMaxCoins);
}

TEST_F(CoinPacks, TheGrownUpCheckComesFirstAndOnlyTheRightAnswerGoesOn) {
    Press("coinPack0Button");
    ASSERT_TRUE(check().asking());
    EXPECT_EQ(shop().sheet(), nullptr);
    EXPECT_TRUE(shop().asked().empty());
    const int first = check().expected();
    // Any other number than the expected one will do as a wrong answer: 42 is answered with 43,
    // and 81 with 80.
    Type(first == 81 ? 80 : first + 1);
    EXPECT_TRUE(check().asking()) << "a wrong answer brings a new question";
    EXPECT_EQ(shop().sheet(), nullptr);
    // One digit typed and erased must leave the entry empty, which also shows that nothing of the
    // wrong answer was carried into the new question.
    Press("grownUpKey1");
    Press("grownUpErase");
    EXPECT_TRUE(check().typed().empty());
    Press("grownUpCloseButton");
    EXPECT_FALSE(check().asking());
    EXPECT_TRUE(shop().asked().empty());

    // The check was closed, so this press asks again and the expected answer has to be read anew.
    Press("coinPack0Button");
    Type(check().expected());
    EXPECT_FALSE(check().asking());
    ASSERT_NE(shop().sheet(), nullptr);
    EXPECT_EQ(shop().sheet()->product.definitionId, "500");
}

TEST_F(CoinPacks, TheBackKeyCancelsTheSheetOrTheCheckAndLeavingTheShopClosesTheCheck) {
    Press("coinPack2Button");
    Type(check().expected());
    ASSERT_NE(shop().sheet(), nullptr);
    Back();
    EXPECT_EQ(shop().sheet(), nullptr);
    EXPECT_TRUE(Drawn(flow().shopMenu)) << "the back key was the sheet's";
    // The cancellation reaches the controller in a later frame, not within the key press.
    Frames(2);
    EXPECT_TRUE(Logged("PurchaseFailureReason: UserCancelled"));

    Press("coinPack2Button");
    ASSERT_TRUE(check().asking());
    Back();
    EXPECT_FALSE(check().asking());
    EXPECT_TRUE(Drawn(flow().shopMenu)) << "the back key was the check's";

    Press("coinPack2Button");
    ASSERT_TRUE(check().asking());
    Press("shopCloseButton");  // the shop goes, and the check with it
    EXPECT_TRUE(Drawn(flow().mainMenu));
    EXPECT_FALSE(check().asking());
}

TEST_F(CoinPacks, CancelledOrDeclinedPurchasesCreditNothing) {
    for (const auto& [answer, reason] :
         {std::pair{Answer::Cancel, "UserCancelled"}, std::pair{Answer::Decline, "PaymentDeclined"}}) {
        Buy(1, {answer});
        // The balance is not reset between the two answers, so it shows that neither of them added
        // anything.
        EXPECT_EQ(Coins(), 100);
        EXPECT_FALSE(HasPresenceFlag(store, SaveKeys::kAlreadyDidIAP));
        EXPECT_TRUE(Logged(
            std::string("OnPurchaseFailed: FAIL. Product: 'com.quillby2.1200', PurchaseFailureReason: ") +
            reason))
            << log.str();
    }
}

TEST_F(CoinPacks, AStoreThatReportsAPurchaseTwiceCreditsItOnce) {
    int chimes = 0;
    // Counts how often the credit is announced, so a repeated report that left the balance alone
    // but raised the event again would still be noticed.
    InAppsPurchaseController::OnIAPforCoins.Subscribe([&] { ++chimes; });
    Buy(0, {Answer::Buy, true});
    EXPECT_EQ(Coins(), 2100);
    EXPECT_EQ(chimes, 1);
    EXPECT_TRUE(Logged("was credited before; nothing more"));
}

TEST_F(CoinPacks, APurchasePaidButNotCreditedWhenTheGameStoppedIsCreditedOnceAtTheNextStart) {
    shop().SetNextAnswer({});
    Press("coinPack1Button");
    Type(check().expected());
    // Two frames are enough for the sheet to take the payment and too few for the store to finish
    // processing it.
    Frames(2);  // paid; the store has not answered yet
    ASSERT_EQ(shop().Unfinished().size(), 1u);
    Close();  // the game stops here
    EXPECT_EQ(store.GetInt(SaveKeys::kCoins), 100);

    Launch();
    // At start-up the store delivers its unfinished purchase again, and the credit happens then:
    // 100 + 5000. Completing it takes it off the list, so the second relaunch has nothing to
    // deliver.
    Frames(3);
    EXPECT_EQ(Coins(), 5100);
    EXPECT_TRUE(shop().Unfinished().empty());
    Relaunch();
    Frames(3);
    EXPECT_EQ(Coins(), 5100) << "credited once";
}

TEST_F(CoinPacks, ACreditCutShortIsFinishedAtTheNextStartAndNeverRepeated) {
    // The noted credit, and how far its steps went before the game was killed.
    struct Case {
        const char* name;
        bool balanceWritten;
        bool transactionRemembered;
    };
    // A credit goes in steps: write the note, write the balance, remember the transaction, remove
    // the note. Each case stops after one more of them, and each must end in the same state.
    const Case cases[] = {
        {"noted only", false, false}, {"balance written", true, false}, {"all but the note", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Close();
        store.DeleteAll();
        store.SetInt(SaveKeys::kCoins, c.balanceWritten ? 2100 : 100);
        // The note holds the balance to reach, not the amount to add. That makes the step
        // repeatable: when 2100 was already written, writing it again changes nothing, whereas
        // adding 2000 once more would give 4100.
        store.SetString(SaveKeys::kPendingPackCredit,
                        R"({"transaction": "GPA.1", "product": "500", "balance": 2100})");
        if (c.transactionRemembered) store.SetString(SaveKeys::kCreditedTransactions, R"(["GPA.1"])");
        Launch();
        EXPECT_EQ(Coins(), 2100);
        EXPECT_FALSE(store.HasKey(SaveKeys::kPendingPackCredit));
        // Remembering the transaction is what turns away a later delivery once the note is gone.
        EXPECT_TRUE(PurchaseCredits(store).AlreadyCredited("GPA.1"));
        EXPECT_EQ(CoinDisplay(), 2100);
        // The store delivering that purchase again afterwards changes nothing.
        EXPECT_EQ(controller().ProcessPurchase({{"500"}, "GPA.1"}), PurchaseProcessingResult::Complete);
        EXPECT_EQ(Coins(), 2100);
    }
}

TEST_F(CoinPacks, AHostileListOfCreditedPacksNeitherCrashesNorStallsACredit) {
    std::string manyIds = "[";
    // Builds one long list of the form ["GPA.old-0","GPA.old-1",...], with a comma before every id
    // except the first.
    for (int id = 0; id < 100000; ++id)
        manyIds += (id ? ",\"GPA.old-" : "\"GPA.old-") + std::to_string(id) + "\"";
    manyIds += "]";
    struct Case {
        const char* name;
        std::string list;
        const char* logged;
        std::size_t keptIds;
    };
    // The kept count includes the new id. Nothing survives from the nested list, which leaves 1;
    // the long list is cut to the number remembered; in the mixed list one id is usable and two
    // entries are dropped, which leaves 2.
    const Case cases[] = {
        {"300,000 levels deep", std::string(300000, '[') + std::string(300000, ']'), "nests deeper than", 1},
        {"100,000 ids", manyIds, "", PurchaseCredits::kRememberedTransactions},
        {"ids of the wrong type", R"(["GPA.old-1", 7, {"id": 1}])", "2 entries that are no ids", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored list is read on two ways to a credit: by a purchase delivered while the game
        // runs, and by a noted credit finished during start-up. Both must cope with it and end at
        // 2100.
        for (const bool pendingAtLaunch : {false, true}) {
            Close();
            store.DeleteAll();
            store.SetInt(SaveKeys::kCoins, 100);
            store.SetString(SaveKeys::kCreditedTransactions, c.list);
            if (pendingAtLaunch) {
                store.SetString(SaveKeys::kPendingPackCredit,
                                R"({"transaction": "GPA.new", "product": "500", "balance": 2100})");
            }
            Launch();
            if (!pendingAtLaunch) controller().ProcessPurchase({{"500"}, "GPA.new"});
            EXPECT_EQ(Coins(), 2100);
            EXPECT_TRUE(Logged(c.logged));
            // Parsing throws on text that is not JSON, so this also checks that the list was
            // written back in readable form.
            const auto kept = nlohmann::json::parse(store.GetString(SaveKeys::kCreditedTransactions));
            ASSERT_EQ(kept.size(), c.keptIds);
            // New ids go to the end, so shortening the list drops the oldest and keeps the one
            // just credited.
            EXPECT_EQ(kept.back(), "GPA.new");
        }
    }
}

TEST_F(CoinPacks, AnUnreadableNoteIsDroppedWithoutCrediting) {
    // The game is closed first, so that the broken note is found by the start-up that follows.
    Close();
    store.SetString(SaveKeys::kPendingPackCredit, "{not json");
    Launch();
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(store.HasKey(SaveKeys::kPendingPackCredit));
    EXPECT_TRUE(Logged("cannot be read and is dropped"));
}

TEST_F(CoinPacks, AnUnknownProductCreditsNothingButIsCompleted) {
    // The purchase is reported as complete although no coins are paid; left unfinished, the store
    // would deliver it again at later starts.
    EXPECT_EQ(controller().ProcessPurchase({{"9999"}, "GPA.9"}), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(HasPresenceFlag(store, SaveKeys::kAlreadyDidIAP));
    EXPECT_TRUE(Logged("ProcessPurchase: FAIL. Unrecognized product: '9999'"));
}

TEST_F(CoinPacks, BeforeTheStoreIsReadyNothingCanBeBought) {
    // Set before the relaunch, because the store is initialized while the game starts.
    shop().FailNextInitialization();
    RelaunchIntoHome();
    flow().Shop("CoinShop");
    Frames(1);
    EXPECT_TRUE(Logged("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
    EXPECT_FALSE(Usable("coinPack0Button"));
    EXPECT_EQ(ButtonNamed("coinPack0Button")->label()->text, "Buy") << "the price keeps its scene text";
    // Called directly, as the button cannot be used in this state. The controller has to refuse by
    // itself and pass nothing on to the store.
    controller().BuyProductID("500");
    controller().RestorePurchases();
    EXPECT_TRUE(Logged("BuyProductID FAIL. Not initialized."));
    EXPECT_TRUE(Logged("RestorePurchases FAIL. Not initialized."));
    EXPECT_TRUE(shop().asked().empty());
}

TEST_F(CoinPacks, RestoringSaysThisPlatformHasNoSuchStep) {
    controller().RestorePurchases();
    EXPECT_TRUE(Logged("RestorePurchases FAIL. Not supported on this platform. Current = Desktop"));
}

TEST_F(CoinPacks, DeletingAllDataKeepsWhatWasBought) {
    Buy(0);
    flow().DeleteData();
    // The purchase flag and the credited transaction outlive the deletion, although the coins go
    // to 0. Without the remembered id, the same purchase delivered again would be credited a
    // second time.
    EXPECT_TRUE(HasPresenceFlag(store, SaveKeys::kAlreadyDidIAP));
    EXPECT_TRUE(PurchaseCredits(store).AlreadyCredited(shop().transactions().front().transactionId));
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace qb::test
