// Poop at home: a fixed pool of reusable poop objects per area, a poop dropped under a full pet a
// little after it was fed, the poops of the area shown on screen, and their places kept in the store
// across launches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Scene.h"

namespace qb {

class GameObject;
struct CharacterData;

/// The one instance is `i`, set when it starts. Every poop object is in exactly one list of its area:
/// the pool (free, off screen or hidden where it was cleaned) or the lying list.
///
/// It follows the area shown itself: on the first entry into the home it restores the saved poops, on
/// every change of area (and on entering or leaving a run) it hides the poops of the area left and
/// shows those of the area shown.
class PoopManager : public Component {
public:
    static inline PoopManager* i = nullptr;
    /// Raised after a poop is dropped.
    static inline Event OnPoop;

    /// Where free poops wait, far off screen.
    static constexpr float kOffScreen = 99999.0f;
    /// A poop lands this far below the pet that made it.
    static constexpr float kDropBelowPet = 0.5f;

    // --- configuration ---
    /// The poop object: a sprite, a round tap area and a PoopScript.
    ObjectTemplate poopPrefab;
    /// Pool size per area: the most poops that can lie in one area at once.
    int maxPoop = 5;
    /// Countdown restarted after each poop, in seconds.
    float spawnTime = 10.0f;
    /// Running countdowns; their configured values are the delays before the first poop of a launch.
    float spawnCurTimeOnHouse = 5.0f;
    float spawnCurTimeOnBackyard = 5.0f;

    // --- run-time state ---
    std::vector<GameObject*> poopPoolHouse;
    std::vector<GameObject*> poopPoolBackyard;
    /// Poops lying in each area, in the order they appeared or were restored.
    std::vector<GameObject*> curPoopOnHouse;
    std::vector<GameObject*> curPoopOnBackyard;
    /// Pets that pooped since launch (a pet may be listed more than once).
    std::vector<const CharacterData*> alreadyPoopedChars;
    /// Spawn flags, armed by the feeding check.
    bool canSpawnPoopOnHouse = false;
    bool canSpawnPoopOnBackyard = false;
    /// Scratch list of the full pets the pooper is chosen from.
    std::vector<GameObject*> petsFull;
    /// The pet chosen for the current poop; nullptr when no pet in the scene is full.
    GameObject* chosenToPoop = nullptr;
    bool poopPoolCreated = false;

    /// Creates maxPoop free poops for each area, off screen.
    void InitializePoopPool();
    /// Restores the saved poops of both areas (hidden until shown). A place that is not a finite
    /// number is dropped, and the saved keys are rewritten without it.
    void InitializePoops();
    /// Chooses a pet of the scene whose mood is exactly full, uniformly; none when there is none.
    void PrePoop();
    /// Rewrites every saved poop key from the lying lists; a kill between any two of its writes keeps
    /// every counted poop's place.
    void PoopSaveDataUpdate();
    /// Shows, or hides, the lying poops of the area stored in "CurrentArea".
    void ShowPoops();
    void HidePoops();
    /// Deleting all data: destroys the lying poops and forgets the pools, the lists and the poopers.
    void ClearPoopData();
    /// The poop goes back to its area's pool and the keys are rewritten. False, changing nothing, when
    /// it is not lying in either area.
    bool ReturnToPool(GameObject& poop);

    /// The area whose poops are on screen: "House" or "Backyard"; empty during a run or at the title.
    const std::string& shownArea() const { return shownArea_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    /// One area's names and lists.
    struct Area {
        std::string_view name;
        std::string_view countKey;
        std::vector<GameObject*>& pool;
        std::vector<GameObject*>& lying;
        bool& canSpawn;
        float& countdown;
    };
    Area HouseArea();
    Area BackyardArea();

    void FollowShownArea();
    void StepSpawn(const Area& area, int fullPets);
    /// Returns whether a saved place was dropped.
    bool RestoreArea(const Area& area);
    void SaveArea(const Area& area);
    void SetAreaShown(std::string_view areaName, bool shown);

    std::string shownArea_;
    /// The lists hold what the store held: set once the saved poops were read this launch.
    bool restored_ = false;
};

}  // namespace qb
