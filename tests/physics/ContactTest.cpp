/*
 * Puts box objects into a Box2D scene and checks which contact calls their recorders receive, from
 * the first touch through the steps that follow. Each test builds its objects with the fixture's
 * helpers, attaches recorders before ticking a frame, then compares the counters and the last
 * recorded begin with what the geometry predicts. The later suites change the layer matrix, or
 * change the scene from inside a contact call, so delivery has to cope with objects that vanish
 * halfway through.
 */
#include "PhysicsFixture.h"

namespace qb::test {
namespace {

// One pairing of a moving box with a fixed one. Each pairing listed below has a trigger on at
// least one side, which is why the test can demand that no solid contact call arrives.
struct TriggerCase {
    const char* name;
    BodyType moverType;
    bool moverIsTrigger;
    bool standIsTrigger;  ///< the stand never has a body of its own
    // GoogleTest finds this by argument-dependent lookup and prints the case name in messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerTest : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerTest, BeginsOnceThenPersistsEveryStepUntilItLeaves) {
    const TriggerCase& c = GetParam();
    ColliderDef standDef;
    standDef.isTrigger = c.standIsTrigger;
    GameObject& stand = StaticBox({0, 0}, {2, 2}, "Stand", standDef);
    auto& standLog = stand.AddComponent<ContactRecorder>();
    RigidbodyDef moverBody;
    moverBody.type = c.moverType;
    // Without gravity a dynamic mover stays at the height it is put at, so the same positions
    // serve dynamic and kinematic bodies.
    moverBody.gravityScale = 0;
    ColliderDef moverDef;
    moverDef.isTrigger = c.moverIsTrigger;
    GameObject& mover = BodyBox({-5, 0}, {1, 1}, moverBody, moverDef, "Mover");
    auto& moverLog = mover.AddComponent<ContactRecorder>();
    // The mover's right edge is at -4.5 and the stand's left edge at -1, so these frames must pass
    // without a call.
    Frames(2);
    ASSERT_EQ(standLog.calls() + moverLog.calls(), 0);

    mover.transform().SetPosition({0, 0});
    // A frame holds one or two physics steps, so the expectation comes from the step counter and
    // not from the number of frames. If the five frames ran 6 steps, each log must show 1 begin
    // and 5 persists.
    const long entered = stepCount();
    Frames(5);
    const int stepsInside = static_cast<int>(stepCount() - entered);
    for (ContactRecorder* log : {&standLog, &moverLog}) {
        EXPECT_EQ(log->triggerBegins, 1);
        EXPECT_EQ(log->triggerPersists, stepsInside - 1);
        EXPECT_EQ(log->contactBegins + log->contactPersists, 0);
        EXPECT_TRUE(log->lastBegin.isTrigger);
    }
    EXPECT_EQ(standLog.lastBegin.other, &mover);
    EXPECT_EQ(moverLog.lastBegin.other, &stand);

    // The mover now spans 4.5 to 5.5, beyond the stand's right edge at 1. The persist counts may
    // not grow by even one, so the first step after the jump must already treat the pair as apart.
    mover.transform().SetPosition({5, 0});
    Frames(5);
    EXPECT_EQ(moverLog.triggerPersists, stepsInside - 1);
    EXPECT_EQ(standLog.triggerPersists, stepsInside - 1);

