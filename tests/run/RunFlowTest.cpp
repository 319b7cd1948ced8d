// A run from the home and back: the runner and the tower appear, the death line waits and rises, a hit
// that empties the hit points ends the run with the game-over screen half a second later, a coin
// revive puts the runner back, and going home removes the run.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RunFixture.h"
#include "platform/KeyValueStore.h"
#include "run/GameOverUI.h"
#include "run/LevelObjectSpawner.h"

namespace qb::test {
namespace {

using RunFlow = RunFixture;

TEST_F(RunFlow, StartingPlacesTheRunnerOnTheInitialFloorWithTheTowerAbove) {
    StartRun();
    EXPECT_EQ(flow->gameState, GameState::playMode);
    EXPECT_EQ(area().currentFloorLevel, 1);
    // The initial floor and the floors stacked in advance.
    EXPECT_EQ(static_cast<int>(area().liveFloors.size()), 1 + area().spawnFloorsInAdvance);
    EXPECT_NEAR(RunnerPosition().y, 1.0f, 0.3f);
    EXPECT_EQ(stats()->curHitPoints, stats()->hitPoints);
    EXPECT_EQ(store.GetInt("achievement_lets_go"), 1);
}

TEST_F(RunFlow, TheDeathLineWaitsItsDelayThenRises) {
    flow->PlayArea();  // as the pet panel's start control does
    Frames(1);
    const float start = DeathLineY();
    const float delay = static_cast<float>(MovingDeath::i->spawnDelay);
    Seconds(delay - 0.2f);
    EXPECT_FLOAT_EQ(DeathLineY(), start);
    EXPECT_FALSE(MovingDeath::i->moveNow);
    Seconds(1.2f);
    EXPECT_TRUE(MovingDeath::i->moveNow);
    EXPECT_GT(DeathLineY(), start);

    // Every run starts it again from its place, still.
    area().RemoveCurrentChar();
    Frames(1);
    flow->StartMainMenu();
    flow->PlayArea();  // as the pet panel's start control does
    Frames(1);
    EXPECT_FLOAT_EQ(DeathLineY(), start);
    EXPECT_FALSE(MovingDeath::i->moveNow);
}

TEST_F(RunFlow, EmptyHitPointsEndTheRunAndTheResultShowsHalfASecondLater) {
    StartRun();
    ScoreManager::i->altitudeScore = 149.0f;  // worth 1 experience
    Frames(1);
    const Vec2 diedAt = RunnerPosition();
    stats()->curHitPoints = 0.0f;
    Frames(1);

    EXPECT_EQ(runner(), nullptr);
    EXPECT_FALSE(Drawn(flow->playAreaUI));
    EXPECT_FALSE(Drawn(flow->gameOver));
    Seconds(0.4f);
    EXPECT_FALSE(Drawn(flow->gameOver));
    Seconds(0.2f);
    EXPECT_TRUE(Drawn(flow->gameOver));

    EXPECT_NEAR(area().respawnPoint.x, diedAt.x, 0.5f);
    EXPECT_EQ(store.GetInt(SaveKeys::kHighScore), 149);
    EXPECT_EQ(ScoreManager::i->highScore, 149);
    EXPECT_EQ(store.GetInt(SaveKeys::PetKey(kPet, SaveKeys::kCharExpSuffix)), 1);
    EXPECT_FLOAT_EQ(store.GetFloat(SaveKeys::PetKey(kPet, SaveKeys::kStatusPointsSuffix)), 0.9f);
    EXPECT_FLOAT_EQ(store.GetFloat(SaveKeys::PetKey(kPet, SaveKeys::kHygienePointsSuffix)), 14.0f);
    EXPECT_EQ(store.GetInt("achievement_just_a_scratch"), 1);
}

TEST_F(RunFlow, StatsAtTheEndsOfTheirRangesStayThereAtGameOver) {
    // Only a damaged save holds such values; the game over must not wrap them round or make them endless.
    const std::string exp = SaveKeys::PetKey(kPet, SaveKeys::kCharExpSuffix);
    const std::string mood = SaveKeys::PetKey(kPet, SaveKeys::kStatusPointsSuffix);
    const std::string hygiene = SaveKeys::PetKey(kPet, SaveKeys::kHygienePointsSuffix);
    store.SetInt(exp, std::numeric_limits<std::int32_t>::max());
    store.SetFloat(mood, std::numeric_limits<float>::max());
    store.SetFloat(hygiene, std::numeric_limits<float>::max());
    StartRun();
    ScoreManager::i->altitudeScore = 500.0f;
    stats()->curHitPoints = 0.0f;
    Frames(1);
    EXPECT_EQ(store.GetInt(exp), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(std::isfinite(store.GetFloat(mood))) << store.GetFloat(mood);
    EXPECT_TRUE(std::isfinite(store.GetFloat(hygiene))) << store.GetFloat(hygiene);
}

TEST_F(RunFlow, ACoinReviveBringsTheRunnerBackWithTheDeathLineFiftyBelow) {
    AddCoins(store, 250);
    StartRun();
    Seconds(4.0f);  // the death line is moving
    stats()->curHitPoints = 0.0f;
    Frames(1);
    const Vec2 diedAt = area().respawnPoint;
    Seconds(0.6f);
    ASSERT_TRUE(Drawn(flow->gameOver));

    Press(RunSceneBuilder::kReviveButton);
    ASSERT_NE(runner(), nullptr);
    EXPECT_FALSE(Drawn(flow->gameOver));
    EXPECT_TRUE(Drawn(flow->playAreaUI));
    EXPECT_EQ(CoinBalance(store), 150);
    EXPECT_NEAR(RunnerPosition().x, diedAt.x, 0.5f);
    // Placed at the distance, and moving at once (at most a frame at the catch-up speed since).
    const float frame = static_cast<float>(MovingDeath::i->catchUpSpeed) * GameTime::kFrameSeconds;
    EXPECT_GE(DeathLineY(), diedAt.y - MovingDeath::i->maxDistanceFromPlayer);
    EXPECT_LE(DeathLineY(), diedAt.y - MovingDeath::i->maxDistanceFromPlayer + 2.0f * frame);
    EXPECT_FALSE(ai()->canBeDamaged);
    EXPECT_TRUE(MovingDeath::i->moveNow);

    // One revive per run: the next game over offers none.
    stats()->curHitPoints = 0.0f;
    Frames(1);
    Seconds(0.6f);
    ASSERT_TRUE(Drawn(flow->gameOver));
    auto* revive = dynamic_cast<Button*>(ui.FindControl(RunSceneBuilder::kReviveButton));
    EXPECT_FALSE(revive->IsShown());
}

TEST_F(RunFlow, TheCoinOfferIsDimmedAndRefusedWithoutEnoughCoins) {
    AddCoins(store, 99);
    StartRun();
    stats()->curHitPoints = 0.0f;
    Seconds(0.7f);
    auto* revive = dynamic_cast<Button*>(ui.FindControl(RunSceneBuilder::kReviveButton));
    ASSERT_TRUE(revive->IsShown());
    EXPECT_FALSE(revive->IsUsable());
    EXPECT_FLOAT_EQ(revive->targetImage()->color.a, 0.5f);
    EXPECT_FLOAT_EQ(GameOverUI::i->coinIcon->color.a, 0.7f);
    EXPECT_EQ(revive->label()->text, "100");

    AddCoins(store, 1);
    Frames(1);
    EXPECT_TRUE(revive->IsUsable());
    EXPECT_FLOAT_EQ(revive->targetImage()->color.a, 1.0f);
}

TEST_F(RunFlow, ReviveTwiceInARowMakesOneRunner) {
    StartRun();
    stats()->curHitPoints = 0.0f;
    Frames(1);
    area().Respawn();
    area().Respawn();
    Frames(1);
    EXPECT_EQ(scene->FindAllWithTag("Characters").size(), 1u);
}

TEST_F(RunFlow, GoingHomeRemovesTheRunAndBringsThePetsBack) {
    StartRun();
    ScoreManager::i->altitudeScore = LevelObjectSpawner::i->altitudeConditionToSpawn;
    Frames(1);
    ASSERT_FALSE(LevelObjectSpawner::i->levelObjectsActivePool.empty());
    std::vector<ObjectId> made = area().liveFloors;
    made.insert(made.end(), LevelObjectSpawner::i->levelObjectsActivePool.begin(),
                LevelObjectSpawner::i->levelObjectsActivePool.end());
    stats()->curHitPoints = 0.0f;
    Seconds(0.7f);

    Press("gameOverHomeButton");
    EXPECT_EQ(flow->gameState, GameState::roomMode);
    EXPECT_TRUE(area().liveFloors.empty());
    EXPECT_TRUE(LevelObjectSpawner::i->levelObjectsActivePool.empty());
    for (ObjectId id : made) EXPECT_EQ(scene->Resolve(id), nullptr);
    EXPECT_FALSE(flow->playArea->activeSelf());
    EXPECT_FALSE(flow->movingShadowHazard->activeSelf());
    const auto pets = scene->FindAllWithTag("Characters");
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_FALSE(pets.front()->GetComponent<CharacterPlayAreaAI>()->enabled());
}

TEST_F(RunFlow, TheResultScreenStaysHiddenWhenTheRunIsLeftOrRevivedWithinTheDelay) {
    AddCoins(store, 500);
    StartRun();
    stats()->curHitPoints = 0.0f;
    Frames(1);
    area().Respawn();
    Seconds(0.7f);
    EXPECT_FALSE(Drawn(flow->gameOver));
    EXPECT_TRUE(Drawn(flow->playAreaUI));

    stats()->curHitPoints = 0.0f;
    Frames(1);
    flow->StartMainMenu();
    Seconds(0.7f);
    EXPECT_FALSE(Drawn(flow->gameOver));
}

}  // namespace
}  // namespace qb::test
