// The pet's hops and squashes: they move and shape only the drawn pet, and always come back to rest.
#include <gtest/gtest.h>

#include "pets/PetBounce.h"
#include "platform/GameObject.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

// Neither the scale nor the height is a plain one or zero, so a bounce that returned to a neutral
// pose instead of the pose it found would fail the checks.
constexpr Vec2 kRestScale{0.8f, 0.8f};
constexpr Vec2 kRestPosition{0.0f, 0.1f};

// Members are built in the order written: the services point at the store, the scene takes the
// services, and the objects come from the scene. Reordering them would use something not yet
// built.
struct BounceFixture : ::testing::Test {
    MemoryStore store;
    Services services = [this] {
        Services made;
        made.store = &store;
        return made;
    }();
    Scene scene{services};
    GameObject& root = scene.CreateObject("pet");
    GameObject& look = scene.CreateObject("Look", &root);
    PetBounce& bounce = root.AddComponent<PetBounce>();

    // The bounce sits on the root but is pointed at the child, so the root can stay still while
    // the drawn pet moves.
    BounceFixture() {
        look.transform().SetLocalScale(kRestScale);
        look.transform().SetLocalPosition(kRestPosition);
        bounce.look = &look;
    }
    void Seconds(float seconds) {
        // Runs whole frames until the time is reached, rounding up; one frame's length gives
        // exactly one frame.
        for (float t = 0.0f; t < seconds; t += GameTime::kFrameSeconds) {
            scene.Tick(GameTime::kFrameSeconds);
            scene.FinishFrame();
        }
    }
    Vec2 scale() const { return look.transform().localScale(); }
};

TEST_F(BounceFixture, AHopRisesAndLandsBackWhereItStarted) {
    bounce.Hop(PetBounce::kMealHop);
    float highest = kRestPosition.y;
    // Advances frame by frame to catch the peak. The true top may fall between two frames, hence
    // the tolerance below.
    for (float t = 0.0f; t < PetBounce::kHopSeconds; t += GameTime::kFrameSeconds) {
        Seconds(GameTime::kFrameSeconds);
        highest = std::max(highest, look.transform().localPosition().y);
    }
    EXPECT_NEAR(highest, kRestPosition.y + PetBounce::kMealHop, 0.05f);
    Seconds(1.0f);
    EXPECT_FALSE(bounce.IsHopping());
    // Exact equality: the hop must restore the rest pose, not merely come close.
    EXPECT_EQ(look.transform().localPosition(), kRestPosition);
    EXPECT_EQ(scale(), kRestScale);
    EXPECT_EQ(root.transform().localPosition(), (Vec2{}));
}

TEST_F(BounceFixture, ASquashWidensAndLowersThenSpringsBackToRest) {
    bounce.Squash(0.3f);
    // No frame has run yet, so the squash must take effect inside the call.
    EXPECT_GT(scale().x, kRestScale.x);
    EXPECT_LT(scale().y, kRestScale.y);
    Seconds(0.05f);
    EXPECT_LT(bounce.squash(), 0.3f);
    Seconds(1.0f);
    EXPECT_EQ(scale(), kRestScale);

    // A stretch is the other way round, and none is ever beyond the limit.
    bounce.Squash(-5.0f);
    EXPECT_FLOAT_EQ(bounce.squash(), -PetBounce::kMaxSquash);
    EXPECT_LT(scale().x, kRestScale.x);
    EXPECT_GT(scale().y, kRestScale.y);
}

TEST_F(BounceFixture, WithMotionReducedThePetKeepsItsShapeButStillHops) {
    // Set after the component exists, so the setting has to be read when a squash is asked for,
    // not only at creation.
    store.SetInt(SaveKeys::kReduceMotion, 1);
    bounce.Squash(0.3f);
    EXPECT_EQ(scale(), kRestScale);
    bounce.Hop(PetBounce::kTapHop);
    Seconds(PetBounce::kHopSeconds * 0.5f);
    EXPECT_GT(look.transform().localPosition().y, kRestPosition.y);
    EXPECT_EQ(scale(), kRestScale);
}

TEST_F(BounceFixture, SwitchedOffMidHopThePetIsBackAtRest) {
    bounce.Hop(PetBounce::kTapHop);
    Seconds(0.1f);
    // No frame follows, so disabling must restore the pose itself.
    bounce.SetEnabled(false);
    EXPECT_EQ(look.transform().localPosition(), kRestPosition);
    EXPECT_EQ(scale(), kRestScale);
}

}  // namespace
}  // namespace qb
