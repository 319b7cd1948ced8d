/*
 * Turns taps in the world into food on the floor while the feeding menu is open. The menu events
 * switch feeding on and off, and Update then takes each accepted tap through PreDropFood, which
 * spends a unit, and DropFood, which places the object and starts a delayed count of full pets.
 * The list of owned foods belongs to FoodDataManager and is used here through a pointer, so
 * Initialize has to bind it before there is anything to show or drop.
 */
#include "home/FeedingManager.h"

#include <algorithm>
#include <string>

#include "audiofx/ParticleEffectsManager.h"
#include "home/FoodData.h"
#include "home/FoodDataManager.h"
#include "home/FoodShopManager.h"
#include "home/PoopManager.h"
#include "pets/CharacterDataManager.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "services/AchievementsManager.h"
#include "shell/GameStateManager.h"
#include "shell/HapticFeedback.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

constexpr float kFullMood = 1.0f;

void ShowObject(Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

void SetArrow(Button* arrow, bool usable) {
    if (!arrow) return;
    arrow->SetInteractable(usable);
    // The unusable look (half alpha) is the button's own; its colour stays white.
    if (UiImage* image = arrow->targetImage()) image->color = Color::White();
}

/// How many pets of the list have a stored mood of exactly full and have not pooped since launch.
int CountFullPets(const KeyValueStore& store, const std::vector<const CharacterData*>& pets,
                  const std::vector<const CharacterData*>& alreadyPooped) {
    // With stored moods 1.0, 0.9 and 1.0, and the third pet already in the pooped list, the result
    // is 1. Pets are matched by address, so both lists must point to the same records.
    return static_cast<int>(std::count_if(pets.begin(), pets.end(), [&](const CharacterData* pet) {
        const bool full =
            store.GetFloat(SaveKeys::PetKey(pet->name, SaveKeys::kStatusPointsSuffix)) == kFullMood;
        return full && std::find(alreadyPooped.begin(), alreadyPooped.end(), pet) == alreadyPooped.end();
    }));
}

}  // namespace

void FeedingManager::Awake() {
    i = this;
}

void FeedingManager::Start() {
    // The feeding mark follows the menu: set last when it opens, cleared by every other switch.
    GameStateManager::OnSwitchMenu.Subscribe([this] { currentlyfeeding = false; });
    GameStateManager::OnStartMainMenu.Subscribe([this] { currentlyfeeding = false; });
    GameStateManager::OnFeedingMenu.Subscribe([this] {
        UpdateFeedingUI();
        currentlyfeeding = true;
    });
}

void FeedingManager::OnDestroy() {
    // Cleared only while it still points here, so destroying an older instance cannot wipe out a
    // newer one.
    if (i == this) i = nullptr;
}

void FeedingManager::Initialize() {
    ShowObject(buyMoreFood, false);
    // This is the manager's own list, not a copy: what Update erases is gone there too. Without a
    // manager the pointer stays null and HasFood is false.
    curFoodList = FoodDataManager::i ? &FoodDataManager::i->foodList : nullptr;
    UpdateCurFood();
    UpdateFeedingUI();
}

void FeedingManager::UpdateCurFood() {
    // Only the front entry is considered; when it has no units left, the previous choice stays.
    // HasFood must be tested first, because front() on an empty list is undefined.
    if (!HasFood() || curFoodList->front()->foodAmount <= 0) return;
    curFood = curFoodList->front();
    Log::Info(kHaveFoodLog);
    if (GameStateManager::i && GameStateManager::i->debugger)
        GameStateManager::i->debugger->text = kHaveFoodLog;
}

void FeedingManager::UpdateFeedingUI() {
    if (FoodDataManager::i) FoodDataManager::i->UpdateFoodInventory();
    // With nothing to show, the texts keep their old content and only the arrows are refreshed;
    // the no-food message comes from NoMoreFood.
    if (HasFood() && curFood) {
        SetMenuShown(true);
        if (foodName) foodName->text = curFood->name;
        if (foodPreview) {
            const SpriteLibrary* sprites = services().sprites;
            foodPreview->sprite = sprites ? sprites->Find(curFood->icon) : SpriteId{};
        }
        // The figure shown is read from the store, with a missing record shown as "x0", whereas
        // Update decides by the record's foodAmount.
        const std::int32_t owned = FoodDataManager::StoredCount(*services().store, curFood->name).value_or(0);
        if (foodAmount) foodAmount->text = "x" + std::to_string(owned);
        WritePosition();
    }
    RefreshArrows();
}

void FeedingManager::SetMenuShown(bool hasFood) {
    ShowObject(noFoodText, !hasFood);
    ShowObject(buyMoreFood, !hasFood);
    // Without food the message stands alone with the shop shortcut: no arrows, no empty card.
    for (Component* part : std::initializer_list<Component*>{
             foodName, inventoryAmount, instructions, foodPreview, foodAmount, scrollNext, scrollBack}) {
        ShowObject(part, hasFood);
    }
    if (foodCard) foodCard->SetActive(hasFood);
}

void FeedingManager::WritePosition() {
    if (!inventoryAmount || !curFoodList) return;
    const int length = static_cast<int>(curFoodList->size());
    // Shown counting from 1: index 1 of 3 gives "2/3". A food not in the list has index -1 and
    // gives 0.
    const int position = std::clamp(findFoodIndex(curFood) + 1, 0, length);
    inventoryAmount->text = std::to_string(position) + "/" + std::to_string(length);
}

void FeedingManager::RefreshArrows() {
    const int index = findFoodIndex(curFood);
    const int length = curFoodList ? static_cast<int>(curFoodList->size()) : 0;
    SetArrow(scrollNext, length > 0 && index < length - 1);
    SetArrow(scrollBack, index > 0);
}

