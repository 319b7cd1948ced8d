/*
 * Carries a run from activation to game over and back through a revive. OnEnable resets the run's
 * counters, takes unlocked entries out of the pool, makes the runner and stacks the first floors;
 * Update then unlocks floor sets by score and calls GameOver once the hit points run out. GameOver
 * credits experience, applies the hygiene losses and records respawnPoint, where Respawn makes a
 * new runner and takes some of those changes back. A change to `floors` has to be followed by
 * UpdateFloorPool before SpawnNewFloor draws again.
 */
#include "run/PlayAreaManager.h"

#include <algorithm>
#include <cmath>

#include "audiofx/ParticleEffectsManager.h"
#include "pets/CharacterData.h"
#include "pets/CharacterDataManager.h"
#include "pets/CharacterScript.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/UiText.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/FloorScript.h"
#include "run/GameOverUI.h"
#include "run/MovingDeath.h"
#include "run/PlayAreaCharInfo.h"
#include "run/ScoreManager.h"
#include "run/WeightedRanges.h"
#include "services/AchievementsManager.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

constexpr std::string_view kLetsGo = "achievement_lets_go";
constexpr std::string_view kJustAScratch = "achievement_just_a_scratch";

void Advance(std::string_view achievement) {
    if (AchievementsManager::i) AchievementsManager::i->AdvanceUnlessDone(achievement, 1);
}

// Lets WeightedRanges work on a pool of shared pointers. The pointer is dereferenced unchecked, so
// the pool must not hold an empty one.
Floor& EntryOf(const std::shared_ptr<Floor>& floor) {
    return *floor;
}

}  // namespace

void PlayAreaManager::Awake() {
    i = this;
}

void PlayAreaManager::OnDestroy() {
    if (i == this) i = nullptr;
}

GameObject* PlayAreaManager::runner() const {
    GameObject* found = scene().Resolve(curZeppaLeader);
    // An object that still resolves but is marked destroyed counts as no runner, which lets Update
    // and Respawn rely on a plain null test.
    return found && !found->IsDestroyed() ? found : nullptr;
}

// The divisor is kAltitudePerExp: 149 gives 1, 250 gives 2 and 350 gives 4.
std::int32_t PlayAreaManager::ExpForAltitude(float altitudeScore) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<std::int32_t>(std::nearbyint(altitudeScore / kAltitudePerExp));
}

void PlayAreaManager::OnEnable() {
    Advance(kLetsGo);

    currentFloorLevel = 1;
    respawnPoint = {};
    if (GameOverUI::i) GameOverUI::i->alreadyUseRevive = false;
    if (links.hidePowerUpInfo) links.hidePowerUpInfo();

    temptExpGain = 0;
    warmUpFloorsStacked = 0;
    totalFloorRNG = 0;
    curFloorSet = 0;
    // Back to the base pool: one copy of every set entry goes.
    for (const FloorSet& set : floorSet) {
        for (const std::shared_ptr<Floor>& entry : set.additionalFloors) {
            const auto found = std::find(floors.begin(), floors.end(), entry);
            if (found == floors.end()) continue;
            floors.erase(found);
            UpdateFloorPool();
        }
    }

    // Has to come before CreateRunner, which overwrites curZeppaLeader: a runner left over from
    // before could then no longer be found and destroyed.
    RemoveCurrentChar();
    GameObject* made = CreateRunner(spawnPoint);
    if (made) {
        // The name outlives the runner's object and keeps this pet out of the Backyard changes,
        // both at game over and at a revive.
        if (const auto* stats = made->GetComponent<CharacterScript>()) curZeppaLeaderName = stats->petId();
    }

    if (initialFloor) {
        GameObject& first = scene().Instantiate(initialFloor->build, &gameObject());
        first.transform().SetLocalPosition({});
        first.transform().SetLocalRotation(0.0f);
        first.SetActive(true);
        lastSpawnedFloor = first.id();
        totalLevelHeight = initialFloor->customHeight > 0.0f
                               ? initialFloor->customHeight - kInitialCustomHeightDrop
                               : initialFloor->height;
        liveFloors.push_back(first.id());
    }

    // Needed even after the loop above: that one recomputes only when it removes something, and
    // totalFloorRNG was zeroed, so without this call a first run would have nothing to draw from.
    UpdateFloorPool();
    for (int n = 0; n < spawnFloorsInAdvance; ++n) SpawnNewFloor();

    if (PlayAreaCharInfo::i) PlayAreaCharInfo::i->HidePowerUpUIs();

    if (screenDirt) {
        const auto* stats = made ? made->GetComponent<CharacterScript>() : nullptr;
        // A maximum of 0 fails the first test, which keeps it from being divided by. At 29 of 100
        // the dirt shows, at 31 it doesn't, and without a runner it is hidden.
        const bool dirty = stats && stats->hygienePoints > 0.0f &&
                           round2(stats->curHygienePoints / stats->hygienePoints) < kDirtyShare;
        screenDirt->SetActive(dirty);
    }
}

