// The feeding menu: the current food and its arrows, dropping food under the finger with its count,
// effects, haptics and achievements, running out of food, and the check that arms the poop logic.
#include <gtest/gtest.h>

#include <string>

#include "HomeLifeFixture.h"
#include "platform/ParticleBurst.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "services/AchievementsManager.h"

namespace qb::test {
namespace {

// Plays the feeding menu through taps, finger events and button presses, then reads the result
// from the store, the menu's widgets and the objects tagged "Food". Two tests of dropped food
// measure against a value taken beforehand, because haptic and achievement counts add up over
// time. The last test leaves the menu out: it sets the feeding state by hand and calls DropFood
// itself, so that the area and the pets' moods alone decide what the later count finds.
struct FeedingTest : HomeLifeFixture {
    /// A spot on the floor, clear of the pets and of the menu at the top.
    static constexpr Vec2 kFloor{-1.8f, -2.4f};

    // Quillby stands 3.8 units to the right of kFloor, so a tap there lands on bare floor.
    void SetUp() override {
        EnterHome({"Quillby"}, {"Bun"});
        PlacePet("Quillby", {2.0f, -2.0f});
    }
    std::string Text(const UiText* text) { return text ? text->text : "<none>"; }
    // The name must be in the achievement list, because the index found is used without a check.
    int Progress(std::string_view achievement) {
        const AchievementsManager& list = *AchievementsManager::i;
        return list.achievementList[static_cast<std::size_t>(list.findAchievementIndex(achievement))]
            .progressAmount;
    }
};

TEST_F(FeedingTest, ATapOnTheFloorDropsOneUnitUnderTheFinger) {
    OpenFeedingWith({{"Drumstick", 3}});
    ASSERT_TRUE(feeding().currentlyfeeding);
    EXPECT_EQ(Text(feeding().foodName), "Drumstick");
    EXPECT_EQ(Text(feeding().foodAmount), "x3");
    EventCount drops(FeedingManager::OnFoodDrop);
    // Read before the tap, since the test expects a gain of one and not a fixed total.
    const int frenzy = Progress(FeedingManager::kFrenzyAchievement);

    TapWorld(kFloor);
    const std::vector<GameObject*> food = scene().FindAllWithTag("Food");
    ASSERT_EQ(food.size(), 1u);
    // DropFood takes a screen point, so the position has been converted to world units and is
    // compared within 0.001.
    EXPECT_NEAR(food[0]->transform().position().x, kFloor.x, 1e-3f);
    EXPECT_NEAR(food[0]->transform().position().y, kFloor.y, 1e-3f);
    EXPECT_EQ(store.GetInt("Drumstick"), 2);
    EXPECT_EQ(Text(feeding().foodAmount), "x2");
    EXPECT_EQ(drops.count(), 1);
    EXPECT_EQ(haptics().Count(HapticPulse::Medium), 1);
    EXPECT_EQ(Progress(FeedingManager::kFrenzyAchievement), frenzy + 1);
    EXPECT_TRUE(feeding().dropFoodEffects->IsAlive());
}

TEST_F(FeedingTest, TheVibrationSettingDecidesThePulse) {
    struct Case {
        const char* setting;  // nullptr: never set
        int pulses;
    };
    // The absent key comes first and still expects one pulse: vibration is on until the setting is
    // stored as 0.
    for (const Case& c : {Case{nullptr, 1}, Case{"1", 1}, Case{"0", 0}}) {
        SCOPED_TRACE(c.setting ? c.setting : "absent");
        if (c.setting) {
            store.SetInt("Vibration", std::stoi(c.setting));
        } else {
            store.DeleteKey("Vibration");
        }
        const int before = haptics().Total();
        OpenFeedingWith({{"Carrot", 1}});
        TapWorld(kFloor);
        EXPECT_EQ(haptics().Total() - before, c.pulses);
        // Closes the menu so that the next case opens it afresh with its own single carrot.
        Press("feedMenuCloseButton");
    }
}

TEST_F(FeedingTest, NothingDropsOnTheInterfaceInTheShopOrWithTheMenuClosed) {
    OpenFeedingWith({{"Carrot", 5}});
    Tap({540.0f, 300.0f});  // on the menu itself
    Tap({540.0f, 150.0f});  // on its title ribbon, above the sheet
    flow().Shop("FoodShop");
    Frames(1);
    TapWorld(kFloor);
    flow().StartMainMenu();
    Frames(1);
    TapWorld(kFloor);
    // One check covers all four taps: two on the open menu, one in the shop and one with the menu
    // closed. A drop from any of them would leave fewer than 5.
    EXPECT_EQ(store.GetInt("Carrot"), 5);
    EXPECT_TRUE(scene().FindAllWithTag("Food").empty());
    EXPECT_FALSE(feeding().currentlyfeeding);
}

TEST_F(FeedingTest, ASpentFoodLeavesTheListAndTheFirstBecomesCurrent) {
    OpenFeedingWith({{"Drumstick", 2}, {"Fish", 1}});
    EXPECT_FALSE(Usable("scrollBack"));
    EXPECT_TRUE(Usable("scrollNext"));
    Press("scrollNext");
    EXPECT_EQ(Text(feeding().foodName), "Fish");
    EXPECT_EQ(Text(feeding().inventoryAmount), "2/2");
    EXPECT_TRUE(Usable("scrollBack"));
    EXPECT_FALSE(Usable("scrollNext"));

    TapWorld(kFloor);
    EXPECT_EQ(store.GetInt("Fish"), 0);
    // Fish was second of two. Using its single unit removes it, so the position goes from "2/2" to
    // "1/1" and the choice falls back to the first entry, Drumstick.
    EXPECT_EQ(feeding().curFood, &Food("Drumstick"));
    EXPECT_EQ(feeding().curFoodList->size(), 1u);
    EXPECT_EQ(Text(feeding().inventoryAmount), "1/1");
    EXPECT_EQ(Text(feeding().foodAmount), "x2");
    EXPECT_FALSE(Usable("scrollBack"));
    EXPECT_FALSE(Usable("scrollNext"));
}

TEST_F(FeedingTest, TheLastUnitSwitchesToTheNoFoodStateAtOnce) {
    OpenFeedingWith({{"Carrot", 1}});
    EXPECT_FALSE(Active(feeding().noFoodText));
    // The finger goes down without being lifted, so the checks below show that the switch happens
    // on the press and does not wait for the release.
    services().input.FingerDown(0, ScreenOf(kFloor));
    Frames(1);
    EXPECT_TRUE(feeding().curFoodList->empty());
    EXPECT_TRUE(Active(feeding().noFoodText));
    EXPECT_TRUE(Usable("buyMoreFood"));
    EXPECT_FALSE(Active(feeding().foodPreview));
    EXPECT_FALSE(Active(feeding().foodName));
    // The message stands alone with the shop shortcut: no arrows, no empty card.
    EXPECT_FALSE(Active(feeding().scrollNext) || Active(feeding().scrollBack));
    EXPECT_FALSE(feeding().foodCard->activeInHierarchy());
    services().input.FingerUp(0, ScreenOf(kFloor));
    Frames(1);

    // Buying food brings the menu back to its food state.
    store.SetInt("Coins", 100);
    Press("buyMoreFood");
    Press("buyCarrotButton");
    EXPECT_EQ(feeding().curFood, &Food("Carrot"));
    EXPECT_TRUE(Active(feeding().foodName));
    EXPECT_TRUE(Active(feeding().scrollNext) && feeding().foodCard->activeInHierarchy());
    EXPECT_FALSE(Active(feeding().noFoodText));
}

TEST_F(FeedingTest, OnlyTheAreaFedLastCountsItsFullPetsThatHaveNotPooped) {
    store.SetFloat("Quillby_StatusPoints", 1.0f);
    store.SetFloat("Bun_StatusPoints", 1.0f);
    feeding().currentlyfeeding = true;
    feeding().curFood = &Food("Carrot");
    feeding().DropFood(ScreenOf(kFloor));
    store.SetString("CurrentArea", "Backyard");
    feeding().DropFood(ScreenOf(kFloor));
    // Both drops come before this wait, which leaves time for a delayed count. The second drop was
    // made in the backyard, so the house stays at 0 although Quillby is full too.
    Seconds(1.1f);
    EXPECT_EQ(feeding().petsFullOnHouse, 0);
    EXPECT_EQ(feeding().petsFullOnBackyard, 1);
    EXPECT_TRUE(poops().canSpawnPoopOnBackyard);

    // Not quite full, or pooped already: not counted.
    for (auto [mood, pooped] : {std::pair{0.99f, false}, std::pair{1.0f, true}}) {
        store.SetFloat("Bun_StatusPoints", mood);
        poops().alreadyPoopedChars.clear();
        if (pooped) poops().alreadyPoopedChars.push_back(CharacterDataManager::i->backyardCharList.front());
        // The first part of the test left this true, so it is lowered before each drop; otherwise
        // the old value would fail the check below.
        poops().canSpawnPoopOnBackyard = false;
        feeding().DropFood(ScreenOf(kFloor));
        Seconds(1.1f);
        EXPECT_EQ(feeding().petsFullOnBackyard, 0);
        EXPECT_FALSE(poops().canSpawnPoopOnBackyard);
    }
}

}  // namespace
}  // namespace qb::test
