// The run's tuning, read from "run.json": the runner's jumps and speeds, the death line, the tower,
// the hazards, the camera, the scenery, the score and the revive price.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ContentFile.h"
#include "platform/Vec2.h"

namespace qb {

struct RunnerTuning {
    /// The runner's size against the pet at home.
    float scale = 2.0f;
    /// Signed: positive starts the run to the right.
    float runningSpeed = 7.0f;
    float boostRunningSpeed = 15.0f;
    float jumpForce = 500.0f;
    /// Jumps before landing, less one (the runner adds one at start).
    std::int32_t extraJumps = 1;
    float jumpIntervalDelay = 0.5f;
    float gravityScale = 10.0f;
    /// Radius of the ground and wall probes, in world units.
    float checkRadius = 0.3f;
    /// Distances of the wall and climb probes from the runner's centre, in its own units.
    float wallCheckerDistance = 0.8f;
    float wallClimbCheckDistance = 1.5f;
    float invincibilityTime = 1.5f;
    float respawnInvincibilityTime = 3.0f;
};

struct DeathLineTuning {
    /// Where the line waits at every run start (its top edge).
    float startHeight = -14.0f;
    std::int32_t damagePoints = 1;
    std::int32_t spawnDelay = 3;
    std::int32_t startingMoveSpeed = 3;
    std::int32_t maxMoveSpeed = 8;
    std::int32_t scoreIntervalforNextSpeed = 500;
    std::int32_t catchUpSpeed = 18;
    float maxDistanceFromPlayer = 50.0f;
};

struct PlayAreaTuning {
    Vec2 spawnPoint{0.0f, 3.0f};
    std::int32_t spawnFloorsInAdvance = 5;
    std::int32_t maxLiveFloors = 8;
    float hygieneReductionForCurChar = 1.0f;
    float hygieneReductionForBackyardChars = 5.0f;
};

/// The tower's shape, shared by every floor design.
struct TowerTuning {
    /// From the centre to the middle of each side wall.
    float halfWidth = 12.0f;
    float wallThickness = 1.4f;
    float platformThickness = 1.0f;
    /// Height of the landing trigger above a landing area's top.
    float groundTriggerHeight = 1.2f;
};

struct HazardTuning {
    std::int32_t spikeDamage = 1;
    std::int32_t sawDamage = 1;
    std::int32_t sawSpinSpeed = 200;
    float sawRadius = 1.3f;
    std::int32_t seedDamage = 1;
    float seedSpeed = 9.0f;
    float seedInterval = 2.5f;
    std::int32_t seedLifeTime = 5;
    float platformWidth = 5.0f;
    float platformMoveTime = 2.0f;
    float platformMoveSpeed = 2.0f;
};

struct CameraTuning {
    float shakeMagnitude = 0.3f;
    float dampingSpeed = 1.0f;
};

struct SceneryTuning {
    float altitudeConditionToSpawn = 40.0f;
    std::int32_t maxLiveObjects = 6;
    float distanceForObjectRespawn = 100.0f;
};

struct ScoreTuning {
    float startingAltitudeOffset = 0.0f;
    std::int32_t extraScoreInfoShowTime = 1;
    /// The leaderboard's service id.
    std::string leaderboard = "leaderboard_tower_high_score";
};

struct RunTuning {
    static constexpr const char* kFile = "run.json";

    RunnerTuning runner;
    DeathLineTuning deathLine;
    PlayAreaTuning playArea;
    TowerTuning tower;
    HazardTuning hazards;
    CameraTuning camera;
    SceneryTuning scenery;
    ScoreTuning score;
    /// Coins a revive costs.
    std::int32_t reviveByCoinsAmount = 100;

    /// Reads every section; each value must be there. Durations, speeds, sizes and counts that the
    /// game divides by or draws from must be above 0; the ContentError names the file and the field.
    static RunTuning Read(const ContentFile& file);
};

}  // namespace qb
