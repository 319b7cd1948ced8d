// The save store layout: key forming, presence flags, the coin clamp, settings and round2.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/MemoryStore.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

TEST(SaveKeys, ComposedKeysFollowTheLayout) {
    EXPECT_EQ(SaveKeys::PetKey("Quillby", SaveKeys::kStatusPointsSuffix), "Quillby_StatusPoints");
    EXPECT_EQ(SaveKeys::PetKey("Quillby", ""), "Quillby");
    EXPECT_EQ(SaveKeys::SelectedSkinKey("Sofa"), "Sofa_Selected_Skin");
    EXPECT_EQ(SaveKeys::BoughtKey("SofaBlue"), "SofaBlue_Bought");
    EXPECT_EQ(SaveKeys::UnlockedKey("achievement_bonk"), "achievement_bonk_Unlocked");
    EXPECT_EQ(SaveKeys::PoopPositionKey(SaveKeys::kHouse, 0, SaveKeys::Axis::X), "House_Poop_0_X");
    EXPECT_EQ(SaveKeys::PoopPositionKey(SaveKeys::kBackyard, 12, SaveKeys::Axis::Y), "Backyard_Poop_12_Y");
}

TEST(PresenceFlag, OnlyExistenceCounts) {
    MemoryStore store;
    EXPECT_FALSE(HasPresenceFlag(store, "Rate_Done"));
    SetPresenceFlag(store, "Rate_Done");
    EXPECT_EQ(store.Get("Rate_Done"), StoredValue{0});
    // Whatever an older build or a bad write left there, the flag is set.
    store.SetString("DailyReward_Done", "yes");
    store.SetInt("StartingCharacter", 1);
    EXPECT_TRUE(HasPresenceFlag(store, "DailyReward_Done"));
    EXPECT_TRUE(HasPresenceFlag(store, "StartingCharacter"));
}

TEST(CoinClamp, EveryChangeStaysWithinTheRange) {
    struct Case {
        std::optional<StoredValue> stored;
        std::int32_t delta;
        std::int32_t expected;
    };
    const Case cases[] = {
        {std::nullopt, 25, 25},
        {StoredValue{99990}, 200, 99999},  // a coin video at the top
        {StoredValue{40}, -100, 0},        // a spend larger than the balance
        {StoredValue{99999}, 0, 99999},
        {StoredValue{100000}, 5, 99999},  // above the cap after an unclamped reward
        {StoredValue{-30}, 10, 0},
        {StoredValue{std::numeric_limits<std::int32_t>::max()}, std::numeric_limits<std::int32_t>::max(),
         99999},
        {StoredValue{5}, std::numeric_limits<std::int32_t>::min(), 0},
        {StoredValue{std::string("lots")}, 7, 7},  // not an int: read as no coins
        {StoredValue{12.5f}, 3, 3},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        if (c.stored) store.Set("Coins", *c.stored);
        EXPECT_EQ(AddCoins(store, c.delta), c.expected) << "delta " << c.delta;
        EXPECT_EQ(store.Get("Coins"), StoredValue{c.expected});
    }
}

TEST(CoinClamp, TheTwoUnclampedAdditionsPassTheCapButNotTheIntRange) {
    MemoryStore store;
    store.SetInt("Coins", 99999);
    EXPECT_EQ(AddPoopCleaningReward(store, 1), 100000);
    EXPECT_EQ(AddDeveloperTopUp(store, 5000), 105000);
    EXPECT_EQ(CoinBalance(store), 105000);

    store.SetInt("Coins", std::numeric_limits<std::int32_t>::max() - 1);
    EXPECT_EQ(AddDeveloperTopUp(store, 10), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(AddPoopCleaningReward(store, 10), std::numeric_limits<std::int32_t>::max());
}

TEST(StoredInt, AdditionsStopAtTheIntRange) {
    constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
    MemoryStore store;
    EXPECT_EQ(AddToStoredInt(store, "Quillby_charExp", 3), 3);
    store.SetInt("Quillby_charExp", kHighest);
    EXPECT_EQ(AddToStoredInt(store, "Quillby_charExp", 1), kHighest);
    store.SetInt("Quillby_charExp", kLowest);
    EXPECT_EQ(AddToStoredInt(store, "Quillby_charExp", -5), kLowest);
    EXPECT_EQ(AddToStoredInt(store, "Quillby_charExp", std::int64_t{kHighest} - kLowest), kHighest);
    store.SetString("Bun_charExp", "lots");
    EXPECT_EQ(AddToStoredInt(store, "Bun_charExp", 2), 2);
    EXPECT_EQ(store.GetInt("Bun_charExp"), 2);
}

TEST(Settings, OnUnlessTheyHoldSomethingOtherThanOne) {
    struct Case {
        std::optional<StoredValue> stored;
        bool on;
    };
    const Case cases[] = {
        {std::nullopt, true},
        {StoredValue{1}, true},
        {StoredValue{0}, false},
        {StoredValue{2}, false},
        {StoredValue{-1}, false},
        {StoredValue{std::string("0")}, true},  // not an int: read like an absent key
    };
    for (const Case& c : cases) {
        MemoryStore store;
        if (c.stored) store.Set("Music", *c.stored);
        EXPECT_EQ(IsSettingOn(store, "Music"), c.on);
        const bool wasOn = c.on;
        EXPECT_EQ(ToggleSetting(store, "Music"), !wasOn);
        EXPECT_EQ(store.Get("Music"), StoredValue{wasOn ? 0 : 1});
    }
    // A setting that starts off is on only once it holds 1.
    MemoryStore store;
    EXPECT_FALSE(IsSettingOn(store, "ReduceMotion", false));
    EXPECT_TRUE(ToggleSetting(store, "ReduceMotion", false));
    EXPECT_EQ(store.Get("ReduceMotion"), StoredValue{1});
    EXPECT_FALSE(ToggleSetting(store, "ReduceMotion", false));
}

TEST(Round2, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float x, expected;
    };
    // The halves are exact in binary, so x × 100 lands exactly on .5.
    const Case cases[] = {
        {0.125f, 0.12f},
        {0.375f, 0.38f},
        {0.625f, 0.62f},
        {0.875f, 0.88f},
        {-0.125f, -0.12f},
        {-0.375f, -0.38f},
        {0.333f, 0.33f},
        {0.666f, 0.67f},
        {1.0f, 1.0f},
        {0.9f, 0.9f},
        {14.25f, 14.25f},
        {0.0f, 0.0f},
        {-0.1f, -0.1f},
        {0.004f, 0.0f},
        // too large for a fraction, and too large to scale by 100
        {1.0e7f, 1.0e7f},
        {3.4028235e38f, 3.4028235e38f},
        {-3.4028235e38f, -3.4028235e38f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(round2(c.x), c.expected) << c.x;
    EXPECT_TRUE(std::isnan(round2(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(round2(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
}

TEST(Round2, StatStepsLandOnTwoDecimals) {
    // Mood falls in steps of 0.1 from 1.0; rounding keeps float drift out of the stored values.
    float mood = 1.0f;
    for (int step = 0; step < 10; ++step) mood = round2(mood - 0.1f);
    EXPECT_FLOAT_EQ(mood, 0.0f);
}

}  // namespace
}  // namespace qb
