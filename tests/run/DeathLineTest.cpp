// The death line's speed: steps with the altitude score, one per physics step, and the catch-up
// when the runner is far ahead; it stands still without a runner. A runner with hit points to spare
// cannot outlast it.
#include <gtest/gtest.h>

#include "RunFixture.h"

namespace qb::test {
namespace {

using DeathLine = RunFixture;

TEST_F(DeathLine, SpeedsUpInStepsOfTheAltitudeScore) {
    StartRun();
    MovingDeath& death = *MovingDeath::i;
    death.scoreIntervalforNextSpeed = 500;
    death.startingMoveSpeed = 3;
    death.maxMoveSpeed = 8;
    struct Case {
        float altitude;
        std::int32_t speed;
    };
    for (const Case c :
         {Case{500.0f, 3}, Case{501.0f, 4}, Case{1001.0f, 5}, Case{2501.0f, 8}, Case{9000.0f, 8}}) {
        death.curMoveSpeed = death.startingMoveSpeed;
        death.scoreNeededToActiveNextSpeed = death.scoreIntervalforNextSpeed;
        ScoreManager::i->altitudeScore = c.altitude;
        // One step per physics step: two frames hold at least three steps.
        Frames(1);
        EXPECT_LE(death.curMoveSpeed, death.startingMoveSpeed + 2) << c.altitude;
        Frames(5);
        EXPECT_EQ(death.curMoveSpeed, c.speed) << c.altitude;
        // The runner climbs no higher in this test, so hold the score where it was set.
        ScoreManager::i->altitudeScore = 0.0f;
    }
}

TEST_F(DeathLine, CatchesUpBeyondTheDistanceAndStopsWithoutARunner) {
    StartRun();
    Seconds(static_cast<float>(MovingDeath::i->spawnDelay) + 0.1f);
    MovingDeath& death = *MovingDeath::i;
    struct Case {
        float below;
        std::int32_t speed;
    };
    for (const Case c : {Case{40.0f, death.curMoveSpeed}, Case{60.0f, death.catchUpSpeed}}) {
        death.transform().SetPosition({RunnerPosition().x, RunnerPosition().y - c.below});
        Frames(2);
        EXPECT_FLOAT_EQ(death.rb2D->velocity().y, static_cast<float>(c.speed)) << c.below;
    }
    stats()->curHitPoints = 0.0f;
    Frames(2);
    EXPECT_FLOAT_EQ(death.rb2D->velocity().y, 0.0f);
}

TEST_F(DeathLine, ARunnerThatStaysInTheGooOrGetsBelowItIsOutAndNeverChasedDown) {
    struct Case {
        const char* what;
        float lineAbove;
        float secondsToOut;
    };
    for (const Case c : {Case{"in the goo", 3.0f, MovingDeath::kMostSecondsInGoo},
                         Case{"below the goo", 70.0f, 0.0f}}) {
        SCOPED_TRACE(c.what);
        StartRun();
        stats()->curHitPoints = 30.0f;
        MovingDeath& death = *MovingDeath::i;
        death.moveNow = true;
        death.transform().SetPosition({RunnerPosition().x, RunnerPosition().y + c.lineAbove});
        const bool out = FramesUntil(
            [&] {
                EXPECT_LT(death.rb2D->velocity().y, static_cast<float>(death.catchUpSpeed));
                return runner() == nullptr;
            },
            static_cast<int>((c.secondsToOut + 0.5f) / GameTime::kFrameSeconds));
        EXPECT_TRUE(out);
        flow->StartMainMenu();
        Frames(1);
    }
}

}  // namespace
}  // namespace qb::test
