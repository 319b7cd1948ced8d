// The coin display, its add-coin button across home and runs, the developer top-up and the coin bob.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"
#include "wallet/CoinCounter.h"
#include "wallet/CoinsMovementAnim.h"

namespace qb {
namespace {

// The division is rounded down, so two frames are added to be sure that a count up has ended.
constexpr int kCountUpFrames = static_cast<int>(CoinCounter::kCountUpSeconds / GameTime::kFrameSeconds) + 2;

// Holds the store and the services outside the scene, so the scene can be thrown away and rebuilt
// over the same saved data. The scene is declared last and is therefore destroyed first, while the
// services it was built with still exist.
struct WalletFixture : ::testing::Test {
    MemoryStore store;
    Services services;
    std::unique_ptr<Scene> scene;

    WalletFixture() {
        // The store is put in place before the scene is built, so that components created in it
        // find the saved balance.
        services.store = &store;
        scene = std::make_unique<Scene>(services);
    }

    /// A counter on its text, with an add-coin button beside it.
    CoinCounter& MakeCounter(bool devMode = false, std::int32_t devCoins = 0) {
        GameObject& text = scene->CreateObject("coinCounter");
        text.AddComponent<UiText>();
        text.SetActive(false);  // configured before it wakes, as the scene does
        CoinCounter& counter = text.AddComponent<CoinCounter>();
        counter.devMode = devMode;
        counter.CoinsAmountOnDevMode = devCoins;
        counter.addCoinButton = &scene->CreateObject("addCoinButton").AddComponent<Button>();
        // Activating the object wakes the counter with its mode, coins and button already set;
        // setting them after this line would be too late for anything read on waking.
        text.SetActive(true);
        return counter;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene->Tick(GameTime::kFrameSeconds);
            scene->FinishFrame();
        }
    }
    // Stands for closing and starting the program: the store keeps its values while time starts
    // again from zero. The old scene is destroyed before the new one is built, so the two never
    // exist together.
    void Relaunch() {
        scene.reset();
        services.time = {};
        scene = std::make_unique<Scene>(services);
    }
};

TEST_F(WalletFixture, TheCounterShowsTheStoredBalanceAsPlainDigits) {
    struct Case {
        std::optional<StoredValue> stored;
        std::string shown;
    };
    const Case cases[] = {{std::nullopt, "0"},
                          {StoredValue{0}, "0"},
                          {StoredValue{1250}, "1250"},
                          {StoredValue{100000}, "100000"},
                          {StoredValue{std::string("many")}, "0"}};
    CoinCounter& counter = MakeCounter();
    EXPECT_EQ(CoinCounter::i, &counter);
    for (const Case& c : cases) {
        // Clears the balance left by the previous case, without which the case with no stored
        // value would still see it. A value of the wrong type, such as the text in the last case,
        // shows as 0.
        store.DeleteAll();
        if (c.stored) store.Set("Coins", *c.stored);
        counter.UpdateCounter();
        // Going from 1250 to 100000 is a gain and is counted up, so the text is compared only
        // after enough frames for the count to end.
        Frames(kCountUpFrames);
        EXPECT_EQ(counter.counter->text, c.shown);
    }
}

TEST_F(WalletFixture, AGainCountsUpToTheBalanceWhileASpendShowsAtOnce) {
    store.SetInt("Coins", 100);
    CoinCounter& counter = MakeCounter();
    // The first balance is shown on waking, with no count up from zero.
    EXPECT_EQ(counter.counter->text, "100");

    store.SetInt("Coins", 400);
    counter.UpdateCounter();
    // The update only starts the count; the text stays at the old balance until a frame runs.
    EXPECT_EQ(counter.counter->text, "100");
    // Three frames are a tenth of a second, enough to be between the two balances and to catch the
    // text enlarged.
    Frames(3);
    const int midway = std::stoi(counter.counter->text);
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 400);
    EXPECT_GT(counter.transform().localScale().x, 1.0f);
    Frames(kCountUpFrames);
    EXPECT_EQ(counter.counter->text, "400");
    EXPECT_EQ(counter.transform().localScale().x, 1.0f);

