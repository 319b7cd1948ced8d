// Poop: dropped under a full pet after the countdown, one per feeding, skipped when no pet in the
// scene is full; cleaned by a tap for one coin past the cap; saved places that survive relaunches,
// quitting at any moment, and saved places that are not numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "HomeLifeFixture.h"
#include "home/PoopScript.h"

namespace qb::test {
namespace {

/// The fixture's store seen after every single change, as a kill right then would leave the file: it
/// notes each moment at which a poop the counts name has lost a place.
class KillPointStore final : public KeyValueStore {
public:
    explicit KillPointStore(MemoryStore& inner) : inner_(inner) {}

    std::vector<std::string> torn;

    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    std::optional<StoredValue> Get(std::string_view key) const override { return inner_.Get(key); }
    std::vector<std::pair<std::string, StoredValue>> Entries() const override { return inner_.Entries(); }
    void Set(std::string_view key, StoredValue value) override {
        inner_.Set(key, std::move(value));
        Check(key);
    }
    void DeleteKey(std::string_view key) override {
        inner_.DeleteKey(key);
        Check(key);
    }
    void DeleteAll() override { inner_.DeleteAll(); }

private:
    void Check(std::string_view changed) {
        for (auto [area, countKey] : {std::pair{SaveKeys::kHouse, SaveKeys::kPoopOnHouse},
                                      std::pair{SaveKeys::kBackyard, SaveKeys::kPoopOnBackyard}}) {
            for (int index = 0; index < inner_.GetInt(countKey); ++index) {
                if (!inner_.HasKey(SaveKeys::PoopPositionKey(area, index, SaveKeys::Axis::X)) ||
                    !inner_.HasKey(SaveKeys::PoopPositionKey(area, index, SaveKeys::Axis::Y))) {
                    torn.push_back("after writing " + std::string(changed) + ", poop " +
                                   std::to_string(index) + " of the " + std::string(area) + " has no place");
                }
            }
        }
    }

    MemoryStore& inner_;
};

struct PoopTest : HomeLifeFixture {
    static constexpr Vec2 kPetSpot{-1.0f, -2.6f};
    static constexpr Vec2 kBunSpot{1.5f, -2.9f};

