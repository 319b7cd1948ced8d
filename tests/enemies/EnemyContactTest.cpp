// Enemies on a run: a falling or spinning runner knocks one out for the score bonus, a runner from
// below or the side is hurt unless it is protected, two kills in one step are one death, and the exit
// animation ends cleanly when the enemy's floor goes first.
#include <gtest/gtest.h>

#include "../run/RunFixture.h"
#include "enemies/EnemyAI.h"
#include "platform/CircleCollider2D.h"
#include "platform/KeyValueStore.h"
#include "run/RunLayers.h"

namespace qb::test {
namespace {

TEST(EnemyStomp, NeedsTheFeetStrictlyAboveWhileMovingUpOrDownOrASpin) {
    struct Case {
        float runnerY, vy;
        bool spinning, stomp;
    };
    const Case cases[] = {
        {2.0f, -5.0f, false, true},   // falling onto it
        {2.0f, 3.0f, false, true},    // rising, already higher
        {2.0f, 0.0f, false, false},   // standing higher, not moving up or down
        {1.0f, -5.0f, false, false},  // level with its middle
        {0.5f, 6.0f, false, false},   // rising into it from below
        {0.5f, 6.0f, true, true},     // spinning, from any side
        {1.0f, 0.0f, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnemyAI::IsStomp({0.0f, c.runnerY}, {3.0f, 1.0f}, c.vy, c.spinning), c.stomp)
            << c.runnerY << " " << c.vy << " " << c.spinning;
    }
}

struct Enemies : RunFixture {
    int deaths = 0;

    Enemies() {
        EnemyAI::OnEnemyDeath.Subscribe([this] { ++deaths; });
        StartRun();
    }

