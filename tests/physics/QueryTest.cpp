/*
 * Checks the physics world's spatial queries (overlaps, raycasts and picking) against small fixed
 * layouts. Each suite builds its layout, runs one query per table row and compares the name of the
 * object found with the expected one, where "nothing" stands for a miss. The positions sit close
 * to edges, so a wrong shape, mask or trigger setting changes the answer. Just the overlap suite
 * ticks a frame before querying; the others query the colliders as soon as they are built.
 */
#include <algorithm>

#include "PhysicsFixture.h"

namespace qb::test {
namespace {

/// A box on layer 5, a coin trigger on layer 6 (over an inactive crate) and a box turned 45 degrees.
class QueryScene : public PhysicsTest {
protected:
    QueryScene() {
        StaticBox({2, 0}, {1, 1}, "Box").SetLayer(5);
        // Shares the coin's place, so a query that ignores triggers there must come back empty
        // instead of finding this crate.
        StaticBox({0, 3}, {1, 1}, "Inactive crate").SetActive(false);
        GameObject& coin = scene.CreateObject("Coin");
        coin.transform().SetPosition({0, 3});
        coin.SetLayer(6);
        coin.AddComponent<CircleCollider2D>(0.5f, ColliderDef{.isTrigger = true});
        // Turned, the box reaches 0.707 from its centre along the axes, so its right tip is at
        // about -2.29 instead of -2.5.
        StaticBox({-3, 0}, {1, 1}, "Diamond").transform().SetRotation(45);
    }
    // Turns a miss into a name, so hits and misses go through the same text comparison.
    static std::string NameOf(const Collider* c) { return c ? c->gameObject().name() : "nothing"; }
};

struct OverlapCase {
    const char* name;
    bool point;  ///< a point query, else a circle of `radius`
    Vec2 center;
    // Read for circle queries only; the point cases pass 0.
    float radius;
    LayerMask mask;
    TriggerQuery triggers;
    const char* expected;
    friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }
};

class OverlapTest : public QueryScene, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, FindsTheColliderTheShapeTouches) {
    const OverlapCase& c = GetParam();
    Frames(1);  // the diamond was turned after its collider was made
    const Collider* found = c.point ? world().OverlapPoint(c.center, c.mask, c.triggers)
                                    : world().OverlapCircle(c.center, c.radius, c.mask, c.triggers);
    EXPECT_EQ(NameOf(found), c.expected);
}

constexpr auto kInclude = TriggerQuery::Include;
constexpr auto kIgnore = TriggerQuery::Ignore;

// The box's near edge is at 1.5, so a radius of 1 falls short and 1.6 reaches it. Two points
// depend on the diamond's turn: (-2.35, 0) is 0.65 from its centre, inside the tip but outside an
// unturned box, while (-2.55, 0.45) would be inside an unturned box but has offsets adding up to
// 0.9, more than the 0.707 the diamond allows.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapTest,
    ::testing::Values(
        OverlapCase{"CircleFallsShort", false, {0, 0}, 1.0f, kAllLayers, kInclude, "nothing"},
        OverlapCase{"CircleReachesTheBox", false, {0, 0}, 1.6f, kAllLayers, kInclude, "Box"},
        OverlapCase{"BoxLayerInMask", false, {0, 0}, 1.6f, LayerBit(5), kInclude, "Box"},
        OverlapCase{"BoxLayerNotInMask", false, {0, 0}, 1.6f, LayerBit(4) | LayerBit(6), kInclude, "nothing"},
        OverlapCase{"TriggerIncludedByDefault", false, {0, 2}, 0.6f, kAllLayers, kInclude, "Coin"},
        OverlapCase{"TriggerIgnored", false, {0, 2}, 0.6f, kAllLayers, kIgnore, "nothing"},
        OverlapCase{
            "CircleInTurnedBoxBoundsOnly", false, {-2.4f, 0.6f}, 0.1f, kAllLayers, kInclude, "nothing"},
        OverlapCase{"PointInBox", true, {2.4f, 0.4f}, 0, kAllLayers, kInclude, "Box"},
        OverlapCase{"PointNearTurnedBoxTip", true, {-2.35f, 0}, 0, kAllLayers, kInclude, "Diamond"},
        OverlapCase{"PointInTurnedBoxBoundsOnly", true, {-2.55f, 0.45f}, 0, kAllLayers, kInclude, "nothing"},
        OverlapCase{"PointInTrigger", true, {0, 3.4f}, 0, kAllLayers, kInclude, "Coin"},
        OverlapCase{"PointInIgnoredTrigger", true, {0, 3.4f}, 0, kAllLayers, kIgnore, "nothing"},
        OverlapCase{"PointOutsideTheMask", true, {2.4f, 0.4f}, 0, ~LayerBit(5), kInclude, "nothing"}),
    [](const auto& info) { return std::string(info.param.name); });

// The box is about 1.1 away and the coin about 1.3. The diamond's nearest tip is about 3.6 away,
// out of reach, and the inactive crate is within reach but must not be listed.
TEST_F(QueryScene, OverlapCircleAllListsEveryColliderInReach) {
    std::vector<std::string> names;
    for (const Collider* c : world().OverlapCircleAll({1, 1.5f}, 3.0f)) names.push_back(NameOf(c));
    // Sorted so that the test does not depend on the order in which the query lists its finds.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Box", "Coin"}));
    // With no trigger argument the coin still counts, so triggers are included by default.
    EXPECT_EQ(world().OverlapCircleAll({1, 1.5f}, 3.0f, LayerBit(6)).size(), 1u);
}