// Returns nullptr without a pet or its prefab and then leaves curZeppaLeader as it was, so callers
// have to check.
GameObject* PlayAreaManager::CreateRunner(Vec2 position) {
    const CharacterData* pet = links.selectedPet ? links.selectedPet() : nullptr;
    if (!pet || !pet->characterPrefab) {
        Log::Warning("No pet to run with");
        return nullptr;
    }
    GameObject& made = scene().Instantiate(pet->characterPrefab, &gameObject());
    made.transform().SetPosition(position);
    made.transform().SetRotation(0.0f);
    if (auto* run = made.GetComponent<CharacterPlayAreaAI>()) run->Configure(runnerTuning);
    curZeppaLeader = made.id();
    return &made;
}

// The ranges kept in the entries and the total must match, since SpawnNewFloor draws between 1 and
// that total and looks the number up in the ranges.
void PlayAreaManager::UpdateFloorPool() {
    totalFloorRNG = WeightedRanges::Assign(floors, EntryOf);
}

void PlayAreaManager::SpawnNewFloor() {
    if (warmUpFloorsStacked < warmUpFloors.size()) {
        chosenFloorToSpawn = warmUpFloors[warmUpFloorsStacked++];
    } else if (totalFloorRNG > 0) {
        chosenFloorRNG = services().random.Range(1, totalFloorRNG);
        if (const Floor* chosen = WeightedRanges::Find(floors, chosenFloorRNG, EntryOf))
            chosenFloorToSpawn = chosen->floorObject;
    }
    // The content files refuse an empty pool, so a floor has always been drawn by now.
    if (!chosenFloorToSpawn) return;

    GameObject& floor = scene().Instantiate(chosenFloorToSpawn->build, &gameObject());
    // With the tower at 40 and a height of 20 the floor is placed at 60. The place uses the plain
    // height, while the tower then grows by StackHeight(), so the two need not be equal.
    floor.transform().SetLocalPosition({0.0f, totalLevelHeight + chosenFloorToSpawn->height});
    floor.transform().SetLocalRotation(0.0f);
    if (services().random.Range(0, 1) == 1) floor.transform().SetLocalScale({-1.0f, 1.0f});
    lastSpawnedFloor = floor.id();
    floor.SetActive(true);
    if (auto* script = floor.GetComponent<FloorScript>()) script->SpawnContent();

    totalLevelHeight += chosenFloorToSpawn->StackHeight();
    liveFloors.push_back(floor.id());
    // With a limit of 8, stacking the ninth floor removes the first. One floor goes per call,
    // which is enough because each call adds just one.
    if (static_cast<std::int32_t>(liveFloors.size()) > maxLiveFloors) RemoveOldFloor();
}

