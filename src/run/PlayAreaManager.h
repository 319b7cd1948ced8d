// The owner of a run: creates the runner, stacks the tower of floors from the weighted pool, unlocks
// richer floor sets as the score grows, carries out the game over and revives the runner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ObjectId.h"
#include "platform/Vec2.h"
#include "run/Floor.h"
#include "run/RunTuning.h"

namespace qb {

class GameObject;
class UiText;
struct CharacterData;

/// Lives on the play-area object: each activation starts a run. The one instance is `i`, set when
/// it is created. References left unset by the scene are skipped.
class PlayAreaManager : public Component {
public:
    static inline PlayAreaManager* i = nullptr;
    /// Last step of a game over.
    static inline Event OnCharDeath;

    /// Height the initial floor's custom height is lowered by when the tower is started from it.
    static constexpr float kInitialCustomHeightDrop = 10.0f;
    /// Game overs between two ordinary video adverts, for players who never bought coins.
    static constexpr int kGamesPerAdvert = 4;
    /// Experience per unit of altitude score.
    static constexpr float kAltitudePerExp = 100.0f;
    /// Altitude score above which the Backyard pets share in a run's experience.
    static constexpr float kBackyardExpAltitude = 100.0f;
    /// The screen dirt shows while the runner's hygiene share is below this.
    static constexpr float kDirtyShare = 0.3f;
    /// What a revive gives back of the game over's reductions, in memory only.
    static constexpr float kReviveMoodBack = 0.1f;
    static constexpr float kReviveHygieneBack = 1.0f;

    /// What the play area asks of parts of the game that plug in on their own; an empty link is skipped.
    struct Links {
        /// The pet the player chose for the run.
        std::function<const CharacterData*()> selectedPet;
        /// Shows an ordinary video advert.
        std::function<void()> showVideoAd;
        /// Hides the power-up info text at run start.
        std::function<void()> hidePowerUpInfo;
        /// Destroys the gadgets the runner carries, at game over.
        std::function<void(GameObject& runner)> destroyGadgets;
        /// Marks a revived runner's gadgets as on their second try.
        std::function<void(GameObject& runner)> gadgetsSecondTry;
    };
    Links links;

    /// The run hint, hidden for good once the runner has climbed a floor.
    UiText* instructions = nullptr;
    /// Where the runner is placed at run start.
    Vec2 spawnPoint;
    /// Where a revived runner is placed: the origin at run start, the runner's place at each game over.
    Vec2 respawnPoint;
    /// The runner; no object between runs.
    ObjectId curZeppaLeader;
    std::string curZeppaLeaderName;
    std::int32_t currentFloorLevel = 1;
    std::shared_ptr<const FloorTemplate> initialFloor;
    /// Stacked in order above the initial floor at each run start, before the pool's draws.
    std::vector<std::shared_ptr<const FloorTemplate>> warmUpFloors;
    /// Warm-up floors stacked so far in this run.
    std::size_t warmUpFloorsStacked = 0;
    /// Height at which the next floor is stacked.
    float totalLevelHeight = 0.0f;
    ObjectId lastSpawnedFloor;
    std::int32_t maxLiveFloors = 8;
    std::int32_t spawnFloorsInAdvance = 0;
    /// The pool: the base entries plus those of the floor sets unlocked in this run.
    std::vector<std::shared_ptr<Floor>> floors;
    /// Extra entries unlocked by score, in unlocking order.
    std::vector<FloorSet> floorSet;
    std::int32_t curFloorSet = 0;
    bool floorSetDone = true;
    std::int32_t totalFloorRNG = 0;
    std::int32_t chosenFloorRNG = 0;
    std::shared_ptr<const FloorTemplate> chosenFloorToSpawn;
    /// Oldest first.
    std::vector<ObjectId> liveFloors;
    /// Full-screen dirt shown during a run of a dirty pet.
    GameObject* screenDirt = nullptr;
    float hygieneReductionForCurChar = 1.0f;
    float hygieneReductionForBackyardChars = 5.0f;
    /// Experience credited to the runner by an earlier game over of this run.
    std::int32_t temptExpGain = 0;
    /// Game overs since the last ordinary video advert.
    int gamesplayed = 0;
    /// Applied to every runner before it starts.
    RunnerTuning runnerTuning;

    /// The runner, or nullptr between runs.
    GameObject* runner() const;
    /// Recomputes the weights' total and every entry's draw range.
    void UpdateFloorPool();
    /// Draws a floor, stacks it on the tower, fills it, and drops the oldest beyond maxLiveFloors.
    void SpawnNewFloor();
    /// Destroys the oldest live floor.
    void RemoveOldFloor();
    /// Destroys every live floor (the return home).
    void RemoveAllFloors();
    /// Credits the run's experience; an empty name means the runner's.
    void ApplyGainedExp(const std::string& curCharName);
    void RemoveCurrentChar();
    /// Revives the runner where it died; only between a game over and the return home.
    void Respawn();
    void ReduceStatusPointsFromActiveChar();
    void reduceHygienePointsFromActiveChar();

    /// The experience an altitude score is worth: a hundredth, rounded half to even.
    static std::int32_t ExpForAltitude(float altitudeScore);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// A new runner from the chosen pet's template at the point, child of the play area.
    GameObject* CreateRunner(Vec2 position);
    void UnlockFloorSets();
    void GameOver(GameObject& runner);
    /// Adds `delta` to the stored hygiene of every Backyard pet but the runner, rounded to two
    /// decimals; a pet at 0 or below is written as 0.
    void ChangeBackyardHygiene(float delta) const;
    /// Adds `delta` to the experience of every Backyard pet but the runner, for runs high enough.
    void ChangeBackyardExp(std::int32_t delta, float altitudeScore) const;
};

}  // namespace qb
