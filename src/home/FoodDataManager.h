// The food catalogue and the owned food: mirrors every food's owned count from the store and keeps
// the list of foods the player owns, which the feeding menu works on.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "home/FoodData.h"
#include "platform/Component.h"
#include "platform/ContentFile.h"

namespace qb {

class KeyValueStore;
class SaveKeyClaims;

/// The one instance is `i`, set when it is created. It owns the catalogue's records; `foodList` and
/// the shop rows point into it.
class FoodDataManager : public Component {
public:
    static inline FoodDataManager* i = nullptr;

    /// The catalogue's file in the content folder.
    static constexpr std::string_view kCatalogueFile = "foods.json";

    /// The foods the player owns, in catalogue order, then in the order they were first bought.
    /// Holds the whole catalogue until start-up prunes it.
    std::vector<FoodData*> foodList;
    /// The type names a pet's favourite is drawn from.
    std::vector<std::string> foodType{Food::kTypeNames.begin(), Food::kTypeNames.end()};

    /// What the manager asks of the feeding menu, which plugs in on its own; an empty link is skipped.
    struct Links {
        /// The feeding menu binds `foodList`, picks its first food and redraws (after start-up's pruning).
        std::function<void()> initializeFeeding;
    };
    Links links;

    /// Reads {"foods": [{"name", "type", "price", "look", "moodIncrease" (optional)}, ...]}. Names must
    /// be distinct, types one of the five type names, prices 0 or more, mood gains from 0 to 1, looks
    /// ones FoodArt paints; throws ContentError naming the file and the bad field.
    static std::vector<FoodData> ReadCatalogue(const ContentFile& file);
    /// Claims the saved key every food's name is, for the check across catalogues.
    static void ClaimSaveKeys(const ContentFile& file, SaveKeyClaims& claims);
    /// The owned count stored under the food's name: nullopt when absent or not an int, negative counts
    /// read as 0.
    static std::optional<std::int32_t> StoredCount(const KeyValueStore& store, std::string_view foodName);

    /// Takes the catalogue and lists every food in `foodList`. Set it once, before anything holds a
    /// record: replacing it invalidates the records handed out.
    void SetCatalogue(std::vector<FoodData> foods);
    std::span<FoodData> catalogue() { return catalogue_; }
    std::span<const FoodData> catalogue() const { return catalogue_; }
    /// The catalogue's record of this name, or nullptr.
    FoodData* FindFood(std::string_view name);

    /// Every listed food's amount follows its stored count; a count not stored yet (or not an int)
    /// is written as 0.
    void UpdateFoodInventory();
    /// Drops the foods not owned from the list (logging each), then lets the feeding menu initialise.
    void UpdateFoodList();
    /// Delete-all: every food's amount to 0 and the list emptied; the store is cleared by the caller.
    void ClearFoodInventory();
    /// Lists the food at the end of `foodList` unless it is there already.
    void AddOwnedFood(FoodData& food);
    /// One unit of the food is used up (dropped for the pets): its stored count goes down by one and
    /// its amount follows. Returns false, changing nothing, when none is owned.
    bool ConsumeOne(FoodData& food);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<FoodData> catalogue_;
};

}  // namespace qb
