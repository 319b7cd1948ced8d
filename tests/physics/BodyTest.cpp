/*
 * Runs Box2D bodies inside a scene and checks that transforms, velocities, colliders and contacts
 * stay in agreement. The tests build objects with the fixture's helpers, advance frames or single
 * physics steps, and read the outcome from transforms, bodies, point queries and object counts.
 * How many steps a frame contains is not assumed: where a distance must be exact, stepCount() is
 * read before and after, and the expected value is worked out from the difference. Queries made
 * with no frame in between show which changes must take effect at once.
 */
#include "PhysicsFixture.h"

namespace qb::test {
namespace {

constexpr float kDt = GameTime::kFixedStep;
// The size of gravity only; the formulas below supply the minus sign.
constexpr float kGravity = 9.81f;

/// Drives a kinematic body upwards by MovePosition in every physics step.
class RiseByMovePosition : public Component {
public:
    explicit RiseByMovePosition(float speed) : speed_(speed) {}

protected:
    void FixedUpdate() override {
        // The target is the present position plus one step's travel, worked out anew in each step,
        // so the motion continues from wherever the body has got to. The object must have a
        // Rigidbody2D, as the result is used unchecked.
        gameObject().GetComponent<Rigidbody2D>()->MovePosition(transform().position() +
                                                               Vec2{0.0f, speed_ * kDt});
    }

private:
    float speed_;
};

TEST_F(PhysicsTest, BodyComesToRestOnTopOfAStaticBox) {
    StaticBox({0, 0}, {10, 1}, "Ground");
    GameObject& crate = BodyBox({0, 3}, {1, 1});
    Frames(90);
    const Vec2 settled = crate.transform().position();
    EXPECT_NEAR(settled.y, 1.0f, 0.03f);  // ground top at 0.5, half the crate above it
    EXPECT_NEAR(settled.x, 0.0f, 1e-3f);
    EXPECT_NEAR(crate.transform().rotation(), 0.0f, 0.1f);
    // A second wait shows that the crate stays put and has no speed left, not that it was caught
    // passing the right height.
    Frames(60);
    EXPECT_NEAR(crate.transform().position().y, settled.y, 1e-3f);
    EXPECT_NEAR(crate.GetComponent<Rigidbody2D>()->velocity().y, 0.0f, 1e-3f);
}

class FallTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(FallTest, TransformFollowsTheFallingBody) {
    const float gravityScale = GetParam();
    RigidbodyDef def;
    def.gravityScale = gravityScale;
    // Starts 100 units up with nothing below, so no contact disturbs the fall.
    GameObject& stone = BodyBox({2, 100}, {1, 1}, def);
    const long start = stepCount();
    Frames(15);
    const float n = static_cast<float>(stepCount() - start);
    // Box2D integrates velocity first, then position, once per step.
    const float expectedY = 100.0f - gravityScale * kGravity * kDt * kDt * n * (n + 1) / 2;
    // In step k the stone falls k times gravity times the step squared, and 1 + 2 + ... + n is n(n
    // + 1)/2. After 3 steps that makes 6 such units, where the textbook half n squared would give
    // only 4.5.
    EXPECT_NEAR(stone.transform().position().y, expectedY, 0.01f);
    EXPECT_FLOAT_EQ(stone.transform().position().x, 2.0f);
    EXPECT_NEAR(stone.GetComponent<Rigidbody2D>()->velocity().y, -gravityScale * kGravity * kDt * n, 1e-3f);
}

// A scale of 0 must leave the stone where it is, and 10 makes a wrong factor stand out.
INSTANTIATE_TEST_SUITE_P(GravityScales, FallTest, ::testing::Values(0.0f, 1.0f, 10.0f));

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    RigidbodyDef floating;
    floating.gravityScale = 0;
    GameObject& ball = BodyBox({0, 0}, {1, 1}, floating);
    auto& body = *ball.GetComponent<Rigidbody2D>();
    body.SetVelocity({1, 0});
    // Lets the body move by itself first, so the teleport has to override a position the
    // simulation already owns.
    Frames(2);
    ball.transform().SetPosition({5, 20});
    const long start = stepCount();
    Frames(3);
    const float n = static_cast<float>(stepCount() - start);
    // Counted from the new place at speed 1: the distance covered before the teleport is gone, the
    // velocity is not.
    EXPECT_NEAR(ball.transform().position().x, 5.0f + n * kDt, 1e-4f);
    EXPECT_NEAR(ball.transform().position().y, 20.0f, 1e-4f);
    // The queries show that the collider moved along with the transform and left nothing behind at
    // the origin.
    EXPECT_EQ(world().OverlapPoint(ball.transform().position()), ball.GetComponent<Collider>());
    EXPECT_EQ(world().OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsTest, ColliderWithoutBodyFollowsItsMovedParent) {
    GameObject& platform = scene.CreateObject("Platform");
    GameObject& plank = scene.CreateObject("Plank", &platform);
    plank.transform().SetLocalPosition({1, 0});
    plank.AddComponent<BoxCollider2D>(Vec2{1, 1});
    // Only the parent moves, after the collider was created at 1, 0. The plank's world position
    // becomes 10 + 1, 5, and the collider has to follow although its own local position did not
    // change.
    platform.transform().SetPosition({10, 5});
    Frames(1);
    EXPECT_EQ(world().OverlapPoint({11, 5}), plank.GetComponent<Collider>());
    EXPECT_EQ(world().OverlapPoint({1, 0}), nullptr);
}

TEST_F(PhysicsTest, SleepingBodyFallsWhenThePlatformUnderItIsMovedAway) {
    GameObject& platform = StaticBox({0, 0}, {4, 0.5f}, "Platform");
    GameObject& crate = BodyBox({0, 0.8f}, {1, 1});
    Frames(60);  // long enough to fall asleep
    const float restingY = crate.transform().position().y;
    // Box2D does not simulate a sleeping body until something wakes it. If moving the support did
    // not wake the crate, it would hang in the air.
    platform.transform().SetPosition({100, 0});
    Frames(15);
    EXPECT_LT(crate.transform().position().y, restingY - 0.5f);
}

enum class Drive { MovePosition, Velocity };

class KinematicCarryTest : public PhysicsTest, public ::testing::WithParamInterface<Drive> {};

TEST_P(KinematicCarryTest, PlatformMovingUpCarriesTheBodyRestingOnIt) {
    constexpr float kSpeed = 2.0f;
    RigidbodyDef kinematic;
    kinematic.type = BodyType::Kinematic;
    GameObject& platform = BodyBox({0, 0}, {4, 0.5f}, kinematic, {}, "Platform");
    GameObject& crate = BodyBox({0, 1}, {1, 1});
    Frames(30);
    const float restingGap = crate.transform().position().y - platform.transform().position().y;
    // Half the platform's height plus half the crate's: 0.25 + 0.5 = 0.75.
    ASSERT_NEAR(restingGap, 0.75f, 0.03f);

    // The drive starts only once the crate rests, so the gap measured above is a fair baseline for
    // the ride.
    if (GetParam() == Drive::MovePosition) {
        platform.AddComponent<RiseByMovePosition>(kSpeed);
    } else {
        platform.GetComponent<Rigidbody2D>()->SetVelocity({0, kSpeed});
    }
    const long start = stepCount();
    Frames(30);
    // The platform began at height 0, so its expected height is speed times step length times
    // steps run.
    const float risen = kSpeed * kDt * static_cast<float>(stepCount() - start);
    EXPECT_NEAR(platform.transform().position().y, risen, 0.05f);
    EXPECT_NEAR(crate.transform().position().y - platform.transform().position().y, restingGap, 0.05f);
    // The crate must have the platform's speed as well; keeping the gap alone could also come from
    // being pushed out of an overlap again and again.
    EXPECT_NEAR(crate.GetComponent<Rigidbody2D>()->velocity().y, kSpeed, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Drives, KinematicCarryTest, ::testing::Values(Drive::MovePosition, Drive::Velocity));

struct PushCase {
    const char* name;
    BodyType type;
    bool impulse;
    int stepsAfter;
    float expectedSpeed;
    // GoogleTest calls this to print a case by its name instead of dumping its bytes.
    friend void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }
};

class PushTest : public PhysicsTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, ForceActsForOneStepAndImpulseAtOnce) {
    const PushCase& c = GetParam();
    RigidbodyDef def;
    def.type = c.type;
    def.gravityScale = 0;
    // With mass 2, a force of 10 adds 10 / 2 times the step length in one step, while an impulse
    // of 10 adds 10 / 2 = 5 at once. Without gravity nothing else changes the speed.
    def.mass = 2;
    GameObject& puck = BodyBox({0, 0}, {1, 1}, def);
    auto& body = *puck.GetComponent<Rigidbody2D>();
    if (c.impulse) {
        body.AddImpulse({10, 0});
    } else {
        body.AddForce({10, 0});
    }
    // Counts physics steps, not frames, because the expected speed depends on the exact number.
    Steps(c.stepsAfter);
    EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f);
}