void PlayAreaManager::RemoveOldFloor() {
    if (liveFloors.empty()) return;
    if (GameObject* oldest = scene().Resolve(liveFloors.front())) scene().Destroy(*oldest);
    liveFloors.erase(liveFloors.begin());
}

void PlayAreaManager::RemoveAllFloors() {
    for (ObjectId id : liveFloors) {
        if (GameObject* floor = scene().Resolve(id)) scene().Destroy(*floor);
    }
    liveFloors.clear();
}

void PlayAreaManager::Update() {
    UnlockFloorSets();
    if (GameObject* current = runner()) {
        const auto* stats = current->GetComponent<CharacterScript>();
        if (stats && stats->curHitPoints <= 0.0f) GameOver(*current);
    }
    if (currentFloorLevel > 1 && instructions) instructions->gameObject().SetActive(false);
}

void PlayAreaManager::UnlockFloorSets() {
    if (curFloorSet < 0 || curFloorSet >= static_cast<std::int32_t>(floorSet.size()) || !floorSetDone) return;
    const float finalScore = ScoreManager::i ? ScoreManager::i->finalScore : 0.0f;
    const FloorSet& next = floorSet[static_cast<std::size_t>(curFloorSet)];
    // Sets unlock strictly in list order, at most one per call. With 1000 required, 999.4 rounds
    // to 999 and waits, while 999.6 rounds to 1000 and unlocks.
    if (std::nearbyint(finalScore) < static_cast<float>(next.requireScoreToSpawn)) return;
    floorSetDone = false;
    ++curFloorSet;
    floors.insert(floors.end(), next.additionalFloors.begin(), next.additionalFloors.end());
    UpdateFloorPool();
    Log::Info("New set of floors added");
    floorSetDone = true;
}

void PlayAreaManager::GameOver(GameObject& current) {
    KeyValueStore& store = *services().store;
    ++gamesplayed;
    // The count is raised before the test, so the fifth game over shows the advert and the count
    // starts again from 0.
    if (gamesplayed > kGamesPerAdvert && !HasPresenceFlag(store, SaveKeys::kAlreadyDidIAP)) {
        gamesplayed = 0;
        if (links.showVideoAd) links.showVideoAd();
    }
    const Vec2 position = current.transform().position();
    if (ParticleEffectsManager::i) ParticleEffectsManager::i->PlayProjectileHit(position);
    Log::Info("GAME OVER");

    // Everything that reads or is handed the runner comes before RemoveCurrentChar. OnCharDeath
    // goes out last, so its listeners run after the experience and hygiene changes.
    auto* stats = current.GetComponent<CharacterScript>();
    ApplyGainedExp(stats ? stats->petId() : curZeppaLeaderName);
    respawnPoint = position;
    if (stats) {
        stats->reduceStatusPoints();
        stats->reduceHygienePoints(hygieneReductionForCurChar);
    }
    if (links.destroyGadgets) links.destroyGadgets(current);
    ChangeBackyardHygiene(-hygieneReductionForBackyardChars);
    RemoveCurrentChar();
    if (GameStateManager::i) GameStateManager::i->GameOver();
    Advance(kJustAScratch);
    OnCharDeath.Raise();
}

void PlayAreaManager::ChangeBackyardHygiene(float delta) const {
    const CharacterDataManager* roster = CharacterDataManager::i;
    if (!roster) return;
    KeyValueStore& store = *services().store;
    for (const CharacterData* pet : roster->backyardCharList) {
        if (pet->name == curZeppaLeaderName) continue;
        const std::string key = SaveKeys::PetKey(pet->name, SaveKeys::kHygienePointsSuffix);
        const float value = store.GetFloat(key);
        // The test looks at the value before the change: 40 with a delta of -5 becomes 35, while a
        // pet at 0 stays at 0 even for a positive delta.
        store.SetFloat(key, value > 0.0f ? round2(value + delta) : 0.0f);
    }
}

