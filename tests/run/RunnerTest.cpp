// The runner on a run: jumps and their strength, the refill delay, taps that must not jump (on a
// button, while paused), hit points at start, damage from hazards and the death line, how a hit shows,
// the turn at a wall and the end of a jump boost.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RunFixture.h"
#include "platform/KeyValueStore.h"
#include "platform/standin/StandinHaptics.h"
#include "run/CameraScript.h"
#include "run/Hazards.h"
#include "run/RunLayers.h"

namespace qb::test {
namespace {

using Runner = RunFixture;

/// The force the last jump added, recovered from the velocity after the step that applied it.
float JumpForceOf(RunFixture& run) {
    Rigidbody2D& body = *run.ai()->rb2D;
    run.services.input.FingerDown(0, RunFixture::kJumpPoint);
    run.Frames(1);
    // The steps are counted from after the finger-down frame, because the force is first stepped
    // in the frame that follows it.
    const long before = run.services.time.fixedStepCount;
    run.services.input.FingerUp(0, RunFixture::kJumpPoint);
    run.Frames(1);
    const float steps = static_cast<float>(run.services.time.fixedStepCount - before);
    const float dt = GameTime::kFixedStep;
    // World gravity points down, so the sign is turned to give a positive pull, scaled as the body
    // feels it. With two steps in the frame, gravity has taken 2 * gravity * dt off the velocity,
    // which the return adds back before turning the rest into a force. This holds only if the
    // vertical velocity was zero when the force was applied.
    const float gravity = -kDefaultGravity.y * body.gravityScale();
    // The force acts during the first step only; gravity during every step.
    return (body.velocity().y + gravity * dt * steps) * body.mass() / dt;
}

TEST_F(Runner, JumpsTwiceBeforeLandingAndTheSecondIsStrongerAndSpins) {
    StartRun();
    ASSERT_EQ(ai()->curExtraJumps, 2);
    const float first = JumpForceOf(*this);
    EXPECT_EQ(ai()->curExtraJumps, 1);
    EXPECT_FALSE(ai()->isSpinning);
    Frames(4);
    const float second = JumpForceOf(*this);
    EXPECT_EQ(ai()->curExtraJumps, 0);
    EXPECT_TRUE(ai()->isSpinning);
    // The first jump uses 1.2 times the jump force and the second 1.3 times: a force of 100 would
    // give 120 and 130, a ratio of about 1.083.
    EXPECT_NEAR(second / first, 1.3f / 1.2f, 0.01f);
    EXPECT_NEAR(first, ai()->jumpForce * 1.2f, ai()->jumpForce * 0.01f);

    // No third jump in the air.
    const float vy = ai()->rb2D->velocity().y;
    // With no jumps left the tap adds nothing, so after its two frames gravity alone has lowered
    // the vertical velocity.
    TapToJump();
    EXPECT_LT(ai()->rb2D->velocity().y, vy);
    EXPECT_EQ(store.GetInt("achievement_jump_master"), 2);
    EXPECT_EQ(store.GetInt("achievement_master_spinner"), 1);
}

TEST_F(Runner, LandingWithinTheDelayKeepsTheSpentJumpUntilItEnds) {
    StartRun();
    const Vec2 ground = RunnerPosition();
    TapToJump();
    ASSERT_EQ(ai()->curExtraJumps, 1);
    ASSERT_FALSE(ai()->canJumpAgain);
    // Put straight back on the floor, well inside the half second.
    runner()->transform().SetPosition(ground);
    // Without this the rise from the jump would carry the runner straight off the floor again.
    ai()->rb2D->SetVelocity({});
    // Three frames are 0.1 seconds, enough to register the ground while the refill delay is still
    // running.
    Frames(3);
    ASSERT_TRUE(ai()->isGrounded);
    EXPECT_EQ(ai()->curExtraJumps, 1);
    Seconds(0.5f);
    EXPECT_EQ(ai()->curExtraJumps, 2);
}

TEST_F(Runner, TapsOnAButtonOrWhilePausedDoNotJump) {
    StartRun();
    const int jumps = ai()->curExtraJumps;
    // The pause button, top right.
    Tap({1080.0f - 40.0f - 65.0f, 50.0f + 65.0f});
    // A time scale of zero proves that the tap reached the button, so the unchanged jump count is
    // not just a missed tap.
    ASSERT_EQ(services.time.timeScale, 0.0f);
    EXPECT_EQ(ai()->curExtraJumps, jumps);
    TapToJump();
    TapToJump();
    EXPECT_EQ(ai()->curExtraJumps, jumps);
    EXPECT_EQ(store.GetInt("achievement_jump_master"), 0);
    Press("resumeButton");
    TapToJump();
    // Exactly one jump is spent, so the taps made during the pause were not saved up for the
    // resume.
    EXPECT_EQ(ai()->curExtraJumps, jumps - 1);
}

TEST_F(Runner, APetWithNoMoodStartsWithOneHitPoint) {
    // Has to be in the store before the run starts, because the starting hit points depend on it.
    store.SetFloat(SaveKeys::PetKey(kPet, SaveKeys::kStatusPointsSuffix), 0.0f);
    StartRun();
    EXPECT_EQ(stats()->curHitPoints, 1.0f);
}

TEST_F(Runner, HazardsHurtUnlessShieldedAndTheDeathLineHurtsAlways) {
    struct Case {
        const char* what;
        bool shielded;
        bool deathLine;
        float lost;
    };
    const Case cases[] = {{"spikes", false, false, 1.0f},
                          {"spikes while shielded", true, false, 0.0f},
                          {"the death line", false, true, 1.0f},
                          {"the death line while shielded", true, true, 1.0f}};
    // All cases share one scene, so each starts its own run and has to clear up after itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartRun();
        if (c.shielded) ai()->AddShield(5.0f);
        const float before = stats()->curHitPoints;
        const Vec2 at = RunnerPosition();
        if (c.deathLine) {
            MovingDeath::i->transform().SetPosition(at + Vec2{0.0f, 1.0f});
        } else {
            GameObject& spikes = scene->CreateObject("TestSpikes");
            spikes.SetTag("Hazards");
            spikes.AddComponent<Hazards>().damagePoints = 1;
            // A trigger, so it reports the overlap without blocking the runner. Centred one unit
            // above the runner's position, it reaches from 0.5 below to 2.5 above it and 1.5 to
            // either side, which leaves room for the runner to move during the two frames.
            spikes.AddComponent<BoxCollider2D>(Vec2{3.0f, 3.0f}, ColliderDef{.isTrigger = true});
            spikes.transform().SetPosition(at + Vec2{0.0f, 1.0f});
        }
        Frames(2);
        EXPECT_FLOAT_EQ(before - stats()->curHitPoints, c.lost);
        // Only a hit that costs something starts the invincibility; a shielded runner stays open
        // to damage.
        EXPECT_EQ(ai()->canBeDamaged, c.lost == 0.0f);
        flow->StartMainMenu();
        // The spikes were put into the scene by hand, so they are removed by tag here to keep them
        // out of the next case.
        for (GameObject* spikes : scene->FindAllWithTag("Hazards")) scene->Destroy(*spikes);
        Frames(1);
    }
}

TEST_F(Runner, StandingInTheDeathLineCostsOneHitPointPerSpellOfInvincibility) {
    StartRun();
    // Fixed at one second so that the frame counts below fall on known sides of it.
    ai()->InvincibilityTime = 1.0f;
    const float before = stats()->curHitPoints;
    for (int n = 0; n < 24; ++n) {  // 0.8 s, held at the runner
        // Put back on the runner before each tick, since the runner keeps running and the line
        // moves by itself.
        MovingDeath::i->transform().SetPosition(RunnerPosition() + Vec2{0.0f, 1.0f});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(before - stats()->curHitPoints, 1.0f);
    // 24 and 9 frames make 1.1 seconds: the first spell is over, and the second hit has started
    // another that cannot end within the loop.
    for (int n = 0; n < 9; ++n) {  // past the second
        MovingDeath::i->transform().SetPosition(RunnerPosition() + Vec2{0.0f, 1.0f});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(before - stats()->curHitPoints, 2.0f);
}

TEST_F(Runner, AHitShakesTheCameraBlinksTheRunnerAndPlaysTheHapticTheSettingAllows) {
    for (const bool vibration : {true, false}) {
        SCOPED_TRACE(vibration ? "vibration on" : "vibration off");
        store.SetInt(SaveKeys::kVibration, vibration ? 1 : 0);
        StartRun();
        StandinHaptics haptics;
        services.haptics = &haptics;
        ai()->Damaged();
        // Counted with no tick in between, so the pulse has to come from the Damaged() call
        // itself.
        EXPECT_EQ(haptics.Count(HapticPulse::Heavy), vibration ? 1 : 0);
        EXPECT_EQ(haptics.Total(), haptics.Count(HapticPulse::Heavy));
        services.haptics = nullptr;
        EXPECT_GT(CameraScript::i->shakeDuration, 0.0f);
        // A blink in the runner's own colours, never a colour an enemy could wear.
        std::vector<Color> tints;
        while (!ai()->canBeDamaged && tints.size() < 100) {
            tints.push_back(ai()->head->color);
            Frames(1);
        }
        EXPECT_GT(std::count(tints.begin(), tints.end(), CharacterPlayAreaAI::kHitBlinkTint), 0);
        EXPECT_GT(std::count(tints.begin(), tints.end(), CharacterPlayAreaAI::kNormalTint), 0);
        // The two counts must add up to all the tints taken, which rules out a third colour.
        EXPECT_EQ(std::count(tints.begin(), tints.end(), CharacterPlayAreaAI::kHitBlinkTint) +
                      std::count(tints.begin(), tints.end(), CharacterPlayAreaAI::kNormalTint),
                  static_cast<long>(tints.size()));
        EXPECT_EQ(ai()->head->color, CharacterPlayAreaAI::kNormalTint);
        flow->StartMainMenu();
        Frames(1);
    }
}

TEST_F(Runner, RunsBetweenTheWallsTurningAtEach) {
    StartRun();
    // Holds the first facing and one more entry for each turn, so three entries, such as right,
    // left, right, mean two turns.
    std::vector<bool> facings{ai()->facingRight};
    for (int n = 0; n < 30 * 8; ++n) {
        Frames(1);
        if (ai()->facingRight != facings.back()) facings.push_back(ai()->facingRight);
        ASSERT_LT(std::fabs(RunnerPosition().x), 12.0f);
    }
    EXPECT_GE(facings.size(), 3u);
    EXPECT_NEAR(RunnerPosition().y, 1.0f, 0.3f);
}

TEST_F(Runner, RunningIntoTheEndOfALedgeInTheAirItSlidesDownToTheFloor) {
    StartRun();
    ASSERT_TRUE(ai()->facingRight);
    // A ledge whose left end is just ahead of the runner, which hangs beside it with no jumps left.
    const auto* box = runner()->GetComponent<BoxCollider2D>();
    // The world x of the collider's right edge: an offset of 0, a width of 2 and a scale of 0.5
    // would put it 0.5 ahead of the runner.
    const float front =
        RunnerPosition().x + (box->offset().x + box->size().x * 0.5f) * runner()->transform().localScale().x;
    constexpr Vec2 kLedgeSize{5.0f, 1.0f};
    GameObject& ledge = scene->CreateObject("Ledge");
    ledge.SetLayer(RunLayers::kGround);
    // Half the ledge's width is added because a position is the centre, which leaves its left end
    // 0.05 ahead of the runner.
    ledge.transform().SetPosition({front + 0.05f + kLedgeSize.x * 0.5f, 5.0f});
    ledge.AddComponent<BoxCollider2D>(kLedgeSize);
    runner()->transform().SetPosition({RunnerPosition().x, 3.5f});
    ai()->rb2D->SetVelocity({});
    ai()->curExtraJumps = 0;
    Seconds(1.0f);
    EXPECT_TRUE(ai()->isGrounded);
    EXPECT_NEAR(RunnerPosition().y, 1.0f, 0.3f);
}

TEST_F(Runner, AJumpBoostEndingWhileFacingLeftRunsOnLeftAtTheDefaultSpeed) {
    StartRun();
    ASSERT_TRUE(FramesUntil([&] { return !ai()->facingRight; }, 300));
    ai()->AddJumpBoost(300.0f, 0.5f);
    // A negative speed runs left, while the boost speed itself is kept without a direction.
    EXPECT_FLOAT_EQ(ai()->runningSpeed, -ai()->boostRunningSpeed);
    Frames(2);
    EXPECT_EQ(ai()->head->color, CharacterPlayAreaAI::kJumpBoostTint);
    // Emptying the time left ends the boost on the next tick, with no need to wait out its half
    // second.
    ai()->curJumpPowerUpDuration = 0.0f;
    Frames(1);
    EXPECT_FALSE(ai()->hasSuperBoostPowerUp);
    EXPECT_FLOAT_EQ(std::fabs(ai()->runningSpeed), ai()->defaultRunningSpeed);
    EXPECT_EQ(ai()->head->color, CharacterPlayAreaAI::kNormalTint);

    // A power-up without a duration is refused rather than dividing the bar by zero.
    ai()->AddJumpBoost(300.0f, 0.0f);
    ai()->AddShield(0.0f);
    // The earlier boost has already cleared its flag and no shield was ever given, so a raised
    // flag could only come from the two calls above.
    EXPECT_FALSE(ai()->hasSuperBoostPowerUp);
    EXPECT_FALSE(ai()->hasShieldPowerUp);
}

}  // namespace
}  // namespace qb::test