    /// An enemy of the kind, `offset` from the runner; its movement is stopped so only the runner moves.
    EnemyAI& Place(const std::string& kind, Vec2 offset) {
        std::string error;
        GameObject* enemy = spawn(kind, offset, error);
        EXPECT_NE(enemy, nullptr) << error;
        for (const auto& component : enemy->components()) {
            if (!dynamic_cast<EnemyAI*>(component.get()) && !dynamic_cast<Collider*>(component.get()) &&
                !dynamic_cast<Rigidbody2D*>(component.get()))
                component->SetEnabled(false);
        }
        return *enemy->GetComponent<EnemyAI>();
    }
    /// A beetle straight ahead of the runner, on its floor.
    EnemyAI& BeetleAhead() { return Place("beetle", {3.0f, 0.85f}); }
    /// The runner put above the enemy, falling.
    void DropOnto(const EnemyAI& enemy) {
        runner()->transform().SetPosition(enemy.transform().position() + Vec2{0.0f, 1.2f});
        ai()->rb2D->SetVelocity({0.0f, -6.0f});
    }
    bool RunUntil(const std::function<bool()>& condition) { return FramesUntil(condition, 45); }
    void ExpectPassesUnharmed() {
        EnemyAI& beetle = BeetleAhead();
        const float gap = beetle.transform().position().x - RunnerPosition().x;
        Seconds(0.8f);
        EXPECT_LT(gap * (beetle.transform().position().x - RunnerPosition().x), 0.0f) << "never passed it";
        EXPECT_EQ(stats()->curHitPoints, 3.0f);
        EXPECT_FALSE(beetle.dying);
    }
};

TEST_F(Enemies, AFallingRunnerKnocksOneOutForTwentyWithItsPopupAndTakesNoHurt) {
    EnemyAI& beetle = BeetleAhead();
    DropOnto(beetle);
    ASSERT_TRUE(RunUntil([&] { return beetle.dying; }));
    EXPECT_EQ(stats()->curHitPoints, 3.0f);
    EXPECT_TRUE(ai()->canBeDamaged);
    EXPECT_EQ(ScoreManager::i->knockedEnemyScore, 20.0f);
    ASSERT_NE(ScoreManager::i->extraScoreInfo, nullptr);
    EXPECT_EQ(ScoreManager::i->extraScoreInfo->text, "Boop!\n+20 Score");
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(store.GetInt("achievement_bonk"), 1);
    EXPECT_EQ(store.GetInt("achievement_get_outta_the_way"), 1);

    // It shrinks away for a second, flies on, and is gone after the two-second exit.
    const ObjectId id = beetle.gameObject().id();
    Seconds(1.2f);
    ASSERT_NE(scene->Resolve(id), nullptr);
    EXPECT_NEAR(scene->Resolve(id)->transform().localScale().x, 0.0f, 1e-3f);
    Seconds(1.0f);
    EXPECT_EQ(scene->Resolve(id), nullptr);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Enemies, WalkingIntoOneCostsAHitPointAndStartsTheInvincibility) {
    EnemyAI& beetle = BeetleAhead();
    ASSERT_TRUE(RunUntil([&] { return stats()->curHitPoints < 3.0f; }));
    EXPECT_EQ(stats()->curHitPoints, 2.0f);
    EXPECT_FALSE(ai()->canBeDamaged);
    EXPECT_FALSE(beetle.dying);
    EXPECT_EQ(ScoreManager::i->knockedEnemyScore, 0.0f);
    Seconds(ai()->InvincibilityTime + 0.1f);
    EXPECT_TRUE(ai()->canBeDamaged);
}

TEST_F(Enemies, RisingIntoOneFromBelowHurts) {
    EnemyAI& beetle = Place("beetle", {0.0f, 3.6f});
    ai()->rb2D->SetVelocity({0.0f, 12.0f});
    ASSERT_TRUE(RunUntil([&] { return stats()->curHitPoints < 3.0f; }));
    EXPECT_FALSE(beetle.dying);
}

TEST_F(Enemies, AShieldedRunnerPassesThroughUnharmedAndLeavesItBe) {
    ai()->AddShield(5.0f);
    ExpectPassesUnharmed();
}

TEST_F(Enemies, ABoostedRunnerPassesThroughUnharmedAndLeavesItBe) {
    ai()->AddJumpBoost(0.0f, 5.0f);
    ExpectPassesUnharmed();
}

TEST_F(Enemies, AnInvincibleRunnerPassesThroughUnharmedAndLeavesItBe) {
    ai()->canBeDamaged = false;
    ai()->StartInvincibility(5.0f);
    ExpectPassesUnharmed();
}

TEST_F(Enemies, ARunnerWithoutHitPointsChangesNothing) {
    EnemyAI& beetle = BeetleAhead();
    DropOnto(beetle);
    stats()->curHitPoints = 0.0f;
    Frames(3);
    EXPECT_FALSE(beetle.dying);
    EXPECT_EQ(ScoreManager::i->knockedEnemyScore, 0.0f);
}

TEST_F(Enemies, TwoKillsInOneStepAreOneDeath) {
    EnemyAI& beetle = BeetleAhead();
    for (int n = 0; n < 2; ++n) {
        GameObject& shot = scene->CreateObject("Shot", &beetle.gameObject());
        shot.SetTag(std::string(RunLayers::kPlayerProjectileTag));
        shot.SetParent(nullptr);
        shot.AddComponent<Rigidbody2D>(RigidbodyDef{.gravityScale = 0.0f});
        shot.AddComponent<CircleCollider2D>(0.3f, ColliderDef{.isTrigger = true});
    }
    ASSERT_TRUE(RunUntil([&] { return beetle.dying; }));
    Frames(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(ScoreManager::i->knockedEnemyScore, 20.0f);
    EXPECT_EQ(store.GetInt("achievement_bonk"), 1);
}

TEST_F(Enemies, TheExitEndsWithTheEnemyWhenItsFloorGoesFirst) {
    EnemyAI& beetle = BeetleAhead();
    DropOnto(beetle);
    ASSERT_TRUE(RunUntil([&] { return beetle.dying; }));
    const ObjectId id = beetle.gameObject().id();
    Seconds(0.5f);
    const std::size_t routines = scene->routines().RunningCount();
    area().RemoveAllFloors();
    Frames(1);
    EXPECT_EQ(scene->Resolve(id), nullptr);
    EXPECT_LT(scene->routines().RunningCount(), routines);
    // The rest of the exit's time passes without it touching the enemy.
    Seconds(2.0f);
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace qb::test