void PlayAreaManager::ChangeBackyardExp(std::int32_t delta, float altitudeScore) const {
    const CharacterDataManager* roster = CharacterDataManager::i;
    if (!roster || altitudeScore <= kBackyardExpAltitude || roster->backyardCharList.empty()) return;
    KeyValueStore& store = *services().store;
    for (const CharacterData* pet : roster->backyardCharList) {
        if (pet->name == curZeppaLeaderName) continue;
        const std::string key = SaveKeys::PetKey(pet->name, SaveKeys::kCharExpSuffix);
        AddToStoredInt(store, key, delta);
    }
}

void PlayAreaManager::ApplyGainedExp(const std::string& curCharName) {
    const std::string& name = curCharName.empty() ? curZeppaLeaderName : curCharName;
    const float altitude = ScoreManager::i ? ScoreManager::i->altitudeScore : 0.0f;
    const std::int32_t gain = ExpForAltitude(altitude);
    KeyValueStore& store = *services().store;
    const std::string key = SaveKeys::PetKey(name, SaveKeys::kCharExpSuffix);
    // Only what was gained since the last revive is added. Dying at 1200 credits 12, the revive
    // keeps that 12 in temptExpGain, and dying again at 2000 credits 20 - 12 = 8. The wide type
    // keeps the subtraction from overflowing.
    AddToStoredInt(store, key, std::int64_t{gain} - temptExpGain);
    if (ScoreManager::i) ScoreManager::i->expGained = gain;
    ChangeBackyardExp(1, altitude);
}

void PlayAreaManager::RemoveCurrentChar() {
    if (GameObject* current = runner()) scene().Destroy(*current);
}

void PlayAreaManager::Respawn() {
    // A revive belongs between a game over and the return home: a second press, or one with a
    // runner still alive, would make a second runner.
    const bool inRun =
        GameStateManager::i == nullptr || GameStateManager::i->gameState == GameState::playMode;
    if (runner() || !inRun || !isActiveAndEnabled()) return;

    if (GameStateManager::i) GameStateManager::i->Respawn();
    // The power-ups went with the runner that died; their signs go too.
    if (PlayAreaCharInfo::i) PlayAreaCharInfo::i->HidePowerUpUIs();
    GameObject* made = CreateRunner(respawnPoint);
    if (!made) return;
    if (auto* stats = made->GetComponent<CharacterScript>()) {
        stats->curMoodPoints += kReviveMoodBack;
        stats->curHygienePoints += kReviveHygieneBack;
    }
    const float altitude = ScoreManager::i ? ScoreManager::i->altitudeScore : 0.0f;
    temptExpGain = ExpForAltitude(altitude);
    if (links.gadgetsSecondTry) links.gadgetsSecondTry(*made);
    ChangeBackyardHygiene(hygieneReductionForBackyardChars);
    // Takes back the point GameOver gave each Backyard pet; the same altitude limit applies, so a
    // run too low to give one takes none.
    ChangeBackyardExp(-1, altitude);

    if (auto* run = made->GetComponent<CharacterPlayAreaAI>()) {
        run->StartReviveInvincibility(run->respawnInvincibilityTime);
    }
    if (MovingDeath* death = MovingDeath::i) {
        // The threat restarts a set distance under the runner instead of where it had got to: a
        // runner at 50 with a distance of 12 puts it at 38.
        death->transform().SetPosition({0.0f, made->transform().position().y - death->maxDistanceFromPlayer});
    }
}

void PlayAreaManager::ReduceStatusPointsFromActiveChar() {
    if (GameObject* current = runner()) {
        if (auto* stats = current->GetComponent<CharacterScript>()) stats->reduceStatusPoints();
    }
}

void PlayAreaManager::reduceHygienePointsFromActiveChar() {
    if (GameObject* current = runner()) {
        if (auto* stats = current->GetComponent<CharacterScript>())
            stats->reduceHygienePoints(hygieneReductionForCurChar);
    }
}

}  // namespace qb
