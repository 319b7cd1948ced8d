/*
 * Moves poop objects between a free pool and a lying list for each area, and mirrors the lying
 * lists in the store. Each frame, Update first brings the visible poops in line with the current
 * area and then advances the spawn countdowns. The first entry into an area restores the saved
 * poops before anything can spawn, because a spawn saves the lists and would otherwise overwrite
 * places not yet read. Drops and cleanings rewrite the keys straight away, and quitting does so
 * once more.
 */
#include "home/PoopManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "home/FeedingManager.h"
#include "home/PoopScript.h"
#include "pets/CharacterScript.h"
#include "pets/CharacterTemplate.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

// PrePoop compares with ==, so a mood of 0.99 does not count as full.
constexpr float kFullMood = 1.0f;

void ShowPoop(GameObject& poop, bool shown) {
    if (auto* script = poop.GetComponent<PoopScript>()) script->SetShown(shown);
}

/// Takes the first free poop of the pool into the lying list at the point.
GameObject& TakeFromPool(std::vector<GameObject*>& pool, std::vector<GameObject*>& lying, Vec2 at) {
    // Needs a pool that is not empty; both callers test that first. Erasing removes just the
    // pointer, so the reference stays good.
    GameObject& poop = *pool.front();
    pool.erase(pool.begin());
    poop.transform().SetPosition(at);
    lying.push_back(&poop);
    return poop;
}

}  // namespace

PoopManager::Area PoopManager::HouseArea() {
    // The lists, flag and countdown are bound by reference, so a function given a const Area&
    // still changes this manager's own members.
    return {SaveKeys::kHouse, SaveKeys::kPoopOnHouse, poopPoolHouse,
            curPoopOnHouse,   canSpawnPoopOnHouse,    spawnCurTimeOnHouse};
}

PoopManager::Area PoopManager::BackyardArea() {
    return {SaveKeys::kBackyard, SaveKeys::kPoopOnBackyard, poopPoolBackyard,
            curPoopOnBackyard,   canSpawnPoopOnBackyard,    spawnCurTimeOnBackyard};
}

void PoopManager::Start() {
    i = this;
    InitializePoopPool();
    // Deleting all data drops the pools; the next entry into the home makes new ones.
    GameStateManager::OnStartMainMenu.Subscribe([this] {
        // The flag keeps a return to the main menu from adding a second set of objects to pools
        // that already exist.
        if (!poopPoolCreated) InitializePoopPool();
    });
}

void PoopManager::OnDestroy() {
    if (i == this) i = nullptr;
}

void PoopManager::InitializePoopPool() {
    // Without a template the created flag stays false, so a later main menu tries again.
    if (!poopPrefab) return;
    for (int n = 0; n < maxPoop; ++n) {
        // Both areas get their own set: a maxPoop of 5 makes ten objects.
        for (std::vector<GameObject*>* pool : {&poopPoolHouse, &poopPoolBackyard}) {
            GameObject& poop = scene().Instantiate(poopPrefab);
            poop.transform().SetPosition({kOffScreen, kOffScreen});
            poop.transform().SetRotation(0.0f);
            ShowPoop(poop, false);
            pool->push_back(&poop);
        }
    }
    poopPoolCreated = true;
}

void PoopManager::InitializePoops() {
    // Both results are stored before they are tested; calling inside the || below would skip the
    // house whenever the backyard had dropped a place.
    const bool backyardDropped = RestoreArea(BackyardArea());
    const bool houseDropped = RestoreArea(HouseArea());
    restored_ = true;
    if (backyardDropped || houseDropped) PoopSaveDataUpdate();
}

