/*
 * Moves a panel with the animator and checks where it stands after a known number of frames. The
 * scene is ticked by hand at a fixed step, so a duration turns into an exact frame count. Motions
 * are started by a call and then either watched frame by frame or awaited from a routine that the
 * scene runs.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/UiAnimator.h"

namespace qb::test {
namespace {

constexpr Vec2 kStart{0, 0};
constexpr Vec2 kTarget{300, -150};
constexpr float kSeconds = 0.5f;
constexpr int kFrames = 15;  // 0.5 s at 30 frames a second

// Members initialise in the order written, after the fixture base has built the scene: the rect
// and the animator both need the panel, so it must stay first.
struct SlidingPanel : UiFixture {
    GameObject& panel = MakePanel("Drawer", MakeCanvas("Menu").gameObject(), {kStart, {200, 200}});
    UiRect& rect = *panel.GetComponent<UiRect>();
    UiAnimator& animator = panel.AddComponent<UiAnimator>();
};

TEST(UiAnimator, ReachesItsTargetExactlyInItsDuration) {
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::OutBack}) {
        SCOPED_TRACE(static_cast<int>(ease));
        SlidingPanel f;
        f.animator.MoveTo(kTarget, kSeconds, ease);
        // One frame short of the duration, at 14 of 15, the panel must still be on its way; the
        // next frame has to land it exactly.
        f.Frames(kFrames - 1);
        EXPECT_TRUE(f.animator.IsMoving());
        EXPECT_NE(f.rect.anchoredPosition, kTarget);
        f.Frames(1);
        EXPECT_FALSE(f.animator.IsMoving());
        EXPECT_EQ(f.rect.anchoredPosition, kTarget);
        f.Frames(3);
        EXPECT_EQ(f.rect.anchoredPosition, kTarget);
    }
}

TEST(UiAnimator, FollowsItsEasingOnTheWay) {
    SlidingPanel f;
    f.animator.MoveTo(kTarget, 1.0f, Ease::Linear);
    f.Frames(15);
    // Fifteen frames are half of the one second, so linear easing gives about (150, -75).
    EXPECT_NEAR(f.rect.anchoredPosition.x, kTarget.x * 0.5f, 1e-2f);
    EXPECT_NEAR(f.rect.anchoredPosition.y, kTarget.y * 0.5f, 1e-2f);
}

TEST(UiAnimator, UnscaledMotionRunsWhileTheGameIsPaused) {
    SlidingPanel f;
    f.services.time.timeScale = 0.0f;
    f.animator.MoveTo(kTarget, kSeconds);
    f.Frames(kFrames);
    EXPECT_EQ(f.rect.anchoredPosition, kStart);
    // The last argument selects unscaled time, so the same 15 frames that moved nothing before now
    // complete the motion.
    f.animator.MoveTo(kTarget, kSeconds, kDefaultEase, true);
    f.Frames(kFrames);
    EXPECT_EQ(f.rect.anchoredPosition, kTarget);
}

TEST(UiAnimator, RoutinesAwaitTheEndOfTheMotion) {
    SlidingPanel f;
    long resumedAt = -1;
    Vec2 positionThen;
    // A coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // variable that outlives the wait; starting a temporary one would leave dangling captures.
    auto slide = [&]() -> Routine {
        co_await f.animator.MoveTo(kTarget, kSeconds);
        resumedAt = f.services.time.frameCount;
        positionThen = f.rect.anchoredPosition;
    };
    f.scene.routines().Start(slide());
    f.Frames(kFrames);
    EXPECT_EQ(resumedAt, kFrames);
    EXPECT_EQ(positionThen, kTarget);
}

TEST(UiAnimator, ReplacingOrZeroDurationEndsTheEarlierWait) {
    SlidingPanel f;
    bool firstDone = false;
    auto first = [&]() -> Routine {
        co_await f.animator.MoveTo(kTarget, 10.0f);
        firstDone = true;
    };
    f.scene.routines().Start(first());
    f.Frames(2);
    // A zero duration places the panel inside the call, before another frame runs. The routine
    // waiting on the replaced ten second motion is resumed by the next frame.
    f.animator.MoveTo(kStart, 0.0f);
    EXPECT_EQ(f.rect.anchoredPosition, kStart);
    f.Frames(1);
    EXPECT_TRUE(firstDone);
}

}  // namespace
}  // namespace qb::test
