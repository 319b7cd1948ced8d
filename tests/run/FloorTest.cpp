// The tower: weighted draws from the pool, the cap on live floors, floor sets unlocked by score, and a
// floor's contents placed at its spawn points, mirrored with it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "RunFixture.h"
#include "run/FloorScript.h"

namespace qb::test {
namespace {

using Tower = RunFixture;

std::shared_ptr<Floor> Entry(const std::shared_ptr<const FloorTemplate>& floor, std::int32_t weight) {
    return std::make_shared<Floor>(Floor{floor, weight});
}

/// A floor with nothing on it, so the draws of its contents leave the pool's draws alone.
std::shared_ptr<const FloorTemplate> BareFloor(const std::string& name) {
    auto floor = std::make_shared<FloorTemplate>();
    floor->name = name;
    floor->height = 12.0f;
    floor->build = [name](Scene& scene, GameObject* parent) -> GameObject& {
        return scene.CreateObject(name, parent);
    };
    return floor;
}

TEST_F(Tower, DrawsFollowTheWeights) {
    StartRun();
    const auto a = BareFloor("a");
    const auto b = BareFloor("b");
    struct Case {
        std::int32_t weightA, weightB;
        double shareA;
    };
    for (const Case c : {Case{1, 0, 1.0}, Case{1, 1, 0.5}, Case{3, 1, 0.75}}) {
        area().floors = {Entry(a, c.weightA)};
        if (c.weightB > 0) area().floors.push_back(Entry(b, c.weightB));
        area().UpdateFloorPool();
        constexpr int kDraws = 400;
        int drawnA = 0;
        for (int n = 0; n < kDraws; ++n) {
            area().SpawnNewFloor();
            if (area().chosenFloorToSpawn == a) ++drawnA;
        }
        EXPECT_NEAR(static_cast<double>(drawnA) / kDraws, c.shareA, 0.06) << c.weightA << ":" << c.weightB;
    }
    EXPECT_EQ(area().floors.back()->minRNGRange, 4);
    EXPECT_EQ(area().floors.back()->maxRNGRange, area().totalFloorRNG);
}

TEST_F(Tower, HoldsAtMostEightFloorsDroppingTheOldestFirst) {
    StartRun();
    const ObjectId initial = area().liveFloors.front();
    const float heightBefore = area().totalLevelHeight;
    for (int n = 0; n < 12; ++n) {
        area().SpawnNewFloor();
        EXPECT_LE(area().liveFloors.size(), 8u);
    }
    Frames(1);
    EXPECT_EQ(scene->Resolve(initial), nullptr);
    EXPECT_EQ(area().liveFloors.size(), 8u);
    // Every floor of the pool is 12 high: the tower rose by twelve of them.
    EXPECT_FLOAT_EQ(area().totalLevelHeight - heightBefore, 12.0f * 12.0f);
}

TEST_F(Tower, FloorSetsUnlockByScoreOnePerFrameAndRunStartRestoresTheBasePool) {
    flow->PlayArea();  // as the pet panel's start control does
    Frames(1);
    flow->StartMainMenu();
    Frames(1);
    const std::shared_ptr<Floor> shared = area().floors.front();
    const auto other = area().floors.back()->floorObject;
    area().floorSet = {FloorSet{0, {Entry(other, 2)}}, FloorSet{10, {shared}}};
    const std::size_t base = area().floors.size();

    flow->PlayArea();  // as the pet panel's start control does
    Frames(1);         // the first frame unlocks the threshold-0 set
    EXPECT_EQ(area().curFloorSet, 1);
    // The entry listed in the base pool and in a set is missing until its set unlocks.
    EXPECT_EQ(area().floors.size(), base - 1 + 1);
    EXPECT_EQ(std::count(area().floors.begin(), area().floors.end(), shared), 0);

    ScoreManager::i->knockedEnemyScore = 10.0f;
    Frames(2);
    EXPECT_EQ(area().curFloorSet, 2);
    EXPECT_EQ(std::count(area().floors.begin(), area().floors.end(), shared), 1);
}

TEST_F(Tower, EveryRunStartsWithTheWarmUpFloorsStackedInOrderAboveTheInitialFloor) {
    for (int run = 0; run < 2; ++run) {
        flow->PlayArea();  // as the pet panel's start control does
        Frames(1);
        const auto& warmUps = area().warmUpFloors;
        ASSERT_EQ(warmUps.size(), 2u);
        ASSERT_GT(area().liveFloors.size(), warmUps.size());
        for (std::size_t n = 0; n < warmUps.size(); ++n) {
            const GameObject* floor = scene->Resolve(area().liveFloors[n + 1]);
            ASSERT_NE(floor, nullptr);
            EXPECT_EQ(floor->name(), "Floor " + warmUps[n]->name) << "run " << run;
        }
        flow->StartMainMenu();
        Frames(1);
    }
}

/// A bare floor with one spawn point whose content is a sprite.
GameObject& MakeFloor(Scene& scene, float startingAngle, bool flipX, bool mirrored) {
    GameObject& floor = scene.CreateObject("TestFloor");
    floor.SetActive(false);
    GameObject& point = scene.CreateObject("Point", &floor);
    point.transform().SetLocalPosition({2.0f, 1.0f});
    auto& script = floor.AddComponent<FloorScript>();
    SpawnPoint spawn;
    spawn.spawnPointTransform = &point.transform();
    spawn.startingAngle = startingAngle;
    spawn.flipSpawnedObjectX = flipX;
    spawn.spawnPointContent = {{[](Scene& s, GameObject* parent) -> GameObject& {
        GameObject& made = s.CreateObject("Content", parent);
        made.AddComponent<SpriteRenderer>();
        return made;
    }}};
    script.spawnPoints.push_back(std::move(spawn));
    if (mirrored) floor.transform().SetLocalScale({-1.0f, 1.0f});
    floor.SetActive(true);
    script.SpawnContent();
    return floor;
}

TEST_F(Tower, ContentsAreMirroredLeanedAndFlippedWithTheirFloor) {
    struct Case {
        bool mirrored;
        float expectedX;
        float expectedLean;
    };
    for (const Case c : {Case{false, 2.0f, 30.0f}, Case{true, -2.0f, -30.0f}}) {
        GameObject& floor = MakeFloor(*scene, 30.0f, true, c.mirrored);
        GameObject* content = floor.FindChild("Content");
        ASSERT_NE(content, nullptr);
        EXPECT_FLOAT_EQ(content->transform().position().x, c.expectedX);
        EXPECT_FLOAT_EQ(content->transform().rotation(), c.expectedLean);
        EXPECT_EQ(content->transform().lossyScale().x < 0.0f, c.mirrored);
        EXPECT_TRUE(content->GetComponent<SpriteRenderer>()->flipX);
    }
    // No angle of 0 or below turns anything.
    GameObject& upright = MakeFloor(*scene, -20.0f, false, false);
    EXPECT_FLOAT_EQ(upright.FindChild("Content")->transform().rotation(), 0.0f);
}

TEST_F(Tower, EveryPlacedFloorIsFilledAndItsHeightComesFromItsWall) {
    StartRun();
    for (std::size_t n = 1; n < area().liveFloors.size(); ++n) {
        const GameObject* floor = scene->Resolve(area().liveFloors[n]);
        const auto* script = floor->GetComponent<FloorScript>();
        EXPECT_FLOAT_EQ(script->height, 12.0f);
        for (const SpawnPoint& point : script->spawnPoints) {
            EXPECT_GE(point.chosenSpawnPointRNG, 1);
            EXPECT_LE(point.chosenSpawnPointRNG, point.totalContentRNG);
            EXPECT_NE(point.chosenSpawnPointContent, nullptr);
        }
    }
}

}  // namespace
}  // namespace qb::test
