// The camera follows and shakes, the backdrop layers slide at their share of its movement, and the
// scenery is placed once high enough and recycled above the runner.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "run/CameraScript.h"
#include "run/LevelObjectSpawner.h"
#include "run/Parallax.h"

namespace qb::test {
namespace {

using CameraAndScenery = RunFixture;

TEST_F(CameraAndScenery, AHitShakesTheCameraForAShortWhileWithinTheMagnitude) {
    StartRun();
    Seconds(2.0f);  // settled on the runner
    Transform& camera = scene->mainCamera()->transform();
    EXPECT_FLOAT_EQ(camera.position().x, 0.0f);
    ai()->Damaged();
    float largest = 0.0f;
    int shakenSteps = 0;
    for (int n = 0; n < 30; ++n) {
        Frames(1);
        largest = std::max(largest, std::fabs(camera.position().x));
        if (CameraScript::i->shakeDuration > 0.0f) ++shakenSteps;
    }
    EXPECT_GT(largest, 0.0f);
    EXPECT_LE(largest, CameraScript::i->shakeMagnitude + 1e-4f);
    // 0.3 s of physics steps is under ten frames.
    EXPECT_LE(shakenSteps, 10);
    EXPECT_EQ(CameraScript::i->shakeDuration, 0.0f);
}

TEST_F(CameraAndScenery, LayersFollowTheirShareOfTheCameraAndLoopByTheirLength) {
    StartRun();
    Transform& camera = scene->mainCamera()->transform();
    GameObject& layer = scene->CreateObject("TestLayer", flow->playAreaBG);
    auto& parallax = layer.AddComponent<Parallax>();
    parallax.cam = &camera.gameObject();
    parallax.isLooping = true;
    for (const float effect : {0.0f, 1.0f}) {
        SCOPED_TRACE(effect);
        parallax.parallaxEffect = effect;
        parallax.startpos = 0.0f;
        parallax.length = 10.0f;
        camera.SetPosition({0.0f, 25.0f});
        scene->mainCamera()->gameObject().GetComponent<CameraScript>()->SetEnabled(false);
        Frames(3);
        if (effect == 1.0f) {
            EXPECT_FLOAT_EQ(layer.transform().position().y, 25.0f);
        } else {
            // Jumped twice by its length to stay within one length of the camera.
            EXPECT_FLOAT_EQ(parallax.startpos, 20.0f);
            EXPECT_FLOAT_EQ(layer.transform().position().y, 20.0f);
        }
        scene->mainCamera()->gameObject().GetComponent<CameraScript>()->SetEnabled(true);
    }
}

TEST_F(CameraAndScenery, SceneryWaitsForItsAltitudeThenSpreadsAcrossTheRunView) {
    StartRun();
    LevelObjectSpawner& spawner = *LevelObjectSpawner::i;
    Frames(2);
    EXPECT_TRUE(spawner.levelObjectsActivePool.empty());
    const float cameraY = scene->mainCamera()->transform().position().y;
    ScoreManager::i->altitudeScore = spawner.altitudeConditionToSpawn;
    Frames(1);
    ASSERT_EQ(static_cast<int>(spawner.levelObjectsActivePool.size()), spawner.maxLiveObjects);
    // Measured at placing, when the camera shows the run, not the home it had at activation.
    const float halfWidth = scene->mainCamera()->HalfWidth();
    EXPECT_FLOAT_EQ(spawner.horizontalMax, halfWidth);
    EXPECT_GT(halfWidth, 10.0f);
    for (ObjectId id : spawner.levelObjectsActivePool) {
        const Vec2 at = scene->Resolve(id)->transform().position();
        EXPECT_GE(at.y, cameraY + 49.0f);
        EXPECT_LE(at.y, cameraY + 200.0f);
        EXPECT_LE(std::fabs(at.x), halfWidth);
    }

    // One that fell far below is put back above the runner.
    GameObject& cloud = *scene->Resolve(spawner.levelObjectsActivePool.front());
    cloud.transform().SetPosition({0.0f, RunnerPosition().y - 101.0f});
    Frames(1);
    const float above = cloud.transform().position().y - RunnerPosition().y;
    EXPECT_GE(above, 29.0f);
    EXPECT_LE(above, 100.0f);
}

}  // namespace
}  // namespace qb::test
