// How a run answers the player: the runner's squash on landing with its dust, the burst at the end,
// the revive's own shimmer, and the danger edge that glows as the goo closes in.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "app/scenes/FeelSceneBuilder.h"
#include "pets/PetBounce.h"
#include "platform/Camera.h"
#include "platform/ParticleBurst.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiImage.h"
#include "run/CameraScript.h"
#include "run/DangerEdge.h"
#include "run/RunnerFeedback.h"

namespace qb::test {
namespace {

// The RunFixture constructor runs first, so the scene and the flow already exist when the feel
// parts are built onto them. A second Launch() would make a fresh scene without running this step
// again.
struct RunFeel : RunFixture {
    RunFeel() { FeelSceneBuilder::Build(*scene, *flow); }
    static RunnerFeedback& feedback() {
        return *PlayAreaManager::i->gameObject().FindChild("RunnerFeedback")->GetComponent<RunnerFeedback>();
    }
    float EdgeAlpha() const { return scene->Find("dangerEdge")->GetComponent<UiImage>()->color.a; }
};

TEST(DangerEdgeGlow, GrowsFromNothingWhenCalmToFullAtTheAlarm) {
    EXPECT_FLOAT_EQ(DangerEdge::DangerFor(DangerEdge::kCalmGap + 10.0f), 0.0f);
    EXPECT_FLOAT_EQ(DangerEdge::DangerFor(DangerEdge::kCalmGap), 0.0f);
    // Pins the middle of the ramp: with gaps of, say, 10 and 2, a gap of 6 has to give 0.5.
    EXPECT_FLOAT_EQ(DangerEdge::DangerFor((DangerEdge::kCalmGap + DangerEdge::kAlarmGap) * 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(DangerEdge::DangerFor(DangerEdge::kAlarmGap), 1.0f);
    EXPECT_FLOAT_EQ(DangerEdge::DangerFor(-3.0f), 1.0f);  // the goo has the runner
}

TEST_F(RunFeel, TheDangerEdgeGlowsAsTheGooClosesInAndFadesWhenItFallsBehind) {
    StartRun();
    MovingDeath::i->transform().SetPosition({0.0f, RunnerPosition().y - DangerEdge::kAlarmGap});
    Seconds(1.0f);
    EXPECT_GT(EdgeAlpha(), 0.6f);
    // The extra 20 units are slack, since the goo may go on rising during the wait and the glow
    // fades fully only beyond the calm gap.
    MovingDeath::i->transform().SetPosition({0.0f, RunnerPosition().y - DangerEdge::kCalmGap - 20.0f});
    Seconds(1.5f);
    EXPECT_LT(EdgeAlpha(), 0.02f);
}

TEST_F(RunFeel, AJumpStretchesTheRunnerAndItsLandingSquashesItWithDust) {
    StartRun();
    PetBounce& bounce = *runner()->GetComponent<PetBounce>();
    TapToJump();
    EXPECT_LT(bounce.squash(), 0.0f) << "a jump stretches";
    // Read after the jump, so the landing that StartRun() waited for is not taken for this one.
    const int before = feedback().landings();
    ASSERT_TRUE(FramesUntil([&] { return feedback().landings() > before; }, 120)) << "the runner never landed";
    // Checked in the very frame that counted the landing, before the squash eases back to zero.
    EXPECT_GT(bounce.squash(), 0.0f) << "a landing squashes";
    EXPECT_TRUE(feedback().dust->IsAlive());
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(bounce.squash(), 0.0f);
}

TEST_F(RunFeel, TheRunnerBurstsAtTheEndAndARevivedOneShimmersGoldNotHurt) {
    StartRun();
    // From the next tick until the respawn there is no runner, so ai() and stats() return null in
    // between.
    stats()->curHitPoints = 0.0f;
    Frames(1);
    EXPECT_EQ(runner(), nullptr);
    EXPECT_TRUE(feedback().deathBurst->IsAlive());

    area().Respawn();
    Frames(1);
    ASSERT_NE(runner(), nullptr);
    std::vector<Color> tints;
    // One tint is taken before each tick. The cap of 200 frames, about 6.7 seconds, ends the loop
    // even if the invincibility never does.
    while (!ai()->canBeDamaged && tints.size() < 200) {
        tints.push_back(ai()->head->color);
        Frames(1);
    }
    // Each tint stands for one frame, so 60 of them would mean 2 seconds; the tolerance is three
    // frames.
    EXPECT_NEAR(static_cast<float>(tints.size()) * GameTime::kFrameSeconds, ai()->respawnInvincibilityTime, 0.1f);
    EXPECT_EQ(std::count(tints.begin(), tints.end(), CharacterPlayAreaAI::kHitBlinkTint), 0);
    EXPECT_GT(std::count(tints.begin(), tints.end(), CharacterPlayAreaAI::kReviveTint), 0);
    EXPECT_GT(std::count(tints.begin(), tints.end(), CharacterPlayAreaAI::kNormalTint), 0);
    EXPECT_EQ(ai()->head->color, CharacterPlayAreaAI::kNormalTint);
}

TEST_F(RunFeel, WithMotionReducedNothingShakesFlashesOrSquashes) {
    store.SetInt(SaveKeys::kReduceMotion, 1);
    StartRun();
    PetBounce& bounce = *runner()->GetComponent<PetBounce>();
    TapToJump();
    const int before = feedback().landings();
    // Landings are still counted with motion reduced; only the squash stays at zero.
    ASSERT_TRUE(FramesUntil([&] { return feedback().landings() > before; }, 120));
    EXPECT_FLOAT_EQ(bounce.squash(), 0.0f);

    // A hit asks for a shake; the camera stays where it follows the runner.
    Camera& camera = *scene->mainCamera();
    ai()->Damaged();
    // Taken after the hit but before the tick, so a shake in the next frame would show as a
    // sideways jump.
    const Vec2 followed = camera.transform().localPosition();
    Frames(1);
    EXPECT_FLOAT_EQ(CameraScript::i->shakeDuration, 0.0f);
    EXPECT_NEAR(camera.transform().localPosition().x, followed.x, 1e-4f);

    stats()->curHitPoints = 0.0f;
    Frames(1);
    area().Respawn();
    Frames(1);
    // The tint must hold steady instead of alternating with the normal one. These 30 frames, one
    // second, have to fit inside the respawn invincibility.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(ai()->head->color, CharacterPlayAreaAI::kReviveTint) << "frame " << frame;
        Frames(1);
    }
}

}  // namespace
}  // namespace qb::test
