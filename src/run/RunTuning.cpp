/*
 * Turns the content file into one RunTuning, section by section, checking values as they are read.
 * Read passes the larger sections to helper functions and handles the small ones itself, while
 * Positive, AtLeastZero and Point add the checks that a plain number read lacks. A broken rule is
 * reported through Fail on the value that broke it, so the error can point at its field. The code
 * after a Fail carries on as if the check had passed, so it counts on Fail not returning.
 */
#include "run/RunTuning.h"

namespace qb {
namespace {

using Value = ContentFile::Value;

// Upper bounds of the counts: each is built or kept alive at once, so a typo must not hang the start.
constexpr std::int32_t kMostExtraJumps = 10;
constexpr std::int32_t kMostLiveFloors = 30;
constexpr std::int32_t kMostSceneryObjects = 30;

// The comparison is negated so that NaN, which compares false with everything, is refused along
// with 0 and negative numbers.
float Positive(const Value& value) {
    const float number = value.Number();
    if (!(number > 0.0f)) value.Fail("expected a number above 0");
    return number;
}

float AtLeastZero(const Value& value) {
    const float number = value.Number();
    if (!(number >= 0.0f)) value.Fail("expected a number of 0 or more");
    return number;
}

Vec2 Point(const Value& value) {
    // The size check has to come before the indexing, which needs both elements to be there.
    const std::vector<Value> xy = value.Elements();
    if (xy.size() != 2) value.Fail("expected [x, y]");
    return {xy[0].Number(), xy[1].Number()};
}

RunnerTuning ReadRunner(const Value& v) {
    RunnerTuning t;
    t.scale = Positive(v["scale"]);
    t.runningSpeed = v["runningSpeed"].Number();
    // The sign carries the starting direction, so -7 is as valid as 7, and only 0 is refused
    // because it has no direction.
    if (t.runningSpeed == 0.0f) v["runningSpeed"].Fail("expected a speed other than 0");
    t.boostRunningSpeed = Positive(v["boostRunningSpeed"]);
    t.jumpForce = Positive(v["jumpForce"]);
    t.extraJumps = v["extraJumps"].WholeNumberFrom(0, kMostExtraJumps);
    t.jumpIntervalDelay = AtLeastZero(v["jumpIntervalDelay"]);
    t.gravityScale = Positive(v["gravityScale"]);
    t.checkRadius = Positive(v["checkRadius"]);
    t.wallCheckerDistance = Positive(v["wallCheckerDistance"]);
    t.wallClimbCheckDistance = Positive(v["wallClimbCheckDistance"]);
    t.invincibilityTime = AtLeastZero(v["invincibilityTime"]);
    t.respawnInvincibilityTime = AtLeastZero(v["respawnInvincibilityTime"]);
    return t;
}

DeathLineTuning ReadDeathLine(const Value& v) {
    DeathLineTuning t;
    t.startHeight = v["startHeight"].Number();
    t.damagePoints = v["damagePoints"].WholeNumberAbove(0);
    // Above -1 lets 0 through, meaning no delay, while the whole numbers next to it start at 1.
    t.spawnDelay = v["spawnDelay"].WholeNumberAbove(-1);
    t.startingMoveSpeed = v["startingMoveSpeed"].WholeNumberAbove(0);
    t.maxMoveSpeed = v["maxMoveSpeed"].WholeNumberAbove(0);
    // This check needs both speeds, so it follows their reads. Equal speeds pass: 3 and 3 are
    // accepted, a start of 5 with a maximum of 3 is not.
    if (t.maxMoveSpeed < t.startingMoveSpeed) v["maxMoveSpeed"].Fail("expected at least startingMoveSpeed");
    t.scoreIntervalforNextSpeed = v["scoreIntervalforNextSpeed"].WholeNumberAbove(0);
    t.catchUpSpeed = v["catchUpSpeed"].WholeNumberAbove(0);
    t.maxDistanceFromPlayer = Positive(v["maxDistanceFromPlayer"]);
    return t;
}

PlayAreaTuning ReadPlayArea(const Value& v) {
    PlayAreaTuning t;
    t.spawnPoint = Point(v["spawnPoint"]);
    // Must be read before spawnFloorsInAdvance, whose upper limit is taken from it: 8 live floors
    // allow 0 to 7 in advance. The minimum of 2 leaves room for one floor besides the start floor.
    t.maxLiveFloors = v["maxLiveFloors"].WholeNumberFrom(2, kMostLiveFloors);
    // The start floor is the first live floor: stacking as many in advance as may live would drop it
    // from under the runner.
    t.spawnFloorsInAdvance = v["spawnFloorsInAdvance"].WholeNumberFrom(0, t.maxLiveFloors - 1);
    t.hygieneReductionForCurChar = AtLeastZero(v["hygieneReductionForCurChar"]);
    t.hygieneReductionForBackyardChars = AtLeastZero(v["hygieneReductionForBackyardChars"]);
    return t;
}

TowerTuning ReadTower(const Value& v) {
    TowerTuning t;
    t.halfWidth = Positive(v["halfWidth"]);
    t.wallThickness = Positive(v["wallThickness"]);
    t.platformThickness = Positive(v["platformThickness"]);
    t.groundTriggerHeight = Positive(v["groundTriggerHeight"]);
    return t;
}

HazardTuning ReadHazards(const Value& v) {
    HazardTuning t;
    t.spikeDamage = v["spikeDamage"].WholeNumberAbove(0);
    t.sawDamage = v["sawDamage"].WholeNumberAbove(0);
    // Has no lower bound, unlike the other hazard values, so 0 and negative spins are accepted.
    t.sawSpinSpeed = v["sawSpinSpeed"].WholeNumber();
    t.sawRadius = Positive(v["sawRadius"]);
    t.seedDamage = v["seedDamage"].WholeNumberAbove(0);
    t.seedSpeed = Positive(v["seedSpeed"]);
    t.seedInterval = Positive(v["seedInterval"]);
    t.seedLifeTime = v["seedLifeTime"].WholeNumberAbove(0);
    t.platformWidth = Positive(v["platformWidth"]);
    t.platformMoveTime = Positive(v["platformMoveTime"]);
    // The speed may be 0, but the move time above it may not.
    t.platformMoveSpeed = AtLeastZero(v["platformMoveSpeed"]);
    return t;
}

}  // namespace

RunTuning RunTuning::Read(const ContentFile& file) {
    const Value root = file.root();
    RunTuning t;
    t.runner = ReadRunner(root["runner"]);
    t.deathLine = ReadDeathLine(root["deathLine"]);
    t.playArea = ReadPlayArea(root["playArea"]);
    t.tower = ReadTower(root["tower"]);
    t.hazards = ReadHazards(root["hazards"]);

    const Value camera = root["camera"];
    t.camera.shakeMagnitude = AtLeastZero(camera["shakeMagnitude"]);
    t.camera.dampingSpeed = Positive(camera["dampingSpeed"]);

    const Value scenery = root["scenery"];
    t.scenery.altitudeConditionToSpawn = AtLeastZero(scenery["altitudeConditionToSpawn"]);
    t.scenery.maxLiveObjects = scenery["maxLiveObjects"].WholeNumberFrom(0, kMostSceneryObjects);
    t.scenery.distanceForObjectRespawn = Positive(scenery["distanceForObjectRespawn"]);

    const Value score = root["score"];
    // Read without a range check, so an offset below 0 is accepted too.
    t.score.startingAltitudeOffset = score["startingAltitudeOffset"].Number();
    t.score.extraScoreInfoShowTime = score["extraScoreInfoShowTime"].WholeNumberAbove(-1);
    t.score.leaderboard = score["leaderboard"].Name();

    // A price of 0 is accepted; a negative one is not.
    t.reviveByCoinsAmount = root["revive"]["price"].WholeNumberAbove(-1);
    return t;
}

}  // namespace qb
