// The owned food: counts mirrored from the store, the list pruned at start, the feeding menu's hook,
// using one unit up, and the delete-all step.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "home/FoodDataManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"

namespace qb {
namespace {

// Follows the owned counts between the store and the manager's records and list. A test writes
// counts to the store, and Launch then builds a scene and runs the first frame, in which the
// manager reads them, prunes the list and calls the feeding hook. Later calls change the list or
// the counts, and the results are read back from both sides. The list holds pointers to catalogue
// records, so a pruned food can still be found by name. The three names double as store keys.
constexpr const char* kCatalogue = R"({"foods": [
    {"name": "Bone", "type": "Meat", "price": 5, "look": "drumstick"},
    {"name": "Bun", "type": "Pastry", "price": 8, "look": "croissant"},
    {"name": "Pea", "type": "Vegetable", "price": 3, "look": "broccoli"}]})";

struct InventoryFixture : ::testing::Test {
    MemoryStore store;
    Services services;
    std::unique_ptr<Scene> scene;
    FoodDataManager* data = nullptr;
    /// The list's names each time the feeding menu was initialised.
    std::vector<std::vector<std::string>> feedingInitialised;

    InventoryFixture() {
        services.store = &store;
        Log::SetQuiet(true);
    }
    // Quiet is a global setting, so it is given back for the tests that follow.
    ~InventoryFixture() override { Log::SetQuiet(false); }

    /// A fresh scene with the manager on the catalogue, through its first frame.
    void Launch() {
        // The store is not touched, so calling Launch on a filled store acts like restarting the
        // game with saved data.
        scene = std::make_unique<Scene>(services);
        GameObject& object = scene->CreateObject("FoodDataManager");
        data = &object.AddComponent<FoodDataManager>();
        data->SetCatalogue(
            FoodDataManager::ReadCatalogue(ContentFile::Parse("content/foods.json", kCatalogue)));
        // Hooked up before the Tick, because the call comes during the first frame. It copies the
        // names at that moment, which shows whether the pruning had already been done.
        data->links.initializeFeeding = [this] { feedingInitialised.push_back(ListedNames()); };
        scene->Tick(GameTime::kFrameSeconds);
        scene->FinishFrame();
    }
    std::vector<std::string> ListedNames() const {
        std::vector<std::string> names;
        for (const FoodData* food : data->foodList) names.push_back(food->name);
        return names;
    }
    // The name must be in the catalogue, since the pointer found is used without a check.
    FoodData& Food(const char* name) { return *data->FindFood(name); }
};

TEST_F(InventoryFixture, TheFirstLaunchCreatesEveryCountWithZeroAndOwnsNothing) {
    std::ostringstream log;
    // The fixture silenced the log, so it is opened for this launch, and the sink is taken away
    // again before the local stream ends.
    Log::SetQuiet(false);
    Log::SetSink(&log);
    Launch();
    Log::SetSink(nullptr);
    for (const char* name : {"Bone", "Bun", "Pea"}) EXPECT_EQ(store.Get(name), StoredValue{0}) << name;
    EXPECT_TRUE(data->foodList.empty());
    // The braces mean one call with an empty list, which differs from no call at all.
    EXPECT_EQ(feedingInitialised, (std::vector<std::vector<std::string>>{{}}))
        << "the feeding menu is initialised once, after the pruning, even with nothing to offer";
    EXPECT_EQ(log.str(),
              "Food amout 0. Bone is deleted\nFood amout 0. Bun is deleted\nFood amout 0. Pea is deleted\n");
}