bool PoopManager::RestoreArea(const Area& area) {
    const KeyValueStore& store = *services().store;
    const std::optional<StoredValue> stored = store.Get(area.countKey);
    // A count stored as another type reads as no saved poops instead of throwing.
    const std::int32_t* count = stored ? std::get_if<std::int32_t>(&*stored) : nullptr;
    if (!count || *count <= 0) return false;

    // Poops already lying go back to the pool first, so the restored list starts empty and no
    // object ends up in two lists.
    for (GameObject* poop : area.lying) area.pool.push_back(poop);
    area.lying.clear();
    bool dropped = false;
    // Stops at whichever runs out first: a count of 8 with 5 free poops restores places 0 to 4.
    for (int index = 0; index < *count && !area.pool.empty(); ++index) {
        const float x = store.GetFloat(SaveKeys::PoopPositionKey(area.name, index, SaveKeys::Axis::X));
        const float y = store.GetFloat(SaveKeys::PoopPositionKey(area.name, index, SaveKeys::Axis::Y));
        // A bad place is skipped without using up a pool object. If place 1 of three is bad,
        // places 0 and 2 are restored and then saved again as 0 and 1.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            dropped = true;
            continue;
        }
        ShowPoop(TakeFromPool(area.pool, area.lying, {x, y}), false);
    }
    return dropped;
}

void PoopManager::Update() {
    // Must come before the spawn steps, which compare their area with shownArea_.
    FollowShownArea();
    const FeedingManager* feeding = FeedingManager::i;
    // With no feeding manager the count is 0, and that alone blocks spawning, since the number
    // lying is never below 0.
    StepSpawn(HouseArea(), feeding ? feeding->petsFullOnHouse : 0);
    StepSpawn(BackyardArea(), feeding ? feeding->petsFullOnBackyard : 0);
}

void PoopManager::FollowShownArea() {
    std::string area;
    const GameStateManager* flow = GameStateManager::i;
    if (flow && flow->gameState == GameState::roomMode) {
        area = services().store->GetString(SaveKeys::kCurrentArea);
        // An unknown area name is treated like no area, so nothing is shown and nothing spawns.
        if (area != SaveKeys::kHouse && area != SaveKeys::kBackyard) area.clear();
    }
    if (area == shownArea_) return;
    // Restored poops start hidden, so this has to happen before the new area is shown below.
    if (!area.empty() && !restored_) InitializePoops();
    SetAreaShown(shownArea_, false);
    SetAreaShown(area, true);
    shownArea_ = std::move(area);
}

void PoopManager::StepSpawn(const Area& area, int fullPets) {
    const int lying = static_cast<int>(area.lying.size());
    // While any condition fails the countdown pauses where it is instead of restarting. Two full
    // pets allow at most two lying poops, even when maxPoop is 5.
    if (!area.canSpawn || shownArea_ != area.name || lying >= fullPets || lying >= maxPoop) return;
    area.countdown -= services().time.deltaTime;
    if (area.countdown > 0.0f) return;

    // Disarmed and restarted before the choice, so an attempt that finds no pet uses up this
    // arming too. The next poop needs the flag set again.
    area.canSpawn = false;
    area.countdown = spawnTime;
    PrePoop();
    // The full pet may have moved to the other area since it was counted: then no poop this time.
    if (!chosenToPoop || area.pool.empty()) return;
    const Vec2 pet = chosenToPoop->transform().position();
    // A pet at y = -2 leaves its poop at y = -2.5.
    ShowPoop(TakeFromPool(area.pool, area.lying, {pet.x, pet.y - kDropBelowPet}), true);
    PoopSaveDataUpdate();
    if (const auto* stats = chosenToPoop->GetComponent<CharacterScript>(); stats && stats->characterData) {
        alreadyPoopedChars.push_back(stats->characterData.get());
    }
    OnPoop.Raise();
}

void PoopManager::PrePoop() {
    petsFull.clear();
    for (GameObject* pet : scene().FindAllWithTag(CharacterTemplate::kTag)) {
        const auto* stats = pet->GetComponent<CharacterScript>();
        if (!pet->IsDestroyed() && stats && stats->curMoodPoints == kFullMood) petsFull.push_back(pet);
    }
    // Cleared first, so a pet from an earlier choice cannot be used when none is full now.
    chosenToPoop = nullptr;
    if (petsFull.empty()) return;
    // Range is given the last valid index, not the size: three full pets draw from 0 to 2.
    const int last = static_cast<int>(petsFull.size()) - 1;
    chosenToPoop = petsFull[static_cast<std::size_t>(services().random.Range(0, last))];
}