int FeedingManager::findFoodIndex(const FoodData* target) const {
    if (!curFoodList || !target) return -1;
    const auto found = std::find(curFoodList->begin(), curFoodList->end(), target);
    return found == curFoodList->end() ? -1 : static_cast<int>(found - curFoodList->begin());
}

void FeedingManager::Update() {
    if (HasFood()) WritePosition();
    if (!currentlyfeeding) return;

    const GameStateManager* flow = GameStateManager::i;
    const bool shopShown = flow && flow->foodShop && flow->foodShop->shown();
    // The shop counts as a separate state, so a tap made while it is shown never drops food.
    if (HasFood() && curFood && curFood->foodAmount > 0 && !shopShown && TappedWorld()) PreDropFood();

    // Runs after the tap so that a food used up by this frame's drop can leave the list at once. A
    // missing current food takes the same path: nothing is erased and the first food is chosen.
    if (HasFood() && (!curFood || curFood->foodAmount <= 0)) {
        const auto spent = std::find(curFoodList->begin(), curFoodList->end(), curFood);
        if (spent != curFoodList->end()) curFoodList->erase(spent);
        // The current food is out of the list now, so one step on lands on the first food.
        if (HasFood()) Navigate(1);
        UpdateFeedingUI();
    }
    // Repeated each frame while the menu is open, which also covers opening it with an empty list.
    if (!HasFood()) NoMoreFood();
}

bool FeedingManager::TappedWorld() const {
    const Input& input = services().input;
    if (input.PointerPressedThisFrame() && !input.IsPointerOverInterface()) return true;
    const std::vector<Touch>& touches = input.Touches();
    // Only the first finger counts, and only in the frame it lands, so holding it down does not
    // keep dropping food.
    return !touches.empty() && touches.front().phase == TouchPhase::Began &&
           !input.IsPointerOverInterface(touches.front().fingerId);
}

void FeedingManager::PreDropFood() {
    // The unit has to be spent successfully before anything is placed; a refusal ends the drop
    // here.
    if (!curFood || !FoodDataManager::i || !FoodDataManager::i->ConsumeOne(*curFood)) return;
    UpdateFeedingUI();
    if (FoodShopManager::i) FoodShopManager::i->UpdateFoodShopUI();
    DropFood(services().input.PointerPosition());
}

void FeedingManager::DropFood(Vec2 screenPoint) {
    const Camera* camera = scene().mainCamera();
    if (!camera || !curFood || !curFood->food) return;
    Vec2 point = camera->ScreenToWorld(screenPoint);
    // With an area from -3 to 3 across, a tap at x = 5 lands at x = 3.
    if (!dropArea.empty()) {
        point = {std::clamp(point.x, dropArea.min.x, dropArea.max.x),
                 std::clamp(point.y, dropArea.min.y, dropArea.max.y)};
    }
    GameObject& dropped = scene().Instantiate(curFood->food);
    dropped.transform().SetPosition(point);
    dropped.transform().SetRotation(0.0f);
    ParticleEffectsManager::PlayAt(dropFoodEffects, point);

    KeyValueStore& store = *services().store;
    HapticFeedback::Play(services(), HapticPulse::Medium);

    // The area is read at the moment of the drop, so moving elsewhere during the delay does not
    // change which pets are counted.
    const std::string area = store.GetString(SaveKeys::kCurrentArea);
    if (area == SaveKeys::kHouse || area == SaveKeys::kBackyard) {
        scene().routines().Start(CheckIfCanPoop(area), gameObject().id());
    }
    if (AchievementsManager* achievements = AchievementsManager::i) {
        achievements->AdvanceUnlessDone(kFrenzyAchievement, 1);
        achievements->AdvanceUnlessDone(kFeedingTimeAchievement, 1);
    }
    OnFoodDrop.Raise();
}

void FeedingManager::Navigate(int step) {
    if (!HasFood()) return;
    const int last = static_cast<int>(curFoodList->size()) - 1;
    // At index 2 of 3, a step of 1 gives 3 and is clamped back to 2, so the ends do not wrap
    // around. The guard above keeps `last` from being -1, which would make the clamp range
    // invalid.
    curFood = (*curFoodList)[static_cast<std::size_t>(std::clamp(findFoodIndex(curFood) + step, 0, last))];
    UpdateFeedingUI();
}

void FeedingManager::NoMoreFood() {
    SetMenuShown(false);
}

// The name is taken by value because the caller's string is gone by the time the wait ends.
Routine FeedingManager::CheckIfCanPoop(std::string areaName) {
    co_await WaitSeconds(kPoopCheckDelay);
    // Both counts restart, so the area not checked reads 0 afterwards, while its spawn flag keeps
    // its earlier value.
    petsFullOnHouse = 0;
    petsFullOnBackyard = 0;
    const CharacterDataManager* roster = CharacterDataManager::i;
    PoopManager* poops = PoopManager::i;
    if (!roster) co_return;
    const std::vector<const CharacterData*> nonePooped;
    const std::vector<const CharacterData*>& pooped = poops ? poops->alreadyPoopedChars : nonePooped;
    const KeyValueStore& store = *services().store;
    if (areaName == SaveKeys::kHouse) {
        petsFullOnHouse = CountFullPets(store, roster->houseCharList, pooped);
        if (poops) poops->canSpawnPoopOnHouse = petsFullOnHouse > 0;
    } else if (areaName == SaveKeys::kBackyard) {
        petsFullOnBackyard = CountFullPets(store, roster->backyardCharList, pooped);
        if (poops) poops->canSpawnPoopOnBackyard = petsFullOnBackyard > 0;
    }
}

}  // namespace qb
