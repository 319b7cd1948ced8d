/*
 * These tests pin down the order in which a scene calls its components and the moment it lets
 * objects go. Most attach a Recorder to an object, run frames through SceneFixture and compare the
 * shared log with the expected calls. Creating or activating an object logs at once, a Tick runs
 * the per-frame calls, and FinishFrame carries out the destructions that Destroy only marked. The
 * last tests leave the log aside and check fixed steps, lookup by name and tag, and the transform
 * arithmetic between parent and child.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace qb::test {
namespace {

using Log = std::vector<std::string>;

// Awake and OnEnable are in the log before a frame has run, so AddComponent itself makes those
// calls. Start waits for the first frame and comes ahead of that frame's fixed step.
TEST(Lifecycle, CreationPrecedesStartWhichPrecedesTheFirstFrame) {
    Log log;  // outlives the scene, whose teardown still logs
    SceneFixture f;
    GameObject& a = f.scene.CreateObject("a");
    a.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
    log.clear();
    f.Frames(1);  // one frame of 1/30 s holds one 0.02 s step
    EXPECT_EQ(log, (Log{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, ComponentsRunInCreationOrder) {
    Log log;  // outlives the scene, whose teardown still logs
    SceneFixture f;
    f.scene.CreateObject("first").AddComponent<Recorder>(log, "1");
    f.scene.CreateObject("second").AddComponent<Recorder>(log, "2");
    f.Frames(1);
    // The first frame also logs Start; clearing leaves just the calls of an ordinary later frame.
    log.clear();
    f.Frames(1);
    Log updates;
    for (const auto& line : log) {
        // The colon matters: "1:FixedUpdate" and "1:LateUpdate" also end in "Update" but not in
        // ":Update".
        if (line.ends_with(":Update")) updates.push_back(line);
    }
    EXPECT_EQ(updates, (Log{"1:Update", "2:Update"}));
}

TEST(Lifecycle, InactiveObjectAwakesOnFirstActivation) {
    Log log;  // outlives the scene, whose teardown still logs
    SceneFixture f;
    GameObject& parent = f.scene.CreateObject("parent");
    // The parent sleeps before the child exists, so the recorder joins an object that is already
    // inactive through its parent. Were this done after AddComponent, Awake would be logged
    // straight away.
    parent.SetActive(false);
    GameObject& child = f.scene.CreateObject("child", &parent);
    child.AddComponent<Recorder>(log, "c");
    f.Frames(2);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"c:Awake", "c:OnEnable"}));
    parent.SetActive(false);
    parent.SetActive(true);
    // Awake belongs to the first activation alone; the second round adds just the OnDisable and
    // OnEnable pair.
    EXPECT_EQ(log, (Log{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
    Log log;  // outlives the scene, whose teardown still logs
    SceneFixture f;
    GameObject& parent = f.scene.CreateObject("parent");
    parent.AddComponent<Recorder>(log, "p");
    GameObject& child = f.scene.CreateObject("child", &parent);
    child.AddComponent<Recorder>(log, "c");
    // The ids are taken while both objects exist, so that Resolve can be asked about them after
    // the destruction pass without touching the references.
    const ObjectId parentId = parent.id(), childId = child.id();
    f.Frames(1);
    log.clear();

    f.scene.Destroy(parent);
    EXPECT_TRUE(parent.IsDestroyed());
    EXPECT_EQ(f.scene.Resolve(childId), &child);  // still there until the frame ends
    // Tick and FinishFrame are called apart here, to look at the scene between them: a marked
    // object still gets its Update in the running frame.
    f.scene.Tick(GameTime::kFrameSeconds);
    EXPECT_NE(std::find(log.begin(), log.end(), "p:Update"), log.end());
    log.clear();
    f.scene.FinishFrame();
    // The child goes before its parent, so its OnDestroy can still count on the parent, and on
    // each object OnDisable comes before OnDestroy.
    EXPECT_EQ(log, (Log{"c:OnDisable", "c:OnDestroy", "p:OnDisable", "p:OnDestroy"}));
    EXPECT_EQ(f.scene.Resolve(parentId), nullptr);
    EXPECT_EQ(f.scene.Resolve(childId), nullptr);
}

// Removes another object, itself and its parent from inside Update.
class Remover : public Component {
public:
    explicit Remover(GameObject& victim) : victim_(victim) {}
    int updates = 0;

protected:
    // Going on to use scene() and gameObject() after destroying its own object works because
    // Destroy only marks. Creating an object here also makes the scene grow while it is going
    // through its updates.
    void Update() override {
        ++updates;
        scene().Destroy(victim_);
        scene().Destroy(gameObject());
        if (GameObject* parent = gameObject().parent()) scene().Destroy(*parent);
        scene().CreateObject("spawned");
    }

private:
    GameObject& victim_;
};

TEST(Lifecycle, ObjectRemovedMidUpdateIsSafe) {
    Log log;  // outlives the scene, whose teardown still logs
    SceneFixture f;
    GameObject& victim = f.scene.CreateObject("victim");
    victim.AddComponent<Recorder>(log, "v");
    GameObject& remover = f.scene.CreateObject("remover");
    // Destroy a child and its parent in the same frame; the child must not be freed twice.
    GameObject& child = f.scene.CreateObject("child", &remover);
    // The component sits on the child, so the child is marked itself and is also reached through
    // its marked parent.
    child.AddComponent<Remover>(victim);
    // The first frame does the removals; the other two would show a removed object that is still
    // being called.
    f.Frames(3);
    EXPECT_EQ(f.scene.Find("victim"), nullptr);
    EXPECT_EQ(f.scene.Find("remover"), nullptr);
    EXPECT_NE(f.scene.Find("spawned"), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "v:OnDestroy"), 1);
}

// Looks for another object while it is being destroyed.
class Seeker : public Component {
public:
    // Takes a reference to the caller's pointer, so the result can be read after the component
    // itself is gone.
    explicit Seeker(GameObject*& found) : found_(found) {}

protected:
    void OnDestroy() override { found_ = scene().Find("first"); }

private:
    GameObject*& found_;
};

TEST(Lifecycle, ObjectsAlreadyGoneInADestructionPassAreNotFound) {
    // A non-null start value that is never dereferenced. Only an OnDestroy that ran and found
    // nothing can turn it into null, so a skipped call fails the test too.
    GameObject* found = reinterpret_cast<GameObject*>(1);
    SceneFixture f;
    GameObject& first = f.scene.CreateObject("first");
    GameObject& second = f.scene.CreateObject("second");
    second.AddComponent<Seeker>(found);
    f.scene.Destroy(first);
    f.scene.Destroy(second);
    f.Frames(1);
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(f.scene.Roots().empty());
}

TEST(Lifecycle, FramesHoldZeroOneOrTwoStepsAndPauseHoldsThem) {
    SceneFixture f;
    // 30 frames of 1/30 s filled with 0.02 s steps give 50 steps, or 5 in every 3 frames: some
    // frames hold one, others two.
    f.Frames(30);  // one second
    EXPECT_EQ(f.services.time.fixedStepCount, 50);
    f.services.time.timeScale = 0.0f;
    f.Frames(30);
    EXPECT_EQ(f.services.time.fixedStepCount, 50);
    // The pause holds scaled time at the first second, while unscaled time counts both.
    EXPECT_NEAR(f.services.time.time, 1.0, 1e-4);
    EXPECT_NEAR(f.services.time.unscaledTime, 2.0, 1e-4);
}

TEST(Lookup, FindsByNameAndTagSkippingInactiveUnlessAsked) {
    SceneFixture f;
    GameObject& a = f.scene.CreateObject("pet");
    a.SetTag("Characters");
    GameObject& b = f.scene.CreateObject("pet2");
    b.SetTag("Characters");
    b.SetActive(false);
    EXPECT_EQ(f.scene.Find("pet"), &a);
    EXPECT_EQ(f.scene.Find("pet2"), nullptr);
    EXPECT_EQ(f.scene.Find("pet2", true), &b);
    EXPECT_EQ(f.scene.FindAllWithTag("Characters").size(), 1u);
    EXPECT_EQ(f.scene.FindAllWithTag("Characters", true).size(), 2u);
}

TEST(TransformTest, WorldAndLocalFollowTheParent) {
    SceneFixture f;
    GameObject& parent = f.scene.CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2});
    GameObject& child = f.scene.CreateObject("child", &parent);
    child.transform().SetLocalPosition({1, 0});
    // The parent's scale makes (1, 0) into (2, 0), its quarter turn makes that (0, 2), and its
    // position moves it to (10, 2).
    EXPECT_NEAR(child.transform().position().x, 10, 1e-5);
    EXPECT_NEAR(child.transform().position().y, 2, 1e-5);
    // The same steps backwards: (10, 4) less the parent's position is (0, 4), turned back it is
    // (4, 0), and halved it is (2, 0).
    child.transform().SetPosition({10, 4});
    EXPECT_NEAR(child.transform().localPosition().x, 2, 1e-5);
    EXPECT_NEAR(child.transform().localPosition().y, 0, 1e-5);

    child.SetParent(nullptr);  // keeps its world place
    EXPECT_NEAR(child.transform().position().y, 4, 1e-5);
    // The 90 degrees came from the parent; once detached, the child has to carry them itself.
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-5);
}

TEST(TransformTest, AChildTurnsTheOtherWayUnderAMirroredParent) {
    SceneFixture f;
    GameObject& parent = f.scene.CreateObject("parent");
    parent.transform().SetLocalScale({-1, 1});
    GameObject& child = f.scene.CreateObject("child", &parent);
    child.transform().SetLocalRotation(30);
    child.transform().SetLocalPosition({1, 0});
    EXPECT_NEAR(child.transform().rotation(), -30, 1e-4);
    // The child's own right-hand point lands where its world turn says it does.
    const Vec2 tip = child.transform().TransformPoint({1, 0});
    // Both ways give about (-1.866, 0.5): the child stands at (-1, 0), and its mirrored right-hand
    // direction (-1, 0) turned by -30 degrees adds (-0.866, 0.5).
    const Vec2 expected = child.transform().position() + Vec2::Rotate({-1, 0}, child.transform().rotation());
    EXPECT_NEAR(tip.x, expected.x, 1e-4);
    EXPECT_NEAR(tip.y, expected.y, 1e-4);
    child.transform().SetRotation(-50);
    EXPECT_NEAR(child.transform().localRotation(), 50, 1e-4);
}

}  // namespace
}  // namespace qb::test