void PoopManager::PoopSaveDataUpdate() {
    SaveArea(HouseArea());
    SaveArea(BackyardArea());
}

// Each write is durable on its own, so the order is what a kill between two of them leaves: the poops
// lying now are written over the saved ones, then the count, and only then the places past it are
// removed. Deleting first would leave the old count naming places that are gone.
void PoopManager::SaveArea(const Area& area) {
    KeyValueStore& store = *services().store;
    const int lying = static_cast<int>(area.lying.size());
    for (int index = 0; index < lying; ++index) {
        const Vec2 at = area.lying[static_cast<std::size_t>(index)]->transform().position();
        store.SetFloat(SaveKeys::PoopPositionKey(area.name, index, SaveKeys::Axis::X), at.x);
        store.SetFloat(SaveKeys::PoopPositionKey(area.name, index, SaveKeys::Axis::Y), at.y);
    }
    store.SetInt(area.countKey, static_cast<std::int32_t>(lying));
    // With 2 lying and a maxPoop of 5, this removes places 2, 3 and 4.
    for (int index = lying; index < maxPoop; ++index) {
        store.DeleteKey(SaveKeys::PoopPositionKey(area.name, index, SaveKeys::Axis::X));
        store.DeleteKey(SaveKeys::PoopPositionKey(area.name, index, SaveKeys::Axis::Y));
    }
}

void PoopManager::ShowPoops() {
    // Reads the stored area and leaves shownArea_ alone, so FollowShownArea does not undo a manual
    // show or hide until the area changes.
    SetAreaShown(services().store->GetString(SaveKeys::kCurrentArea), true);
}

void PoopManager::HidePoops() {
    SetAreaShown(services().store->GetString(SaveKeys::kCurrentArea), false);
}

void PoopManager::SetAreaShown(std::string_view areaName, bool shown) {
    const std::vector<GameObject*>* lying = areaName == SaveKeys::kHouse      ? &curPoopOnHouse
                                            : areaName == SaveKeys::kBackyard ? &curPoopOnBackyard
                                                                              : nullptr;
    if (!lying) return;
    for (GameObject* poop : *lying) ShowPoop(*poop, shown);
}

bool PoopManager::ReturnToPool(GameObject& poop) {
    for (Area area : {HouseArea(), BackyardArea()}) {
        const auto found = std::find(area.lying.begin(), area.lying.end(), &poop);
        if (found == area.lying.end()) continue;
        area.lying.erase(found);
        // Goes to the back while TakeFromPool takes from the front, so the poop just cleaned is
        // reused last.
        area.pool.push_back(&poop);
        // Erasing shifted the later poops down by one index, so their saved places must be
        // rewritten as well.
        PoopSaveDataUpdate();
        return true;
    }
    // PoopScript::Clean pays only on true, so a poop that is already back in the pool earns
    // nothing.
    return false;
}

void PoopManager::ClearPoopData() {
    for (std::vector<GameObject*>* lying : {&curPoopOnHouse, &curPoopOnBackyard}) {
        for (GameObject* poop : *lying) scene().Destroy(*poop);
        lying->clear();
    }
    poopPoolHouse.clear();
    poopPoolBackyard.clear();
    alreadyPoopedChars.clear();
    // Lets the main menu subscription made in Start build new pools.
    poopPoolCreated = false;
}

void PoopManager::OnApplicationQuit() {
    // Before the saved poops were read, the lists say nothing about the store: writing them would
    // wipe the poops of the last launch.
    if (restored_) PoopSaveDataUpdate();
}

}  // namespace qb