struct RayCase {
    const char* name;
    Vec2 origin;
    Vec2 direction;
    float distance;
    LayerMask mask;
    TriggerQuery triggers;
    const char* expected;
    // Zero in the rows that expect a miss, where the test returns before reading it.
    float hitX;  ///< where the hit lies on the x axis
    friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
};

class RaycastTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, ReportsTheFirstColliderAlongTheRay) {
    const RayCase& c = GetParam();
    // The left faces that a ray from the origin meets are at 1.25 for the sensor, 2.5 for the near
    // box and 5.5 for the far one.
    StaticBox({1.5f, 0}, {0.5f, 0.5f}, "Sensor", {.isTrigger = true}).SetLayer(3);
    StaticBox({3, 0}, {1, 1}, "Near").SetLayer(1);
    StaticBox({6, 0}, {1, 1}, "Far").SetLayer(2);
    const RaycastHit hit = world().Raycast(c.origin, c.direction, c.distance, c.mask, c.triggers);
    ASSERT_EQ(hit.object ? hit.object->name() : "nothing", c.expected);
    // A miss has no hit data to check, and the assertion above has already confirmed that it was
    // expected.
    if (!hit) return;
    EXPECT_EQ(hit.collider, hit.object->GetComponent<Collider>());
    EXPECT_NEAR(hit.point.x, c.hitX, 1e-3f);
    // The rays that hit run towards positive x and enter through a left face, so the normal points
    // back at the origin.
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, c.hitX - c.origin.x, 1e-3f);
    // The fraction is measured against the requested distance, whatever the direction's length:
    // with direction (10, 0) and distance 10, a hit at 2.5 gives 0.25.
    EXPECT_NEAR(hit.fraction, hit.distance / c.distance, 1e-4f);
}

// The ray starting at 3 begins inside the near box and must pass on to the far one, 2.5 further
// along. A zero direction must give a miss.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(
        RayCase{"TriggerFirst", {0, 0}, {1, 0}, 100, kAllLayers, kInclude, "Sensor", 1.25f},
        RayCase{"IgnoringTriggers", {0, 0}, {1, 0}, 100, kAllLayers, kIgnore, "Near", 2.5f},
        RayCase{"MaskSkipsTheNearest", {0, 0}, {1, 0}, 100, LayerBit(2), kInclude, "Far", 5.5f},
        RayCase{"TooShort", {0, 0}, {1, 0}, 1, kAllLayers, kInclude, "nothing", 0},
        RayCase{"StartingInsideSkipsThatCollider", {3, 0}, {1, 0}, 100, kAllLayers, kInclude, "Far", 5.5f},
        RayCase{"DirectionNeedNotBeUnit", {0, 0}, {10, 0}, 10, kAllLayers, kIgnore, "Near", 2.5f},
        RayCase{"NoDirection", {0, 0}, {0, 0}, 100, kAllLayers, kInclude, "nothing", 0},
        RayCase{"PointingAway", {0, 0}, {-1, 0}, 100, kAllLayers, kInclude, "nothing", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PickCase {
    const char* name;
    Vec2 point;
    const char* expected;
    friend void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }
};

class PickTest : public PhysicsTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickTest, PicksTheTopmostObjectUnderThePoint) {
    // The floor runs from -10 to 10 beneath both pets and the coin, so picking one of those means
    // choosing among overlapping colliders.
    StaticBox({0, 0}, {20, 1}, "Floor");
    StaticBox({0, 0}, {1, 1}, "Early pet").SetLayer(3);
    // Covers 0 to 1 and the early pet -0.5 to 0.5. At x 0.2 both lie under the point and the one
    // created later wins; at -0.3 only the early one competes with the floor.
    StaticBox({0.5f, 0}, {1, 1}, "Late pet").SetLayer(3);
    StaticBox({8, 0}, {1, 1}, "Coin", {.isTrigger = true}).SetLayer(7);
    RigidbodyDef floating;
    floating.gravityScale = 0;
    GameObject& pet = scene.CreateObject("Pet with a body");
    pet.transform().SetPosition({-6, 0});
    pet.AddComponent<Rigidbody2D>(floating);
    // The ear's collider sits at (-6, 2) and has no body of its own, so picking it must return the
    // parent that carries the body.
    GameObject& ear = scene.CreateObject("Ear", &pet);
    ear.transform().SetLocalPosition({0, 2});
    ear.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});

    const GameObject* picked = world().PickObjectAt(GetParam().point);
    EXPECT_EQ(picked ? picked->name() : "nothing", GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Points, PickTest,
    ::testing::Values(PickCase{"LaterOfTheSameLayer", {0.2f, 0}, "Late pet"},
                      PickCase{"HigherLayer", {-0.3f, 0}, "Early pet"},
                      PickCase{"OnlyTheFloor", {5, 0}, "Floor"}, PickCase{"Trigger", {8, 0}, "Coin"},
                      PickCase{"ChildColliderPicksTheBodyObject", {-6, 2}, "Pet with a body"},
                      PickCase{"Nothing", {0, 5}, "nothing"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qb::test
