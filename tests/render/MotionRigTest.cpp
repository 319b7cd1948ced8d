/*
 * Drives a small rig through the animator's walking and running flags and measures how far its
 * parts leave their rest pose. The flags set a target, and the rig blends towards it over several
 * frames, so most tests let some frames pass before they measure. What is checked is the size of
 * the motion, the opposition of the legs, the smoothness of a change and the return to rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RenderFixture.h"
#include "platform/Animator.h"
#include "platform/MotionRig.h"

namespace qb::test {
namespace {

/// A small four-legged creature: body with a head, two legs and a tail below its root.
struct Rigged : RenderFixture {
    // Members are built in the order they are declared, so each parent must stand above its parts:
    // the pet before the body, the body before the head and tail.
    GameObject& pet = scene.CreateObject("pet");
    GameObject& body = Part("Body", pet, {0, 0.5f});
    GameObject& head = Part("Head", body, {0.4f, 0.3f});
    GameObject& frontLeg = Part("FrontLeg", pet, {0.3f, 0});
    GameObject& backLeg = Part("BackLeg", pet, {-0.3f, 0});
    GameObject& tail = Part("Tail", body, {-0.5f, 0.1f});
    Animator& animator = pet.AddComponent<Animator>();
    MotionRig& rig = pet.AddComponent<MotionRig>();

    Rigged() {
        // The number after a leg's role is its place in the stride. At 0 and 0.5 the two legs are
        // half a stride apart and swing against each other.
        rig.parts = {{"Body", RigRole::Body},
                     {"Head", RigRole::Head},
                     {"FrontLeg", RigRole::Leg, 0.0f},
                     {"BackLeg", RigRole::Leg, 0.5f},
                     {"Tail", RigRole::Tail}};
    }

    GameObject& Part(const char* name, GameObject& parent, Vec2 at) {
        GameObject& part = scene.CreateObject(name, &parent);
        part.transform().SetLocalPosition(at);
        return part;
    }

    /// The largest leg angle and body rise seen over some frames.
    struct Motion {
        float legSwing = 0, bodyRise = 0, bodySquash = 0;
    };
    // Steps the scene and keeps the largest distance from rest in either direction; the body rests
    // at a height of 0.5 and a scale of 1. Calls that ignore the result use it just to let time
    // pass.
    Motion Watch(int frames) {
        Motion m;
        for (int i = 0; i < frames; ++i) {
            scene.Tick(GameTime::kFrameSeconds);
            scene.FinishFrame();
            m.legSwing = std::max(m.legSwing, std::abs(frontLeg.transform().localRotation()));
            m.bodyRise = std::max(m.bodyRise, std::abs(body.transform().localPosition().y - 0.5f));
            m.bodySquash = std::max(m.bodySquash, std::abs(body.transform().localScale().y - 1.0f));
        }
        return m;
    }
};

TEST_F(Rigged, WalkingSwingsLegsAndBobsTheBodyAndStoppingRestsThem) {
    const Motion idle = Watch(30);
    EXPECT_LT(idle.legSwing, 0.01f) << "idle legs stand still";
    EXPECT_LT(idle.bodyRise, 0.001f);
    EXPECT_GT(idle.bodySquash, 0.005f) << "idle breathes";

    animator.SetBool("isWalking", true);
    const Motion walking = Watch(30);
    // Less than the full swing is asked for, since single frames may miss the exact peak and the
    // walk is still blending in at the start.
    EXPECT_GT(walking.legSwing, rig.walk.legSwing * 0.8f);
    EXPECT_GT(walking.bodyRise, rig.walk.bobHeight * 0.8f);
    EXPECT_GT(rig.walkWeight(), 0.99f);

    animator.SetBool("isWalking", false);
    // This second lets the walk fade out; its peaks still hold walking motion, so they are not
    // looked at.
    Watch(30);
    const Motion rested = Watch(10);
    EXPECT_LT(rested.legSwing, 0.1f);
    EXPECT_LT(rested.bodyRise, 0.001f);
    EXPECT_EQ(head.transform().localPosition(), (Vec2{0.4f, 0.3f})) << "only the rig's channels move";
}

TEST_F(Rigged, OppositeLegsSwingInOppositeDirectionsAndRunningSwingsWider) {
    animator.SetBool("isWalking", true);
    Watch(20);
    int opposed = 0;
    for (int i = 0; i < 20; ++i) {
        Watch(1);
        const float front = frontLeg.transform().localRotation(), back = backLeg.transform().localRotation();
        // Opposite angles have a negative product, such as 12 and -12. Near the crossing both are
        // almost zero and may share a sign, so a sum under one degree counts as well.
        if (front * back < 0 || std::abs(front + back) < 1.0f) ++opposed;
    }
    EXPECT_EQ(opposed, 20);
    const float walkSwing = Watch(30).legSwing;
    // Walking stays switched on, so both flags are set from here.
    animator.SetBool("isRunning", true);
    Watch(15);
    EXPECT_GT(Watch(30).legSwing, walkSwing * 1.3f);
    EXPECT_GT(rig.runWeight(), 0.99f) << "running wins over walking";
}

TEST_F(Rigged, GaitChangesBlendWithoutJumps) {
    Watch(5);
    animator.SetBool("isRunning", true);
    float previous = frontLeg.transform().localRotation();
    float largestStep = 0;
    // One frame at a time, so the largest change between neighbouring frames is caught while the
    // run blends in.
    for (int i = 0; i < 20; ++i) {
        Watch(1);
        const float now = frontLeg.transform().localRotation();
        largestStep = std::max(largestStep, std::abs(now - previous));
        previous = now;
    }
    // A full-swing run changes at most 2π·f·A·dt per frame; a cut to it from rest would jump further.
    const float steadyStep = 6.2832f * rig.run.stridesPerSecond * rig.run.legSwing * GameTime::kFrameSeconds;
    // The extra tenth leaves room for the swing growing during the blend, on top of the steady
    // motion.
    EXPECT_LE(largestStep, steadyStep * 1.1f);
}

TEST_F(Rigged, DisablingTheRigPutsPartsBackAtRest) {
    animator.SetBool("isRunning", true);
    Watch(10);
    rig.SetEnabled(false);
    // Compared exactly: the rest pose is put back at once, not blended towards.
    EXPECT_EQ(body.transform().localPosition(), (Vec2{0, 0.5f}));
    EXPECT_EQ(frontLeg.transform().localRotation(), 0.0f);
    EXPECT_EQ(body.transform().localScale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace qb::test
