// Coins and the coin magnet on a run: a coin credits its amount once (clamped), advances the coin
// achievement by its amount and the run's count by one; the magnet pulls coins a fifth of the way each
// step, ends after its time, and its reach neither counts floors nor meets hazards for the runner.
#include <gtest/gtest.h>

#include <cmath>

#include "../run/RunFixture.h"
#include "pickups/CoinMagnet.h"
#include "pickups/CoinScript.h"
#include "pickups/PowerUpsManager.h"
#include "platform/KeyValueStore.h"
#include "run/PlayAreaCharInfo.h"
#include "run/RunLayers.h"
#include "shell/SavedState.h"

namespace qb::test {
namespace {

struct Coins : RunFixture {
    int collected = 0;

    Coins() {
        CoinScript::OnCoinCollect.Subscribe([this] { ++collected; });
        StartRun();
    }
    GameObject& Place(const std::string& name, Vec2 offset) {
        std::string error;
        GameObject* placed = spawn(name, offset, error);
        EXPECT_NE(placed, nullptr) << error;
        return *placed;
    }
    /// A coin straight ahead of the runner, at the height of its middle.
    GameObject& CoinAhead(const std::string& name, float ahead = 2.5f) { return Place(name, {ahead, 1.2f}); }
    /// The runner stands where it is, so distances to it stay put.
    void HoldRunner() {
        ai()->runningSpeed = 0.0f;
        ai()->rb2D->SetVelocity({});
    }
    /// Exactly one physics step.
    void Step() {
        scene->Tick(GameTime::kFixedStep);
        scene->FinishFrame();
    }
    /// The coin, worth 5, goes within two frames and is credited once, to the wallet and the run.
    void ExpectCreditedOnce(const GameObject& coin) {
        const ObjectId id = coin.id();
        Frames(2);
        EXPECT_EQ(scene->Resolve(id), nullptr);
        EXPECT_EQ(CoinBalance(store), 5);
        EXPECT_EQ(ScoreManager::i->collectedCoins, 5);
        EXPECT_EQ(collected, 1);
    }
    float DistanceToRunner(const GameObject& coin) const {
        return (coin.transform().position() - RunnerPosition()).Length();
    }
};

TEST_F(Coins, ACoinCreditsItsAmountToTheWalletTheAchievementAndTheRun) {
    struct Case {
        const char* coin;
        std::int32_t amount;
    };
    std::int32_t coins = 0;
    int count = 0;
    for (const Case c : {Case{"coin", 1}, Case{"bigCoin", 5}}) {
        const ObjectId id = CoinAhead(c.coin).id();
        ASSERT_TRUE(FramesUntil([&] { return scene->Resolve(id) == nullptr; }, 30)) << c.coin;
        coins += c.amount;
        ++count;
        EXPECT_EQ(CoinBalance(store), coins) << c.coin;
        EXPECT_EQ(store.GetInt("achievement_shiny_collector"), coins) << c.coin;
        EXPECT_EQ(ScoreManager::i->collectedCoins, coins) << c.coin;
        EXPECT_EQ(collected, count) << c.coin;
    }
}

TEST_F(Coins, TheGameOverScreenShowsTheCoinsTheRunPutInTheWallet) {
    for (const char* coin : {"coin", "bigCoin"}) {
        const ObjectId id = CoinAhead(coin).id();
        ASSERT_TRUE(FramesUntil([&] { return scene->Resolve(id) == nullptr; }, 30)) << coin;
    }
    stats()->curHitPoints = 0.0f;
    Seconds(0.6f);
    ASSERT_TRUE(Drawn(flow->gameOver));
    ASSERT_NE(ScoreManager::i->collectedCoinsCounter, nullptr);
    EXPECT_EQ(ScoreManager::i->collectedCoinsCounter->text, "6");
}

TEST_F(Coins, ACoinBeyondTheCapIsLostAndTheRunCountsWhatGotIn) {
    store.SetInt(SaveKeys::kCoins, 99997);
    const ObjectId id = CoinAhead("bigCoin").id();
    ASSERT_TRUE(FramesUntil([&] { return scene->Resolve(id) == nullptr; }, 30));
    EXPECT_EQ(CoinBalance(store), kMaxCoins);
    EXPECT_EQ(ScoreManager::i->collectedCoins, 2);
}

TEST_F(Coins, TwoTouchesInOneStepCreditOnce) {
    // A second collider of the runner's, tagged as the runner: both touch the coin in the same step.
    GameObject& paw = scene->CreateObject("Paw", runner());
    paw.SetTag(std::string(RunLayers::kCharactersTag));
    paw.AddComponent<BoxCollider2D>(Vec2{0.6f, 0.6f}, ColliderDef{.isTrigger = true, .offset = {0.0f, 0.6f}});
    ExpectCreditedOnce(CoinAhead("bigCoin", 0.0f));
}

TEST_F(Coins, TheMagnetsPullAndATouchInOneStepCreditOnce) {
    HoldRunner();
    PowerUpsManager::Instance->ActivateMagnet(*runner());
    // On the runner: its reach holds the coin and its touch takes it in the same step.
    ExpectCreditedOnce(CoinAhead("bigCoin", 0.0f));
}

TEST_F(Coins, TheMagnetPullsAFifthOfTheWayEachStepAndEndsAfterItsTime) {
    HoldRunner();
    PowerUpsManager& powerUps = *PowerUpsManager::Instance;
    powerUps.ActivateMagnet(*runner());
    GameObject& coin = Place("coin", {-4.0f, 1.2f});
    Step();
    Step();
    const float before = DistanceToRunner(coin);
    Step();
    EXPECT_NEAR(DistanceToRunner(coin) / before, 0.8f, 0.01f);
    EXPECT_TRUE(ai()->hasCoinMagnetPowerUp);
    ASSERT_TRUE(PlayAreaCharInfo::i->coinMagnet->activeSelf());

    // Its time runs out: the flag and the signs go, and a coin left in the reach stays where it is.
    Seconds(powerUps.magnetDuration);
    EXPECT_EQ(CoinMagnet::Instance, nullptr);
    EXPECT_FALSE(ai()->hasCoinMagnetPowerUp);
    EXPECT_FALSE(PlayAreaCharInfo::i->coinMagnet->activeSelf());
    EXPECT_FALSE(PlayAreaCharInfo::i->cornerVignette->activeSelf());
    GameObject& left = Place("coin", {-4.0f, 1.2f});
    const Vec2 at = left.transform().position();
    Frames(5);
    EXPECT_EQ(left.transform().position(), at);
}

TEST_F(Coins, ASecondMagnetAddsAFullSensorAndTheFirstEndingLeavesThePull) {
    HoldRunner();
    PowerUpsManager& powerUps = *PowerUpsManager::Instance;
    powerUps.ActivateMagnet(*runner());
    Seconds(powerUps.magnetDuration * 0.5f);
    powerUps.ActivateMagnet(*runner());
    const auto sensors = runner()->GetComponentsInChildren<CoinMagnet>();
    ASSERT_EQ(sensors.size(), 2u);
    EXPECT_FLOAT_EQ(sensors.back()->curCoinMagnetDuration, powerUps.magnetDuration);
    Seconds(powerUps.magnetDuration * 0.5f + 0.2f);
    EXPECT_EQ(runner()->GetComponentsInChildren<CoinMagnet>().size(), 1u);
    EXPECT_TRUE(ai()->hasCoinMagnetPowerUp);
    EXPECT_TRUE(PlayAreaCharInfo::i->coinMagnet->activeSelf());
}

TEST_F(Coins, TheMagnetsReachNeitherCountsFloorsNorMeetsHazardsForTheRunner) {
    HoldRunner();
    PowerUpsManager::Instance->ActivateMagnet(*runner());
    // A reach grown to take in the floor above, and spikes beside the runner, clear of it.
    runner()->GetComponentInChildren<CoinMagnet>()->transform().SetLocalScale({2.0f, 2.0f});
    Place("spikes", {-4.0f, 0.0f});
    const int floor = area().currentFloorLevel;
    Seconds(0.5f);
    EXPECT_EQ(stats()->curHitPoints, 3.0f);
    EXPECT_EQ(area().currentFloorLevel, floor);
}

}  // namespace
}  // namespace qb::test
