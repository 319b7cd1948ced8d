// Each decoration restores its selected skin at start, makes one when there is none, and takes its
// first skin again after all data is deleted.
#include <gtest/gtest.h>

#include <optional>

#include "DecorationFixture.h"
#include "shell/SettingsUIManager.h"

namespace qb::test {
namespace {

using DecorationStart = DecorationFixture;

// The body launches nothing: the fixture's constructor has already built the scene and run the
// first frame, in which the decorations start.
TEST_F(DecorationStart, AFirstLaunchTakesEveryFirstSkinMarksItBoughtAndSavesIt) {
    for (const auto& [decoration, first] :
         {std::pair{"Bed", "Blue Quilt Bed"}, std::pair{"Lamp", "Mushroom Lamp"},
          std::pair{"Bench", "Wooden Bench"}}) {
        EXPECT_EQ(Deco(decoration).selectedSkin, first);
        EXPECT_EQ(Deco(decoration).curSkin, first);
        EXPECT_EQ(Drawn(decoration), first);
        // A bought skin is recorded by its key being present, and the value stored with it is 0,
        // so a test for a nonzero value would miss it.
        EXPECT_EQ(store.Get(std::string(first) + "_Bought"), StoredValue{0});
        EXPECT_EQ(store.Get(std::string(decoration) + "_Selected_Skin"), StoredValue{std::string(first)});
    }
    EXPECT_FALSE(store.HasKey("Pink Hearts Bed_Bought"));
}

TEST_F(DecorationStart, ASavedSelectionIsRestoredAndOneNamingNoSkinFallsBackToTheFirst) {
    struct Case {
        const char* what;
        std::optional<StoredValue> saved;
        const char* shown;
        bool fallsBack = true;
    };
    const Case cases[] = {
        {"the third skin", StoredValue{std::string("Mint Stripes Bed")}, "Mint Stripes Bed", false},
        {"a skin the bed no longer has", StoredValue{std::string("Bunk Bed")}, "Blue Quilt Bed"},
        {"another decoration's skin", StoredValue{std::string("Moon Lamp")}, "Blue Quilt Bed"},
        {"an empty name", StoredValue{std::string()}, "Blue Quilt Bed"},
        {"a number in place of a name", StoredValue{7}, "Blue Quilt Bed"},
    };
    for (const Case& c : cases) {
        // The launch before has left a selection and a bought mark in the store. Without this wipe
        // "Blue Quilt Bed_Bought" would still be there, and the last check of the loop could not
        // tell a restore from a fallback.
        store.DeleteAll();
        if (c.saved) store.Set("Bed_Selected_Skin", *c.saved);
        Relaunch();
        EXPECT_EQ(Deco("Bed").selectedSkin, c.shown) << c.what;
        EXPECT_EQ(Deco("Bed").curSkin, c.shown) << c.what;
        EXPECT_EQ(Drawn("Bed"), c.shown) << c.what;
        // The selection on record afterwards always names the skin that shows.
        EXPECT_EQ(store.Get("Bed_Selected_Skin"), StoredValue{std::string(c.shown)}) << c.what;
        // Only the fallback writes a bought mark. Mint Stripes Bed is restored with no mark saved
        // for it and must still have none afterwards, while Blue Quilt Bed gets one each time it
        // is fallen back to.
        EXPECT_EQ(store.HasKey(std::string(c.shown) + "_Bought"), c.fallsBack) << c.what;
    }
}

TEST_F(DecorationStart, ARestoredSelectionWritesNothing) {
    store.SetString("Bed_Selected_Skin", "Mint Stripes Bed");
    // The fixture's own launch marked the first skin, so the mark has to go before the relaunch
    // for its absence to prove anything.
    store.DeleteKey("Blue Quilt Bed_Bought");
    Relaunch();
    EXPECT_FALSE(store.HasKey("Blue Quilt Bed_Bought"));
    EXPECT_EQ(Drawn("Bed"), "Mint Stripes Bed");
}

TEST_F(DecorationStart, DeletingAllDataReinitialisesEveryDecorationOnce) {
    store.SetString("Bed_Selected_Skin", "Pink Hearts Bed");
    store.SetInt("Pink Hearts Bed_Bought", 0);
    store.SetString("Lamp_Selected_Skin", "Tulip Lamp");
    store.SetInt("Tulip Lamp_Bought", 0);
    Relaunch();
    // If the saved skin had not been restored, the bed would already show its first skin and the
    // checks after the deletion would pass without any reset.
    ASSERT_EQ(Drawn("Bed"), "Pink Hearts Bed");
    int raised = 0;
    // Subscribed after the relaunch, so the count holds only what the deletion raises.
    SettingsUIManager::OnTitleScreenMenu.Subscribe([&raised] { ++raised; });

    SettingsUIManager::i->DeleteDataConfirm();

    EXPECT_EQ(raised, 1);
    for (const auto& [decoration, first] :
         {std::pair{"Bed", "Blue Quilt Bed"}, std::pair{"Lamp", "Mushroom Lamp"},
          std::pair{"Bench", "Wooden Bench"}}) {
        EXPECT_EQ(Deco(decoration).selectedSkin, first);
        EXPECT_EQ(Drawn(decoration), first);
        EXPECT_EQ(store.Get(std::string(decoration) + "_Selected_Skin"), StoredValue{std::string(first)});
        // The mark can only be here if the decorations took their first skins after the store was
        // wiped; in the other order the wipe would have removed it.
        EXPECT_TRUE(store.HasKey(std::string(first) + "_Bought"));
    }
    EXPECT_FALSE(store.HasKey("Pink Hearts Bed_Bought"));
    EXPECT_FALSE(store.HasKey("Tulip Lamp_Bought"));
}

}  // namespace
}  // namespace qb::test