// The case with four steps expects the same speed as the one with a single step, so a force must
// be used up after one step. Kinematic bodies stay at 0 for both kinds of push.
INSTANTIATE_TEST_SUITE_P(
    Pushes, PushTest,
    ::testing::Values(PushCase{"Force", BodyType::Dynamic, false, 1, 10.0f / 2 * kDt},
                      PushCase{"ForceNotRepeated", BodyType::Dynamic, false, 4, 10.0f / 2 * kDt},
                      PushCase{"Impulse", BodyType::Dynamic, true, 1, 10.0f / 2},
                      PushCase{"KinematicIgnoresForce", BodyType::Kinematic, false, 1, 0.0f},
                      PushCase{"KinematicIgnoresImpulse", BodyType::Kinematic, true, 1, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DeactivationRemovesTheBodyAtOnceAndActivationBringsItBack) {
    RigidbodyDef floating;
    floating.gravityScale = 0;
    GameObject& crate = BodyBox({0, 0}, {1, 1}, floating);
    // The handle has a collider but no body, so it belongs to the crate's body and must vanish and
    // return with it.
    GameObject& handle = scene.CreateObject("Handle", &crate);
    handle.transform().SetLocalPosition({2, 0});
    handle.AddComponent<CircleCollider2D>(0.5f);
    Frames(1);
    ASSERT_NE(world().OverlapPoint({0, 0}), nullptr);

    crate.SetActive(false);
    // No frame has run since the switch, so removal may not wait for the next step.
    EXPECT_EQ(world().OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(world().OverlapPoint({2, 0}), nullptr);
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(physics.colliderCount(), 0u);

    // Moved while it has no body in the world, so activation must place it from the current
    // transform: the crate at 4 and the handle at 4 + 2 = 6.
    crate.transform().SetPosition({4, 0});
    crate.SetActive(true);
    EXPECT_EQ(world().OverlapPoint({4, 0}), crate.GetComponent<Collider>());
    EXPECT_EQ(world().OverlapPoint({6, 0}), handle.GetComponent<Collider>());
    EXPECT_EQ(physics.bodyCount(), 1u);

    scene.Destroy(crate);
    // Destroying takes the body out of the world at once, but the collider count is checked only
    // after the next frame.
    EXPECT_EQ(world().OverlapPoint({4, 0}), nullptr);
    EXPECT_EQ(physics.bodyCount(), 0u);
    Frames(1);
    EXPECT_EQ(physics.colliderCount(), 0u);
}

TEST_F(PhysicsTest, ColliderJoinsTheNearestBodyAndFallsBackToItsOwn) {
    GameObject& runner = scene.CreateObject("Runner");
    // Added before the body: it starts on a static body of its own and moves over.
    auto& hull = runner.AddComponent<BoxCollider2D>(Vec2{1, 1});
    RigidbodyDef floating;
    floating.gravityScale = 0;
    auto& body = runner.AddComponent<Rigidbody2D>(floating);
    GameObject& hat = scene.CreateObject("Hat", &runner);
    hat.transform().SetLocalPosition({0, 1});
    auto& hatCollider = hat.AddComponent<CircleCollider2D>(0.25f);
    EXPECT_EQ(hull.attachedRigidbody(), &body);
    EXPECT_EQ(hatCollider.attachedRigidbody(), &body);
    // One body in all: the static one the hull started on must be gone once the hull has moved
    // over.
    EXPECT_EQ(physics.bodyCount(), 1u);

    body.SetVelocity({0, -1});
    const long start = stepCount();
    Frames(6);
    // Falling at speed 1, the hat ends at 1 minus the time stepped, although only the runner has a
    // body.
    const float y = -kDt * static_cast<float>(stepCount() - start);
    EXPECT_NEAR(hat.transform().position().y, 1.0f + y, 1e-4f);
    EXPECT_EQ(world().OverlapPoint({0, 1.0f + y}), &hatCollider);

    // Without the body, the colliders go back to static bodies of their own. They report no
    // attached body but must stay where the fall left them.
    body.SetEnabled(false);
    EXPECT_EQ(hatCollider.attachedRigidbody(), nullptr);
    EXPECT_EQ(physics.bodyCount(), 2u);  // one static body for each collider
    EXPECT_EQ(world().OverlapPoint({0, 1.0f + y}), &hatCollider);

    body.SetEnabled(true);
    EXPECT_EQ(hatCollider.attachedRigidbody(), &body);
    EXPECT_EQ(physics.bodyCount(), 1u);
}

TEST_F(PhysicsTest, MirroringTheObjectMirrorsItsColliderWithoutANewContact) {
    StaticBox({0, 0}, {10, 1}, "Ground");
    RigidbodyDef upright;
    // Rotation is locked because the collider sits off centre and could otherwise tip the runner
    // over.
    upright.fixedRotation = true;
    ColliderDef offset;
    // Shifted by half its width, the box covers x from 0 to 1, and mirrored from -1 to 0. So 0.8
    // is inside before the flip and -0.8 after it.
    offset.offset = {0.5f, 0};
    GameObject& runner = BodyBox({0, 1}, {1, 1}, upright, offset, "Runner");
    auto& recorder = runner.AddComponent<ContactRecorder>();
    Frames(20);
    ASSERT_EQ(recorder.contactBegins, 1);
    const float y = runner.transform().position().y;
    EXPECT_NE(world().OverlapPoint({0.8f, y}), nullptr);

    runner.transform().SetLocalScale({-1, 1});
    Frames(2);
    EXPECT_EQ(world().OverlapPoint({0.8f, y}), nullptr);
    EXPECT_EQ(world().OverlapPoint({-0.8f, y}), runner.GetComponent<Collider>());
    // The runner stays on the ground throughout, so changing the shape must not be reported as a
    // second landing; the persist count below confirms that the contact was still being reported.
    EXPECT_EQ(recorder.contactBegins, 1);
    EXPECT_GT(recorder.contactPersists, 0);
}

}  // namespace
}  // namespace qb::test