    void SetUp() override {
        EnterHome({"Quillby", "Bun"});
        PlacePet("Quillby", kPetSpot);
        PlacePet("Bun", kBunSpot);
        Stats("Bun").curMoodPoints = 0.5f;
        store.SetFloat("Bun_StatusPoints", 0.5f);
    }
    /// As a drop in the House leaves it a second later: the full pets counted and the House armed.
    void ArmHouse(int fullPets) {
        FeedingManager::i->petsFullOnHouse = fullPets;
        poops().canSpawnPoopOnHouse = true;
    }
    void FullQuillby() {
        Stats("Quillby").curMoodPoints = 1.0f;
        store.SetFloat("Quillby_StatusPoints", 1.0f);
    }
    /// Lays a poop at the point through the spawn path, as if a full pet stood there.
    void LayPoopAt(Vec2 at) {
        PlacePet("Quillby", at + Vec2{0.0f, PoopManager::kDropBelowPet});
        FullQuillby();
        ArmHouse(static_cast<int>(poops().curPoopOnHouse.size()) + 1);
        poops().spawnCurTimeOnHouse = 0.0f;
        Frames(1);
        PlacePet("Quillby", kPetSpot);
    }
    Vec2 SavedPoop(std::string_view area, int index) {
        return {store.GetFloat(SaveKeys::PoopPositionKey(area, index, SaveKeys::Axis::X)),
                store.GetFloat(SaveKeys::PoopPositionKey(area, index, SaveKeys::Axis::Y))};
    }
    static bool Shown(const GameObject* poop) { return poop && poop->GetComponent<PoopScript>()->shown(); }
};

TEST_F(PoopTest, AFullPetFedInTheHousePoopsAfterTheCountdown) {
    EventCount poopsDropped(PoopManager::OnPoop);
    FullQuillby();
    store.SetString("CurrentArea", "House");
    feeding().curFood = &Food("Carrot");
    feeding().DropFood(ScreenOf(kBunSpot + Vec2{0.0f, 0.3f}));  // Bun eats it at once
    Seconds(1.1f);
    ASSERT_TRUE(poops().canSpawnPoopOnHouse);
    ASSERT_EQ(feeding().petsFullOnHouse, 1);

    poops().spawnCurTimeOnHouse = 0.5f;
    Seconds(0.4f);
    EXPECT_TRUE(poops().curPoopOnHouse.empty());
    Seconds(0.2f);
    ASSERT_EQ(poops().curPoopOnHouse.size(), 1u);
    const GameObject* poop = poops().curPoopOnHouse.front();
    EXPECT_TRUE(Shown(poop));
    EXPECT_EQ(poop->transform().position(), (kPetSpot - Vec2{0.0f, 0.5f}));
    EXPECT_EQ(store.GetInt("PoopOnHouse"), 1);
    EXPECT_EQ(SavedPoop("House", 0), (kPetSpot - Vec2{0.0f, 0.5f}));
    EXPECT_EQ(poopsDropped.count(), 1);
    EXPECT_FALSE(poops().canSpawnPoopOnHouse);
    EXPECT_EQ(poops().spawnCurTimeOnHouse, poops().spawnTime);
    ASSERT_EQ(poops().alreadyPoopedChars.size(), 1u);
    EXPECT_EQ(poops().alreadyPoopedChars.front()->name, "Quillby");

    // One poop per feeding: the flag must be armed again for another.
    FullQuillby();
    poops().spawnCurTimeOnHouse = 0.0f;
    Seconds(1.0f);
    EXPECT_EQ(poops().curPoopOnHouse.size(), 1u);
}

TEST_F(PoopTest, NoPoopWhenNoPetInTheSceneIsFullAnyMore) {
    EventCount poopsDropped(PoopManager::OnPoop);
    Stats("Quillby").curMoodPoints = 0.9f;  // counted full from the store, but no longer in the scene
    ArmHouse(1);
    poops().spawnCurTimeOnHouse = 0.0f;
    Frames(2);
    EXPECT_TRUE(poops().curPoopOnHouse.empty());
    EXPECT_EQ(poops().poopPoolHouse.size(), static_cast<std::size_t>(poops().maxPoop));
    EXPECT_FALSE(store.HasKey("PoopOnHouse"));
    EXPECT_FALSE(store.HasKey("House_Poop_0_X"));
    EXPECT_EQ(poopsDropped.count(), 0);
    EXPECT_TRUE(poops().alreadyPoopedChars.empty());
}

TEST_F(PoopTest, NoPoopOnARun) {
    FullQuillby();
    ArmHouse(1);
    poops().spawnCurTimeOnHouse = 0.0f;
    flow().gameState = GameState::playMode;
    Frames(2);
    EXPECT_TRUE(poops().curPoopOnHouse.empty());
}

TEST_F(PoopTest, TappingAPoopCleansItForOneCoinPastTheCap) {
    LayPoopAt({0.0f, -3.0f});
    ASSERT_EQ(poops().curPoopOnHouse.size(), 1u);
    GameObject* poop = poops().curPoopOnHouse.front();
    store.SetInt("Coins", 99999);
    EventCount cleaned(PoopScript::OnPoopClean);
    Frames(1);
    TapWorld(poop->transform().position() + Vec2{0.0f, 0.2f});
    EXPECT_EQ(store.GetInt("Coins"), 100000);
    EXPECT_EQ(cleaned.count(), 1);
    EXPECT_TRUE(poops().curPoopOnHouse.empty());
    EXPECT_EQ(poops().poopPoolHouse.size(), static_cast<std::size_t>(poops().maxPoop));
    EXPECT_FALSE(Shown(poop));
    EXPECT_EQ(store.GetInt("PoopOnHouse", -1), 0);
    EXPECT_FALSE(store.HasKey("House_Poop_0_X"));

    // A cleaned poop pays once.
    poop->GetComponent<PoopScript>()->Clean();
    EXPECT_EQ(store.GetInt("Coins"), 100000);
}

TEST_F(PoopTest, CleaningTheMiddlePoopRenumbersTheSavedOnes) {
    const Vec2 spots[] = {{-1.5f, -3.0f}, {0.0f, -3.0f}, {1.2f, -3.0f}};
    for (Vec2 spot : spots) LayPoopAt(spot);
    ASSERT_EQ(poops().curPoopOnHouse.size(), 3u);
    poops().curPoopOnHouse[1]->GetComponent<PoopScript>()->Clean();
    EXPECT_EQ(store.GetInt("PoopOnHouse"), 2);
    EXPECT_EQ(SavedPoop("House", 0), spots[0]);
    EXPECT_EQ(SavedPoop("House", 1), spots[2]);
    EXPECT_FALSE(store.HasKey("House_Poop_2_X"));
    EXPECT_FALSE(store.HasKey("House_Poop_2_Y"));
}

TEST_F(PoopTest, PoopsComeBackWhereTheyLayAndShowWithTheirArea) {
    LayPoopAt({-1.5f, -3.0f});
    Close();  // quitting writes the poops the game knows, so the Backyard's are saved after it
    store.SetInt("PoopOnBackyard", 1);
    store.SetFloat("Backyard_Poop_0_X", 1.25f);
    store.SetFloat("Backyard_Poop_0_Y", -2.75f);
    EnterHome({"Quillby"});
    ASSERT_EQ(poops().curPoopOnHouse.size(), 1u);
    ASSERT_EQ(poops().curPoopOnBackyard.size(), 1u);
    EXPECT_EQ(poops().curPoopOnHouse.front()->transform().position(), (Vec2{-1.5f, -3.0f}));
    EXPECT_TRUE(Shown(poops().curPoopOnHouse.front()));
    EXPECT_EQ(poops().curPoopOnBackyard.front()->transform().position(), (Vec2{1.25f, -2.75f}));
    EXPECT_FALSE(Shown(poops().curPoopOnBackyard.front()));

    flow().AreaChange("Backyard");
    flow().RespawnChars();
    Frames(1);
    EXPECT_FALSE(Shown(poops().curPoopOnHouse.front()));
    EXPECT_TRUE(Shown(poops().curPoopOnBackyard.front()));

    // A run hides the poops of the area; coming home shows them again.
    flow().PlayArea();
    Frames(1);
    EXPECT_FALSE(Shown(poops().curPoopOnBackyard.front()));
    flow().StartMainMenu();
    Frames(1);
    EXPECT_TRUE(Shown(poops().curPoopOnBackyard.front()));
}

TEST_F(PoopTest, QuittingAtAnyMomentKeepsTheSavedPoops) {
    LayPoopAt({-1.5f, -3.0f});
    LayPoopAt({0.5f, -3.1f});
    // Quit at the title, before the home restored anything, then once more right after launching.
    Close();
    Launch();
    Close();
    Launch();
    Frames(3);
    EXPECT_EQ(store.GetInt("PoopOnHouse"), 2);
    EXPECT_EQ(SavedPoop("House", 1), (Vec2{0.5f, -3.1f}));
    Tap(kTitleTapPoint);
    Frames(1);
    EXPECT_EQ(poops().curPoopOnHouse.size(), 2u);
}

TEST_F(PoopTest, AKillBetweenAnyTwoWritesKeepsEveryCountedPoopsPlace) {
    const Vec2 spots[] = {{-1.5f, -3.0f}, {0.0f, -3.0f}, {1.2f, -3.0f}};
    for (Vec2 spot : spots) LayPoopAt(spot);
    Close();
    KillPointStore watched(store);
    launchStore = &watched;
    Launch();
    Tap(kTitleTapPoint);
    Frames(1);
    ASSERT_EQ(poops().curPoopOnHouse.size(), 3u);
    // A clean, a new poop and quitting each rewrite the whole set.
    poops().curPoopOnHouse[1]->GetComponent<PoopScript>()->Clean();
    LayPoopAt({0.8f, -3.1f});
    Close();
    EXPECT_EQ(store.GetInt("PoopOnHouse"), 3);
    EXPECT_TRUE(watched.torn.empty())
        << watched.torn.size() << " moments, the first " << watched.torn.front();
    launchStore = nullptr;
}

TEST_F(PoopTest, ASavedPlaceThatIsNotANumberIsDropped) {
    Close();
    store.SetInt("PoopOnHouse", 3);
    store.SetFloat("House_Poop_0_X", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("House_Poop_0_Y", -3.0f);
    store.SetFloat("House_Poop_1_X", 0.5f);
    store.SetFloat("House_Poop_1_Y", -3.1f);
    store.SetFloat("House_Poop_2_X", 1.0f);
    store.SetFloat("House_Poop_2_Y", std::numeric_limits<float>::infinity());
    EnterHome({"Quillby"});
    ASSERT_EQ(poops().curPoopOnHouse.size(), 1u);
    EXPECT_EQ(poops().curPoopOnHouse.front()->transform().position(), (Vec2{0.5f, -3.1f}));
    EXPECT_EQ(store.GetInt("PoopOnHouse"), 1);
    EXPECT_EQ(SavedPoop("House", 0), (Vec2{0.5f, -3.1f}));
    EXPECT_FALSE(store.HasKey("House_Poop_1_X"));
}

TEST_F(PoopTest, DeletingAllDataDropsThePoopsAndTheHomeMakesNewPools) {
    LayPoopAt({0.0f, -3.0f});
    flow().DeleteData();
    EXPECT_TRUE(poops().curPoopOnHouse.empty());
    EXPECT_TRUE(poops().poopPoolHouse.empty());
    EXPECT_FALSE(poops().poopPoolCreated);
    flow().StartMainMenu();
    EXPECT_EQ(poops().poopPoolHouse.size(), static_cast<std::size_t>(poops().maxPoop));
    EXPECT_EQ(poops().poopPoolBackyard.size(), static_cast<std::size_t>(poops().maxPoop));
}

}  // namespace
}  // namespace qb::test
