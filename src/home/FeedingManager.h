// The feeding menu: picking one of the foods the player owns and dropping it on the floor of the home
// with a tap, with its effects, a haptic pulse, two achievements and, a second later, the check that
// arms the poop logic when some pet of the area is full.
#pragma once

#include <string_view>
#include <vector>

#include "platform/BoundingBox.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace qb {

class Button;
class GameObject;
class ParticleBurst;
class UiImage;
class UiText;
struct FoodData;

/// The one instance is `i`, set when it is created. References left unset by the scene are skipped.
class FeedingManager : public Component {
public:
    static inline FeedingManager* i = nullptr;

    /// Raised after every drop.
    static inline Event OnFoodDrop;

    static constexpr std::string_view kHaveFoodLog = "U HAVE FOOD MAN, CONGRATZ";
    static constexpr std::string_view kFrenzyAchievement = "achievement_feeding_frenzy";
    static constexpr std::string_view kFeedingTimeAchievement = "achievement_feeding_time";
    /// Seconds after a drop before the full pets of the area are counted.
    static constexpr float kPoopCheckDelay = 1.0f;

    // --- the menu (configuration) ---
    /// Hint shown while food is available.
    UiText* instructions = nullptr;
    /// Message shown when no food is owned.
    UiText* noFoodText = nullptr;
    UiText* foodName = nullptr;
    /// Position of the current food in the list: "2/3".
    UiText* inventoryAmount = nullptr;
    /// Owned count of the current food: "x4".
    UiText* foodAmount = nullptr;
    UiImage* foodPreview = nullptr;
    /// The card the picture and the owned count sit on, hidden with them.
    GameObject* foodCard = nullptr;
    Button* scrollNext = nullptr;
    Button* scrollBack = nullptr;
    /// Shown when no food is owned; leads to the food shop.
    Button* buyMoreFood = nullptr;
    /// Played where food is dropped, and where a pet eats.
    ParticleBurst* dropFoodEffects = nullptr;
    ParticleBurst* eatingEffects = nullptr;
    /// Where a dropped food may land, in world units: a drop outside it lands at its nearest point
    /// inside, so no pet ever leaves its area after one. An empty box leaves every drop where it is.
    BoundingBox dropArea;

    // --- run-time state ---
    /// The owned-food list of FoodDataManager, bound by Initialize; none before.
    std::vector<FoodData*>* curFoodList = nullptr;
    /// The current food: a member of the list whenever the list is not empty.
    FoodData* curFood = nullptr;
    /// The feeding menu is open: taps in the world drop food.
    bool currentlyfeeding = false;
    /// Full pets counted by the last check of each area.
    int petsFullOnHouse = 0;
    int petsFullOnBackyard = 0;

    /// Binds the owned-food list, picks its first food and redraws.
    void Initialize();
    /// The list's first food becomes the current one, when it is owned.
    void UpdateCurFood();
    /// Redraws the menu from the store.
    void UpdateFeedingUI();
    /// Spends one unit of the current food and drops it under the pointer.
    void PreDropFood();
    /// Places the current food at the screen point (reference pixels), with its effects.
    void DropFood(Vec2 screenPoint);
    /// Steps the current food by `step` places in the list, kept within it.
    void Navigate(int step);
    /// Switches the menu to its no-food state.
    void NoMoreFood();
    /// Timed routine: after kPoopCheckDelay seconds counts the area's full pets that have not pooped
    /// yet and arms that area's poop spawn when there are any.
    Routine CheckIfCanPoop(std::string areaName);
    /// Position of the record in the list, -1 when it is not there.
    int findFoodIndex(const FoodData* target) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool HasFood() const { return curFoodList && !curFoodList->empty(); }
    void WritePosition();
    void RefreshArrows();
    /// A new press in the world this frame (not on the interface).
    bool TappedWorld() const;
    void SetMenuShown(bool hasFood);
};

}  // namespace qb