TEST_F(InventoryFixture, StartKeepsTheOwnedFoodsInCatalogueOrder) {
    struct Case {
        const char* what;
        std::optional<StoredValue> bone, bun, pea;
        std::vector<std::string> listed;
    };
    // The third case holds the text "2" and the float 2.0. Both look like two units, yet neither
    // is an int, so they count as none and Bun alone is listed.
    const Case cases[] = {
        {"counts 0, 0, 3", StoredValue{0}, StoredValue{0}, StoredValue{3}, {"Pea"}},
        {"a gap in the middle", StoredValue{2}, std::nullopt, StoredValue{5}, {"Bone", "Pea"}},
        {"counts that are not ints",
         StoredValue{std::string("2")},
         StoredValue{1},
         StoredValue{2.0f},
         {"Bun"}},
        {"a negative count", StoredValue{-4}, StoredValue{1}, StoredValue{1}, {"Bun", "Pea"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.DeleteAll();
        const std::pair<const char*, const std::optional<StoredValue>*> counts[] = {
            {"Bone", &c.bone}, {"Bun", &c.bun}, {"Pea", &c.pea}};
        for (const auto& [name, count] : counts) {
            if (*count) store.Set(name, **count);
        }
        Launch();
        EXPECT_EQ(ListedNames(), c.listed);
        for (const auto& [name, count] : counts) {
            // get_if gives null for a text or a float, which makes the expected amount 0. The
            // count of -4 is an int that max raises to 0; as it is not null, the check for a
            // rewritten store value passes over it.
            const auto* stored = *count ? std::get_if<std::int32_t>(&**count) : nullptr;
            const std::int32_t owned = stored ? std::max(*stored, 0) : 0;
            EXPECT_EQ(Food(name).foodAmount, owned) << name;
            // A count that was absent or not an int is written as the int 0, like a new one.
            if (!stored) {
                EXPECT_EQ(store.Get(name), StoredValue{0}) << name;
            }
        }
    }
}

TEST_F(InventoryFixture, TheInventoryFollowsTheStoreForTheListedFoods) {
    store.SetInt("Bone", 1);
    store.SetInt("Pea", 1);
    Launch();
    store.SetInt("Bone", 6);
    store.SetString("Pea", "many");
    store.SetInt("Bun", 9);  // not listed: left to the shop, which lists it when bought
    // Bone and Pea were listed at launch, so their changes are picked up: 1 becomes 6, and the
    // text "many" becomes 0 in the record and in the store.
    data->UpdateFoodInventory();
    EXPECT_EQ(Food("Bone").foodAmount, 6);
    EXPECT_EQ(Food("Pea").foodAmount, 0);
    EXPECT_EQ(store.Get("Pea"), StoredValue{0});
    EXPECT_EQ(Food("Bun").foodAmount, 0);
}

TEST_F(InventoryFixture, ConsumingOneLowersTheStoredCountUntilNoneIsLeft) {
    store.SetInt("Pea", 2);
    Launch();
    FoodData& pea = Food("Pea");
    EXPECT_TRUE(data->ConsumeOne(pea));
    EXPECT_EQ(store.GetInt("Pea"), 1);
    EXPECT_EQ(pea.foodAmount, 1);
    EXPECT_TRUE(data->ConsumeOne(pea));
    EXPECT_EQ(store.GetInt("Pea"), 0);
    // With two units the calls give true, true and false. The refused call leaves the count at 0
    // and does not take it to -1.
    EXPECT_FALSE(data->ConsumeOne(pea));
    EXPECT_EQ(store.GetInt("Pea"), 0);
    EXPECT_EQ(pea.foodAmount, 0);
    store.SetString("Pea", "lots");
    EXPECT_FALSE(data->ConsumeOne(pea));
}

TEST_F(InventoryFixture, OwnedFoodsAreListedOnceEachInTheOrderTheyCame) {
    store.SetInt("Pea", 1);
    Launch();
    data->AddOwnedFood(Food("Bone"));
    data->AddOwnedFood(Food("Pea"));
    data->AddOwnedFood(Food("Bone"));
    // Pea was listed at launch and keeps its place when added again. Bone goes to the end although
    // the catalogue has it first, and its second addition changes nothing.
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Pea", "Bone"}));
}

TEST_F(InventoryFixture, ClearingZeroesEveryFoodListedOrNotAndEmptiesTheList) {
    store.SetInt("Bone", 3);
    Launch();
    Food("Bun").foodAmount = 4;  // pruned at start, yet holding an amount
    data->ClearFoodInventory();
    EXPECT_TRUE(data->foodList.empty());
    // Walks the catalogue and not the list, which is empty by now and did not hold Bun in the
    // first place.
    for (const FoodData& food : data->catalogue()) EXPECT_EQ(food.foodAmount, 0) << food.name;
    EXPECT_EQ(store.GetInt("Bone"), 3) << "the store is cleared by delete-all's own step";
}

}  // namespace
}  // namespace qb
