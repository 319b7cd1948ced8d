/*
 * Reads the food catalogue from a content file and keeps the owned foods in step with the
 * key-value store. ReadCatalogue builds the records, SetCatalogue takes them over, and foodList
 * then holds pointers into that vector. Start copies the stored counts into the records and prunes
 * the list; purchases and feeding later change the store and the record together. The stored count
 * is the authority, and foodAmount only mirrors it.
 */
#include "home/FoodDataManager.h"

#include <algorithm>
#include <set>
#include <variant>

#include "home/FoodArt.h"
#include "home/FoodTemplate.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "shell/SaveKeyClaims.h"

namespace qb {
namespace {

constexpr float kMaxMoodIncrease = 1.0f;  // a whole mood bar

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Has no return after Fail, so it relies on Fail throwing. The message lists the accepted names,
// quoted and separated by commas, so the content's author sees the choices.
Food::FoodType ReadType(const ContentFile::Value& value) {
    if (auto type = Food::TypeFromName(value.Text())) return *type;
    std::string names;
    for (std::string_view name : Food::kTypeNames) names += (names.empty() ? "" : ", ") + Quoted(name);
    value.Fail("expected one of " + names);
}

FoodArt::Look ReadLook(const ContentFile::Value& value) {
    if (auto look = FoodArt::FromName(value.Text())) return *look;
    std::string names;
    for (FoodArt::Look look : FoodArt::kAll)
        names += (names.empty() ? "" : ", ") + Quoted(FoodArt::Name(look));
    value.Fail("expected one of " + names);
}

}  // namespace

std::vector<FoodData> FoodDataManager::ReadCatalogue(const ContentFile& file) {
    std::vector<FoodData> foods;
    std::set<std::string, std::less<>> names;
    for (const ContentFile::Value& entry : file.root()["foods"].Elements()) {
        FoodData record;
        record.name = entry["name"].Name();
        // The name is also the key of the stored count, so two foods sharing one would share a
        // single count.
        if (!names.insert(record.name).second) entry["name"].Fail(Quoted(record.name) + " is listed twice");
        record.type = ReadType(entry["type"]);
        record.price = entry["price"].WholeNumber();
        if (record.price < 0) entry["price"].Fail("expected a whole number of coins, 0 or more");
        // An absent field keeps the default set in FoodData; the range check applies only to a
        // value from the file.
        if (entry.Has("moodIncrease")) {
            record.moodIncrease = entry["moodIncrease"].Number();
            if (record.moodIncrease < 0.0f || record.moodIncrease > kMaxMoodIncrease) {
                entry["moodIncrease"].Fail("expected a number from 0 to 1");
            }
        }
        const FoodArt::Look look = ReadLook(entry["look"]);
        record.sprite = FoodArt::WorldSprite(look);
        record.icon = FoodArt::IconSprite(look);
        // Comes after the other fields are filled, because the template takes its own copies:
        // changing the record later does not change the objects it builds.
        record.food = FoodTemplate::Make({.name = record.name,
                                          .type = record.type,
                                          .moodIncrease = record.moodIncrease,
                                          .sprite = record.sprite});
        foods.push_back(std::move(record));
    }
    return foods;
}

void FoodDataManager::ClaimSaveKeys(const ContentFile& file, SaveKeyClaims& claims) {
    constexpr std::string_view kNameAlone[] = {""};
    for (const ContentFile::Value& entry : file.root()["foods"].Elements()) {
        claims.Claim(entry["name"], kNameAlone);
    }
}

std::optional<std::int32_t> FoodDataManager::StoredCount(const KeyValueStore& store,
                                                         std::string_view foodName) {
    const std::optional<StoredValue> stored = store.Get(foodName);
    // The pointer refers into `stored`, so the count must be read before that local goes away. A
    // value of another type gives null, and a stored -3 is returned as 0.
    const std::int32_t* count = stored ? std::get_if<std::int32_t>(&*stored) : nullptr;
    if (!count) return std::nullopt;
    return std::max(*count, 0);
}

void FoodDataManager::Awake() {
    i = this;
}

void FoodDataManager::Start() {
    // The amounts must be loaded before pruning: fresh records hold 0, and the reverse order would
    // empty the list.
    UpdateFoodInventory();
    UpdateFoodList();
}

void FoodDataManager::OnDestroy() {
    // Clears the pointer only while it is still this one, so destroying an older instance does not
    // unhook a newer one.
    if (i == this) i = nullptr;
}

void FoodDataManager::SetCatalogue(std::vector<FoodData> foods) {
    catalogue_ = std::move(foods);
    foodList.clear();
    // The pointers lead into the vector's own storage, so catalogue_ must not grow or shrink
    // afterwards.
    for (FoodData& food : catalogue_) foodList.push_back(&food);
}

FoodData* FoodDataManager::FindFood(std::string_view name) {
    const auto found =
        std::find_if(catalogue_.begin(), catalogue_.end(), [&](const FoodData& f) { return f.name == name; });
    return found == catalogue_.end() ? nullptr : &*found;
}

void FoodDataManager::UpdateFoodInventory() {
    KeyValueStore& store = *services().store;
    // Covers only the listed foods; a pruned one keeps its old amount until it is listed again.
    for (FoodData* food : foodList) {
        if (const std::optional<std::int32_t> count = StoredCount(store, food->name)) {
            food->foodAmount = *count;
        } else {
            store.SetInt(food->name, 0);
            food->foodAmount = 0;
        }
    }
}

void FoodDataManager::UpdateFoodList() {
    // Collected separately so the list is not altered while it is walked; amounts 2, 0, 5 leave
    // the first and third food, in that order.
    std::vector<FoodData*> owned;
    for (FoodData* food : foodList) {
        if (food->foodAmount > 0) {
            owned.push_back(food);
        } else {
            Log::Info("Food amout ", food->foodAmount, ". ", food->name, " is deleted");
        }
    }
    foodList = std::move(owned);
    if (links.initializeFeeding) links.initializeFeeding();
}

void FoodDataManager::ClearFoodInventory() {
    for (FoodData* food : foodList) food->foodAmount = 0;
    // The records not listed too: a food pruned earlier must not come back with a stale amount.
    for (FoodData& food : catalogue_) food.foodAmount = 0;
    foodList.clear();
}

void FoodDataManager::AddOwnedFood(FoodData& food) {
    // Compares addresses, not names, so the caller must pass the catalogue's own record, not a
    // copy.
    if (std::find(foodList.begin(), foodList.end(), &food) == foodList.end()) foodList.push_back(&food);
}

bool FoodDataManager::ConsumeOne(FoodData& food) {
    KeyValueStore& store = *services().store;
    // Decides from the store, not from foodAmount, so an outdated mirror cannot allow an extra
    // unit. Using the last unit leaves the food in the list with amount 0.
    const std::int32_t owned = StoredCount(store, food.name).value_or(0);
    if (owned <= 0) return false;
    store.SetInt(food.name, owned - 1);
    food.foodAmount = owned - 1;
    return true;
}

}  // namespace qb
