// The touch dispatcher: each new press raises its event exactly once, in the first physics step of
// its frame or the next step when the frame held none; world presses at home find the pressed object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/MemoryStore.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/box2d/Box2dPhysics.h"
#include "shell/GameStateManager.h"
#include "shell/TouchManager.h"

namespace qb {
namespace {

// Frame lengths that hold a known number of physics steps (0.02 s each) from an empty accumulator.
constexpr float kNoStep = 0.0f;
constexpr float kOneStep = GameTime::kFixedStep;
constexpr float kTwoSteps = 2.0f * GameTime::kFixedStep;
constexpr Vec2 kScreenMiddle{540.0f, 960.0f};  // the world origin through the default camera
constexpr Vec2 kHighOnTheWall{540.0f, 200.0f};

struct TouchManagerTest : ::testing::Test {
    MemoryStore store;
    Box2dPhysics physics;
    Services services;
    std::unique_ptr<Scene> scene;
    TouchManager* touch = nullptr;
    bool overInterface = false;
    /// The step count at each raise: which step dispatched the press.
    std::vector<long> worldRaises, interfaceRaises;

    TouchManagerTest() {
        services.store = &store;
        services.physics = &physics;
        services.input.SetInterfaceHitTest([this](Vec2) { return overInterface; });
        scene = std::make_unique<Scene>(services);
        scene->CreateObject("Main Camera").AddComponent<Camera>();
        touch = &scene->CreateObject("TouchManager").AddComponent<TouchManager>();
        TouchManager::OnTouch.Subscribe([this] { worldRaises.push_back(services.time.fixedStepCount); });
        TouchManager::OnUITouch.Subscribe(
            [this] { interfaceRaises.push_back(services.time.fixedStepCount); });
        Frame(kNoStep);
    }

    void Frame(float seconds) {
        scene->Tick(seconds);
        scene->FinishFrame();
    }
    /// The game state manager, started, at home.
    GameStateManager& AtHome() {
        GameStateManager& flow = scene->CreateObject("GameStateManager").AddComponent<GameStateManager>();
        Frame(kNoStep);
        flow.gameState = GameState::roomMode;
        return flow;
    }
    /// A pet at the world origin whose collider hangs on a child, below the body on its root.
    GameObject& Pet() {
        GameObject& pet = scene->CreateObject("Pip");
        pet.AddComponent<Rigidbody2D>(RigidbodyDef{.gravityScale = 0.0f});
        scene->CreateObject("PipBody", &pet).AddComponent<BoxCollider2D>(Vec2{1.0f, 1.0f});
        Frame(kOneStep);
        return pet;
    }
    void Tap(Vec2 screen) {
        services.input.FingerDown(0, screen);
        Frame(kOneStep);
        services.input.FingerUp(0, screen);
        Frame(kOneStep);
    }
};

TEST_F(TouchManagerTest, APressIsDispatchedOnceWhateverStepsItsFramesHold) {
    // The press begins in the first frame; it is dispatched in the first physics step run from then on.
    struct Case {
        const char* name;
        std::vector<float> frames;
    };
    const Case cases[] = {
        {"one step", {kOneStep, kOneStep, kOneStep}},
        {"two steps: the first of them", {kTwoSteps, kTwoSteps, kOneStep}},
        {"no step: the next frame's first", {kNoStep, kTwoSteps, kOneStep}},
        {"two frames without a step", {kNoStep, kNoStep, kOneStep, kTwoSteps}},
    };
    for (const bool onInterface : {false, true}) {
        overInterface = onInterface;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (onInterface ? " on the interface" : " in the world"));
            worldRaises.clear();
            interfaceRaises.clear();
            const long stepsBefore = services.time.fixedStepCount;
            services.input.FingerDown(0, kScreenMiddle);
            // The finger is held through every frame after the first.
            for (const float frame : c.frames) Frame(frame);
            services.input.FingerUp(0, kScreenMiddle);
            Frame(kTwoSteps);

            const std::vector<long>& raised = onInterface ? interfaceRaises : worldRaises;
            ASSERT_EQ(raised.size(), 1u);
            EXPECT_EQ(raised.front(), stepsBefore);
            EXPECT_TRUE((onInterface ? worldRaises : interfaceRaises).empty());
        }
    }
}

TEST_F(TouchManagerTest, PressesOfFramesWithoutAStepWaitAndAreEachDispatched) {
    services.input.FingerDown(0, kScreenMiddle);
    Frame(kNoStep);
    services.input.FingerUp(0, kScreenMiddle);
    Frame(kNoStep);
    services.input.FingerDown(1, kScreenMiddle);
    Frame(kNoStep);
    EXPECT_TRUE(worldRaises.empty());
    Frame(kTwoSteps);
    EXPECT_EQ(worldRaises.size(), 2u);
    Frame(kTwoSteps);
    EXPECT_EQ(worldRaises.size(), 2u);
}

TEST_F(TouchManagerTest, WhileTimeStandsStillOnlyTheLatestPressesWait) {
    for (int finger = 0; finger < static_cast<int>(TouchManager::kMaxWaitingPresses) + 3; ++finger) {
        services.input.FingerDown(finger, kScreenMiddle);
        Frame(kNoStep);
        services.input.FingerUp(finger, kScreenMiddle);
        Frame(kNoStep);
    }
    Frame(kOneStep);
    EXPECT_EQ(worldRaises.size(), TouchManager::kMaxWaitingPresses);
}

TEST_F(TouchManagerTest, ATapOnAPetAtHomeNamesThePetAndATapOnNothingRaisesNothing) {
    AtHome();
    GameObject& pet = Pet();
    Tap(kScreenMiddle);
    ASSERT_EQ(worldRaises.size(), 1u);
    EXPECT_EQ(touch->touchedObject(), &pet);  // the body's object, though the collider is on a child
    EXPECT_EQ(touch->touchPosWorld, (Vec2{0.0f, 0.0f}));

    Tap(kHighOnTheWall);
    EXPECT_EQ(worldRaises.size(), 1u);
    EXPECT_EQ(touch->touchedObject(), &pet);
    EXPECT_GT(touch->touchPosWorld.y, 3.0f);
}

TEST_F(TouchManagerTest, OutsideTheHomeWorldTapsKeepTheOldObject) {
    GameStateManager& flow = AtHome();
    GameObject& pet = Pet();
    Tap(kScreenMiddle);
    flow.gameState = GameState::playMode;
    Tap(kHighOnTheWall);
    EXPECT_EQ(worldRaises.size(), 2u);
    EXPECT_EQ(touch->touchedObject(), &pet);

    scene->Destroy(pet);
    Frame(kOneStep);
    EXPECT_EQ(touch->touchedObject(), nullptr);
}

}  // namespace
}  // namespace qb
