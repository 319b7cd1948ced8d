// Shooting enemies: they fire only at a runner in range below them, a burst fires its count a tenth
// of a second apart and stops when its runner goes, and a shot costs a hit point by the hazard rules.
#include <gtest/gtest.h>

#include "../run/RunFixture.h"
#include "enemies/AimedShot.h"
#include "enemies/EnemyMovement.h"
#include "enemies/EnemyShooting.h"
#include "run/Hazards.h"
#include "run/RunLayers.h"

namespace qb::test {
namespace {

TEST(EnemyShootingRange, OnlyNearerThanTheDistanceAndStrictlyBelow) {
    struct Case {
        Vec2 target;
        bool inRange;
    };
    const Case cases[] = {
        {{3.0f, -4.0f}, true},    // 5 away, below
        {{0.0f, -10.0f}, false},  // exactly at the distance
        {{0.0f, 2.0f}, false},    // above, however close
        {{4.0f, 0.0f}, false},    // level with it
        {{0.0f, -9.9f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnemyShooting::InRange({0.0f, 0.0f}, c.target, 10.0f), c.inRange)
            << c.target.x << " " << c.target.y;
    }
}

struct Shooters : RunFixture {
    int shots = 0;

    Shooters() {
        EnemyShooting::OnEnemyShoot.Subscribe([this] { ++shots; });
        StartRun();
        ai()->runningSpeed = 0.0f;  // it stands still, so the shots find it
    }
    /// A shooting enemy of the kind, `offset` from the runner, which stays where it is placed.
    EnemyShooting& Place(const std::string& kind, Vec2 offset) {
        std::string error;
        GameObject* enemy = spawn(kind, offset, error);
        EXPECT_NE(enemy, nullptr) << error;
        if (auto* mover = enemy->GetComponent<EnemyMovement>()) mover->SetEnabled(false);
        scene->routines().StopOwnedBy(enemy->id());  // the oscillation; the beat starts with the first frame
        return *enemy->GetComponent<EnemyShooting>();
    }
    std::vector<GameObject*> Shots() const {
        std::vector<GameObject*> found;
        for (GameObject* hazard : scene->FindAllWithTag(RunLayers::kHazardsTag)) {
            if (hazard->GetComponent<AimedShot>()) found.push_back(hazard);
        }
        return found;
    }
    std::size_t LiveShots() const { return Shots().size(); }
};

TEST_F(Shooters, AFrogFiresSingleShotsOnItsBeatAtARunnerBelowInRange) {
    EnemyShooting& frog = Place("frog", {0.0f, 7.0f});
    EXPECT_FALSE(frog.burst);
    // The first beat comes with its first frame, then one every FireRate, each after the wind-up.
    Seconds(frog.windUpTime + 0.1f);
    EXPECT_EQ(shots, 1);
    Seconds(frog.FireRate);
    EXPECT_EQ(shots, 2);
}

TEST_F(Shooters, ARunnerOutOfRangeIsNeverShotAt) {
    Place("frog", {0.0f, 20.0f});
    Seconds(6.0f);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(LiveShots(), 0u);
}

TEST_F(Shooters, ABurstFiresItsCountATenthOfASecondApart) {
    EnemyShooting& wasp = Place("wasp", {0.0f, 8.0f});
    ASSERT_TRUE(wasp.burst);
    ASSERT_EQ(wasp.burstAmount, 2);
    ASSERT_TRUE(FramesUntil([&] { return shots == 1; }, 60));
    Frames(2);
    EXPECT_EQ(shots, 1);
    Frames(2);  // 0.1 s after the first
    EXPECT_EQ(shots, 2);
    Seconds(0.6f);
    EXPECT_EQ(shots, 2);
}

TEST_F(Shooters, ABurstStopsWhenItsRunnerGoesAndItsShotsGoWithIt) {
    Place("wasp", {0.0f, 8.0f});
    ASSERT_TRUE(FramesUntil([&] { return shots == 1; }, 60));
    ASSERT_EQ(LiveShots(), 1u);
    stats()->curHitPoints = 0.0f;  // the game over removes the runner mid-burst
    Frames(1);
    ASSERT_EQ(runner(), nullptr);
    Seconds(0.5f);
    EXPECT_EQ(shots, 1) << "the burst went on without its runner";
    EXPECT_EQ(LiveShots(), 0u) << "a shot aimed at the old runner is still about";

    // A revived runner meets none of it and is not shot at until the next beat.
    area().Respawn();
    Frames(1);
    ASSERT_NE(runner(), nullptr);
    EXPECT_EQ(stats()->curHitPoints, 3.0f);
}

TEST_F(Shooters, AShotCostsOneHitPointUnlessTheRunnerIsInvincibleOrShielded) {
    struct Case {
        const char* protection;
        std::function<void()> protect;
        float hitPointsAfter;
    };
    const Case cases[] = {
        {"none", [] {}, 2.0f},
        {"invincible", [] { ai()->canBeDamaged = false; }, 3.0f},
        {"shielded", [] { ai()->AddShield(10.0f); }, 3.0f},
    };
    for (const Case& c : cases) {
        stats()->curHitPoints = 3.0f;
        c.protect();
        shots = 0;
        GameObject& frog = Place("frog", {0.0f, 7.0f}).gameObject();
        ASSERT_TRUE(FramesUntil([&] { return shots == 1; }, 60)) << c.protection;
        ASSERT_EQ(LiveShots(), 1u);
        // The shot goes where it meets the runner, protected or not.
        ASSERT_TRUE(FramesUntil([&] { return LiveShots() == 0; }, 60)) << c.protection;
        EXPECT_EQ(stats()->curHitPoints, c.hitPointsAfter) << c.protection;
        scene->Destroy(frog);
        Seconds(ai()->InvincibilityTime + 0.1f);
        ai()->canBeDamaged = true;
    }
}

TEST_F(Shooters, AShotAimsAtTheRunnerFromAMirroredFloorToo) {
    EnemyShooting& frog = Place("frog", {0.0f, 7.0f});
    frog.gameObject().parent()->transform().SetLocalScale({-1.0f, 1.0f});
    ASSERT_TRUE(FramesUntil([&] { return shots == 1; }, 60));
    const GameObject* shot = Shots().front();
    Frames(3);
    const Vec2 flying = shot->GetComponent<Rigidbody2D>()->velocity();
    const Vec2 toRunner = RunnerPosition() - shot->transform().position();
    EXPECT_GT(Vec2::Dot(flying.Normalized(), toRunner.Normalized()), 0.99f);
}

}  // namespace
}  // namespace qb::test