    // Coming back must count as a new begin, which requires that leaving ended the earlier touch.
    // One frame is enough, since it holds at least one step.
    mover.transform().SetPosition({0, 0});
    Frames(1);
    EXPECT_EQ(moverLog.triggerBegins, 2);
    EXPECT_EQ(standLog.triggerBegins, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerTest,
    ::testing::Values(TriggerCase{"DynamicBodyIntoStaticTrigger", BodyType::Dynamic, false, true},
                      TriggerCase{"KinematicTriggerOverStaticCollider", BodyType::Kinematic, true, false},
                      TriggerCase{"KinematicTriggerOverStaticTrigger", BodyType::Kinematic, true, true},
                      TriggerCase{"DynamicTriggerIntoStaticTrigger", BodyType::Dynamic, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, SolidContactReachesBothSidesWithTheOtherObjectAndANormalTowardsIt) {
    GameObject& ground = StaticBox({0, 0}, {10, 1}, "Ground");
    ground.SetTag("Ground");
    auto& groundLog = ground.AddComponent<ContactRecorder>();
    // The runner's bottom starts at 1.5 and the ground's top is at 0.5, so it falls one unit
    // before it lands.
    GameObject& runner = BodyBox({0, 2}, {1, 1}, {}, {}, "Runner");
    runner.SetTag("Characters");
    auto& runnerLog = runner.AddComponent<ContactRecorder>();
    Frames(40);

    // A bounce that parted the boxes would show up here as a second begin.
    EXPECT_EQ(runnerLog.contactBegins, 1);
    EXPECT_EQ(groundLog.contactBegins, 1);
    EXPECT_GT(runnerLog.contactPersists, 10);
    EXPECT_EQ(runnerLog.contactPersists, groundLog.contactPersists);
    EXPECT_EQ(runnerLog.triggerBegins + groundLog.triggerBegins, 0);

    const Contact& seenByRunner = runnerLog.lastBegin;
    // Stops the test if the other object is missing or wrong, because the next lines read through
    // this pointer.
    ASSERT_EQ(seenByRunner.other, &ground);
    EXPECT_EQ(seenByRunner.other->tag(), "Ground");
    EXPECT_EQ(seenByRunner.collider, runner.GetComponent<Collider>());
    EXPECT_EQ(seenByRunner.otherCollider, ground.GetComponent<Collider>());
    EXPECT_NEAR(seenByRunner.normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(seenByRunner.point.y, 0.5f, 0.05f);
    EXPECT_GT(seenByRunner.relativeVelocity.y, 0.0f);  // the ground rises towards the falling runner

    // The same touch from the ground's side: the normal and the relative velocity change sign.
    const Contact& seenByGround = groundLog.lastBegin;
    ASSERT_EQ(seenByGround.other, &runner);
    EXPECT_EQ(seenByGround.other->tag(), "Characters");
    EXPECT_NEAR(seenByGround.normal.y, 1.0f, 1e-3f);
    EXPECT_LT(seenByGround.relativeVelocity.y, 0.0f);
}

TEST_F(PhysicsTest, ChildColliderContactsAlsoReachTheObjectCarryingTheBody) {
    GameObject& floor = StaticBox({0, 0}, {4, 1}, "Floor trigger", {.isTrigger = true});
    floor.SetTag("Ground");
    auto& floorLog = floor.AddComponent<ContactRecorder>();
    RigidbodyDef floating;
    floating.gravityScale = 0;
    // The runner has a body but no collider, so a call can reach its recorder only by way of the
    // child's collider.
    GameObject& runner = scene.CreateObject("Runner");
    runner.transform().SetPosition({0, 10});
    runner.AddComponent<Rigidbody2D>(floating);
    auto& runnerLog = runner.AddComponent<ContactRecorder>();
    GameObject& feet = scene.CreateObject("Feet", &runner);
    feet.transform().SetLocalPosition({0, -1});
    auto& feetCollider = feet.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
    auto& feetLog = feet.AddComponent<ContactRecorder>();

    // Moving the parent from 10 to 1 carries the feet from 9 to 0, where they span -0.25 to 0.25,
    // inside the floor's -0.5 to 0.5.
    runner.transform().SetPosition({0, 1});
    Frames(1);
    EXPECT_EQ(feetLog.triggerBegins, 1);
    EXPECT_EQ(runnerLog.triggerBegins, 1);
    EXPECT_EQ(runnerLog.lastBegin.collider, &feetCollider);
    EXPECT_EQ(runnerLog.lastBegin.other, &floor);
    EXPECT_EQ(floorLog.lastBegin.other, &feet);  // the collider's own object
}

// How the runner's and the ground's layers come to be kept apart: not at all, before the first
// frame, by a matrix change once the runner rests, or by moving the resting runner to a layer that
// was left out from the start.
enum class Matrix { Collides, LeftOut, LeftOutAfterLanding, MovedToALeftOutLayerAfterLanding };

class LayerMatrixTest : public PhysicsTest, public ::testing::WithParamInterface<Matrix> {};

TEST_P(LayerMatrixTest, LayersLeftOutOfTheMatrixDoNotTouch) {
    constexpr int kRunnerLayer = 8, kGroundLayer = 9;
    GameObject& ground = StaticBox({0, 0}, {10, 1}, "Ground");
    ground.SetLayer(kGroundLayer);
    const Matrix matrix = GetParam();
    GameObject& runner = BodyBox({0, 2}, {1, 1});
    // In the moved case the runner starts on layer 0, which still collides with the ground, so it
    // can land first.
    runner.SetLayer(matrix == Matrix::MovedToALeftOutLayerAfterLanding ? 0 : kRunnerLayer);
    auto& runnerLog = runner.AddComponent<ContactRecorder>();
    if (matrix == Matrix::LeftOut || matrix == Matrix::MovedToALeftOutLayerAfterLanding) {
        world().SetLayersCollide(kGroundLayer, kRunnerLayer, false);
    }
    Frames(30);
    if (matrix == Matrix::LeftOutAfterLanding || matrix == Matrix::MovedToALeftOutLayerAfterLanding) {
        // The runner must have landed by now, otherwise the rest would not show that a touch
        // already under way is ended.
        ASSERT_EQ(runnerLog.contactBegins, 1);
        // The layers are passed in the opposite order to the call above, while the check below
        // reads them one way round, so the matrix has to be symmetric.
        if (matrix == Matrix::LeftOutAfterLanding)
            world().SetLayersCollide(kRunnerLayer, kGroundLayer, false);
        runner.SetLayer(kRunnerLayer);
    }
    Frames(30);

    const bool collides = matrix == Matrix::Collides;
    EXPECT_EQ(world().LayersCollide(kGroundLayer, kRunnerLayer), collides);
    // Leaving out one pair must not affect how a layer collides with itself.
    EXPECT_TRUE(world().LayersCollide(kRunnerLayer, kRunnerLayer));
    if (collides) {
        // Resting height: the ground's top at 0.5 plus half the runner's height.
        EXPECT_NEAR(runner.transform().position().y, 1.0f, 0.03f);
    } else {
        EXPECT_LT(runner.transform().position().y, -2.0f);
    }
    // The cases that change something after landing keep the one begin from before the change.
    EXPECT_EQ(runnerLog.contactBegins, matrix == Matrix::LeftOut ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Matrices, LayerMatrixTest,
                         ::testing::Values(Matrix::Collides, Matrix::LeftOut, Matrix::LeftOutAfterLanding,
                                           Matrix::MovedToALeftOutLayerAfterLanding));

// Either reaction may be null. It then becomes an empty std::function, which the test checks
// before installing a handler.
struct HandlerCase {
    const char* name;
    /// What the ground does when a crate lands on it.
    std::function<void(Scene&, const Contact&)> groundReacts;
    /// What a crate's first recorder does when it lands.
    std::function<void(Scene&, GameObject& crate)> crateReacts;
    friend void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.name; }
};

class HandlerTest : public PhysicsTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(HandlerTest, HandlersThatChangeTheSceneLeaveDeliverySafe) {
    constexpr int kCrateLayer = 3;
    const HandlerCase& c = GetParam();
    // One tally shared by the ground's and the crates' recorders, so a stray call still counts
    // after the crate that received it is gone.
    int strayCalls = 0;  // outlives the crates
    GameObject& ground = StaticBox({0, 0}, {20, 1}, "Ground");
    auto& groundLog = ground.AddComponent<ContactRecorder>(strayCalls);
    if (c.groundReacts)
        groundLog.onBegin = [&](ContactRecorder&, const Contact& k) { c.groundReacts(scene, k); };
    std::vector<ObjectId> crates;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Columns stand at x -3, -1, 1 and 3. Rows at y 1, 2.02 and 3.04 leave a gap of 0.02
            // between stacked crates, and the lowest row starts level with the ground's top.
            GameObject& crate = BodyBox({-3.0f + 2.0f * column, 1.0f + 1.02f * row}, {1, 1});
            crate.SetLayer(kCrateLayer);
            auto& first = crate.AddComponent<ContactRecorder>(strayCalls);
            if (c.crateReacts) {
                // The recorder checks for strays before it runs this handler, so the call that
                // removes the crate does not count as one.
                first.onBegin = [&](ContactRecorder& self, const Contact&) {
                    c.crateReacts(scene, self.gameObject());
                };
            }
            // This second recorder has no handler. If delivery went on to it after the first one
            // destroyed or deactivated the crate, the tally would rise.
            crate.AddComponent<ContactRecorder>(strayCalls);
            // Ids are kept because references to destroyed crates could not be used after the
            // frames.
            crates.push_back(crate.id());
        }
    }
    Frames(90);

    EXPECT_EQ(strayCalls, 0);
    for (ObjectId id : crates) {
        if (GameObject* crate = scene.Resolve(id)) {
            EXPECT_FALSE(crate->activeInHierarchy());
        }
    }
    // The colliders must have left the physics world too, not just the scene. The mask limits the
    // search to the crates' layer.
    EXPECT_EQ(world().OverlapCircle({0, 2}, 10.0f, LayerBit(kCrateLayer)), nullptr);
}

void DestroyOther(Scene& scene, const Contact& k) {
    scene.Destroy(*k.other);
}
void DestroySelf(Scene& scene, GameObject& crate) {
    scene.Destroy(crate);
}
void DeactivateSelf(Scene&, GameObject& crate) {
    crate.SetActive(false);
}
// The contact is read again after the spawning, so its object pointer has to survive that growth.
void SpawnFloorsThenDestroyOther(Scene& scene, const Contact& k) {
    // Many new colliders at once grow the physics tables while delivery is under way.
    for (int i = 0; i < 40; ++i) {
        GameObject& floor = scene.CreateObject("Floor");
        // Floors 2 wide at a spacing of 3 do not touch each other, and they lie far from the
        // crates and from the final overlap query.
        floor.transform().SetPosition({100.0f + 3.0f * i, 100});
        floor.AddComponent<BoxCollider2D>(Vec2{2, 1});
    }
    scene.Destroy(*k.other);
}

INSTANTIATE_TEST_SUITE_P(Handlers, HandlerTest,
                         ::testing::Values(HandlerCase{"GroundDestroysWhatLands", DestroyOther, nullptr},
                                           HandlerCase{"CrateDestroysItself", nullptr, DestroySelf},
                                           HandlerCase{"CrateDeactivatesItself", nullptr, DeactivateSelf},
                                           HandlerCase{"GroundSpawnsFloors", SpawnFloorsThenDestroyOther,
                                                       nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qb::test