    // Spending in the middle of a count up shows the new balance at once and stops counting.
    store.SetInt("Coins", 900);
    counter.UpdateCounter();
    Frames(2);
    store.SetInt("Coins", 50);
    counter.UpdateCounter();
    EXPECT_EQ(counter.counter->text, "50");
    // Runs past the time the count to 900 would have taken, so a count still going on would
    // overwrite the 50.
    Frames(kCountUpFrames);
    EXPECT_EQ(counter.counter->text, "50");
}

TEST_F(WalletFixture, TheAddCoinButtonHidesForRunsAndReturnsAtHome) {
    CoinCounter& counter = MakeCounter();
    GameObject& add = counter.addCoinButton->gameObject();
    // Events are raised directly, with no state manager in the scene, so the counter must have
    // subscribed when it woke.
    GameStateManager::OnPlayArea.Raise();
    EXPECT_FALSE(add.activeSelf());
    GameStateManager::OnStartMainMenu.Raise();
    EXPECT_TRUE(add.activeSelf());
}

TEST_F(WalletFixture, DeveloperModeAddsItsCoinsAtEveryLaunchWithoutTheCap) {
    store.SetInt("Coins", 99000);
    CoinCounter* counter = &MakeCounter(true, 5000);
    Frames(1);
    // The top-up is saved as well as shown: 99000 + 5000 = 104000. The relaunch below adds another
    // 5000 to that saved amount, giving 109000.
    EXPECT_EQ(store.GetInt("Coins"), 104000);
    EXPECT_EQ(counter->counter->text, "104000");

    Relaunch();
    EXPECT_EQ(CoinCounter::i, nullptr);
    MakeCounter(true, 5000);
    Frames(1);
    EXPECT_EQ(store.GetInt("Coins"), 109000);

    Relaunch();
    // The coin amount is still set but the mode is off, so the balance must stay at 109000.
    MakeCounter(false, 5000);
    Frames(1);
    EXPECT_EQ(store.GetInt("Coins"), 109000);
}

TEST_F(WalletFixture, ACoinBobsUpAndDownAtItsRate) {
    GameObject& coin = scene->CreateObject("coin");
    auto& bob = coin.AddComponent<CoinsMovementAnim>();
    bob.movementRate = 0.5f;
    bob.movementLength = 0.4f;
    // Reads the height afresh at each call, since the coin moves between the checks.
    auto y = [&] { return coin.transform().position().y; };

    Frames(12);  // 0.4 s: risen the whole bob
    EXPECT_NEAR(y(), 0.5f, 0.02f);
    Frames(2);  // resting until the next bob starts at 0.5 s
    EXPECT_NEAR(y(), 0.5f, 0.001f);
    Frames(15);  // 0.4 s into the fall
    EXPECT_NEAR(y(), 0.0f, 0.05f);
    EXPECT_FALSE(bob.isUp);
    // A third stretch shows that the motion repeats after the fall instead of ending with it.
    Frames(15);  // rising again
    EXPECT_GT(y(), 0.3f);
}

TEST_F(WalletFixture, SwitchingTheBobOffStartsNoFurtherMove) {
    GameObject& coin = scene->CreateObject("coin");
    auto& bob = coin.AddComponent<CoinsMovementAnim>();
    bob.movementRate = 0.5f;
    bob.movementLength = 0.4f;
    Frames(6);
    // Six frames are 0.2 s, halfway through a rise that takes 0.4 s, so a move is under way when
    // the component is switched off.
    bob.SetEnabled(false);
    // A full second covers the rest of the rise and the moment at 0.5 s when the fall would have
    // begun.
    Frames(30);
    const float settled = coin.transform().position().y;
    EXPECT_NEAR(settled, 0.5f, 0.02f);  // the move under way finishes, no fall follows
    Frames(30);
    // Compared exactly, because a coin at rest must not drift at all in another second.
    EXPECT_EQ(coin.transform().position().y, settled);
}

}  // namespace
}  // namespace qb
