/*
 * These tests run coroutines and tweens on a scene's clock and count how far they get. A routine
 * runs at once to its first wait and is then resumed by the scene's frames, so each test starts
 * one, advances a known number of 1/30 s frames and checks a counter or a list of steps. They also
 * cover what ends a routine early: its owner being destroyed or deactivated, or its tag being
 * stopped. Tweens run on the same frames and can be awaited from a routine.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace qb::test {
namespace {

// Never ends by itself, so a count that stops rising means that the routine was paused or stopped.
// The coroutine keeps the reference, so the counter has to live for as long as the routine can be
// resumed.
Routine CountEvery(float seconds, int& count) {
    for (;;) {
        co_await WaitSeconds(seconds);
        ++count;
    }
}

TEST(Routines, WaitSecondsCountsScaledTimeAndPauses) {
    SceneFixture f;
    int count = 0;
    f.scene.routines().Start(CountEvery(0.5f, count));
    // One second holds two waits of half a second. The 90 paused frames then add nothing, and 15
    // more frames complete the third wait.
    f.Frames(30);
    EXPECT_EQ(count, 2);
    f.services.time.timeScale = 0.0f;
    f.Frames(90);
    EXPECT_EQ(count, 2);
    f.services.time.timeScale = 1.0f;
    f.Frames(15);
    EXPECT_EQ(count, 3);
}

TEST(Routines, RealtimeWaitIgnoresPause) {
    SceneFixture f;
    int done = 0;
    // The lambda is kept in a named local because its captures live in the lambda object, not in
    // the coroutine frame. Calling a temporary would leave the routine with dangling captures
    // after its first wait.
    auto routine = [&]() -> Routine {
        co_await WaitSecondsRealtime(0.5f);
        ++done;
    };
    f.services.time.timeScale = 0.0f;
    f.scene.routines().Start(routine());
    // 16 frames are about 0.53 s, one frame more than the wait needs, so rounding cannot decide
    // the result.
    f.Frames(16);
    EXPECT_EQ(done, 1);
}

TEST(Routines, OwnedRoutineEndsWithItsOwner) {
    SceneFixture f;
    int count = 0;
    GameObject& owner = f.scene.CreateObject("owner");
    RoutineHandle h = f.scene.routines().Start(CountEvery(0.1f, count), owner.id());
    f.Frames(6);
    // The exact count after 0.2 s hangs on rounding, so the test remembers whatever was reached
    // and asks only that it is above 0.
    const int before = count;
    EXPECT_GT(before, 0);
    f.scene.Destroy(owner);
    f.Frames(30);
    EXPECT_EQ(count, before);
    EXPECT_FALSE(f.scene.routines().IsRunning(h));
}

TEST(Routines, DeactivatingTheOwnerEndsItsRoutines) {
    SceneFixture f;
    int count = 0;
    GameObject& owner = f.scene.CreateObject("owner");
    f.scene.routines().Start(CountEvery(0.1f, count), owner.id());
    owner.SetActive(false);
    // Waking the owner again does not bring the routine back: the 30 frames below would otherwise
    // hold about ten counts.
    owner.SetActive(true);
    f.Frames(30);
    EXPECT_EQ(count, 0);
}

TEST(Routines, AnOwnerInactiveOrMarkedForDestructionStartsNothing) {
    SceneFixture f;
    int count = 0;
    GameObject& asleep = f.scene.CreateObject("asleep");
    asleep.SetActive(false);
    // Start still returns a handle when it refuses, one that IsRunning answers with false.
    EXPECT_FALSE(f.scene.routines().IsRunning(f.scene.routines().Start(CountEvery(0.1f, count), asleep.id())));
    GameObject& doomed = f.scene.CreateObject("doomed");
    // The object still exists at this point, as the frame has not ended; the mark alone is enough
    // for Start to refuse.
    f.scene.Destroy(doomed);
    EXPECT_FALSE(f.scene.routines().IsRunning(f.scene.routines().Start(CountEvery(0.1f, count), doomed.id())));
    f.Frames(10);
    EXPECT_EQ(count, 0);
}

TEST(Routines, FrameAndEndOfFrameWaits) {
    SceneFixture f;
    std::vector<std::string> steps;
    auto routine = [&]() -> Routine {
        steps.push_back("start");
        co_await NextFrame();
        steps.push_back("frame");
        co_await EndOfFrame();
        steps.push_back("end");
    };
    f.scene.routines().Start(routine());
    EXPECT_EQ(steps, (std::vector<std::string>{"start"}));  // runs at once to its first wait
    // Tick resumes the NextFrame wait and FinishFrame the EndOfFrame wait; calling them apart
    // shows that neither does the other's work.
    f.scene.Tick(GameTime::kFrameSeconds);
    EXPECT_EQ(steps.size(), 2u);
    f.scene.FinishFrame();
    EXPECT_EQ(steps.size(), 3u);
}

TEST(Routines, WaitForAnotherRoutineAndAwaitAChild) {
    SceneFixture f;
    std::vector<std::string> steps;
    auto child = [&]() -> Routine {
        co_await WaitSeconds(0.2f);
        steps.push_back("child done");
    };
    auto parent = [&]() -> Routine {
        // Awaiting a routine directly runs it as part of this one, whereas the watcher below waits
        // through a handle for a routine that was started separately.
        co_await child();
        steps.push_back("parent after child");
    };
    RoutineHandle p = f.scene.routines().Start(parent());
    auto watcher = [&]() -> Routine {
        co_await WaitFor(p);
        steps.push_back("watcher");
    };
    f.scene.routines().Start(watcher());
    f.Frames(12);
    EXPECT_EQ(steps, (std::vector<std::string>{"child done", "parent after child", "watcher"}));
}

TEST(Routines, TaggedSchedulerKillsByTag) {
    SceneFixture f;
    int a = 0, b = 0;
    GameObject& enemy = f.scene.CreateObject("enemy");
    // The object's id leads the tag, so an id of 7 gives "7Death", and the same name used on
    // another object gives a different tag.
    const std::string tag = RoutineRunner::TagFor(enemy, "Death");
    EXPECT_EQ(tag, std::to_string(enemy.id().value) + "Death");
    // The empty owner ties the routine to no object, so here only its tag can stop it.
    f.scene.routines().Start(CountEvery(0.1f, a), {}, tag);
    f.scene.routines().Start(CountEvery(0.1f, b), {}, "other");
    f.Frames(4);
    f.scene.routines().StopTagged(tag);
    const int aBefore = a;
    f.Frames(10);
    EXPECT_EQ(a, aBefore);
    EXPECT_GT(b, aBefore);
}

TEST(Routines, RoutineStoppingItselfIsSafe) {
    SceneFixture f;
    GameObject& owner = f.scene.CreateObject("owner");
    int after = 0;
    auto routine = [&]() -> Routine {
        co_await NextFrame();
        // Destroy is called from code the routine itself is running, so the coroutine frame has to
        // stay alive at least until the next co_await suspends it.
        f.scene.Destroy(owner);  // stops this very routine
        co_await NextFrame();
        ++after;
    };
    f.scene.routines().Start(routine(), owner.id());
    f.Frames(5);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(f.scene.routines().RunningCount(), 0u);
}

TEST(Tweens, MoveScaleAndRotateReachTheirTargetsAndCanBeAwaited) {
    SceneFixture f;
    GameObject& o = f.scene.CreateObject("o");
    o.transform().SetLocalRotation(170);
    TweenHandle move = f.scene.tweens().MoveY(o, 3.0f, 0.5f);
    f.scene.tweens().ScaleTo(o, {2, 2}, 0.5f, Ease::Linear);
    f.scene.tweens().RotateTo(o, -170, 0.5f);  // the short way: through 180, not back through 0
    bool awaited = false;
    auto waiter = [&]() -> Routine {
        co_await f.scene.tweens().Wait(move);
        awaited = true;
    };
    f.scene.routines().Start(waiter());
    f.Frames(8);
    EXPECT_GT(o.transform().localRotation(), 170);
    // 8 frames of 1/30 s are 8/15 of the half second, and a linear ease from 1 to 2 has covered
    // just that share.
    EXPECT_NEAR(o.transform().localScale().x, 1.0f + 8.0f / 15.0f, 1e-3);
    f.Frames(8);
    EXPECT_FLOAT_EQ(o.transform().position().y, 3.0f);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 2.0f);
    // The turn ends at 190, not at the equal angle -170: the tween adds 20 degrees to 170 and
    // leaves the sum unwrapped.
    EXPECT_NEAR(o.transform().localRotation(), 190, 1e-3);
    EXPECT_TRUE(awaited);
}

TEST(Tweens, KillStopsWhereItIs) {
    SceneFixture f;
    GameObject& o = f.scene.CreateObject("o");
    f.scene.tweens().MoveX(o, 10.0f, 1.0f, Ease::Linear);
    f.Frames(15);
    f.scene.tweens().Kill(o);
    const float x = o.transform().position().x;
    f.Frames(30);
    EXPECT_FLOAT_EQ(o.transform().position().x, x);
    // 15 frames are half of the one-second move, so a linear ease stands at 5 of 10 when it is
    // killed.
    EXPECT_NEAR(x, 5.0f, 0.01f);
}

TEST(Easing, CurvesStartAndEndOnTheirEnds) {
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutCubic, Ease::InOutQuad, Ease::OutBack}) {
        EXPECT_FLOAT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(e, 1.0f), 1.0f);
    }
    // 1 - (1 - 0.5)^3 = 0.875.
    EXPECT_NEAR(Evaluate(Ease::OutCubic, 0.5f), 0.875f, 1e-6);
    EXPECT_EQ(EaseFromName("outCubic"), Ease::OutCubic);
    EXPECT_EQ(EaseFromName("bouncy"), std::nullopt);
}

}  // namespace
}  // namespace qb::test
