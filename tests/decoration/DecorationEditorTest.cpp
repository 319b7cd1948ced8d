// The decoration editor: stepping through skins, the buy, select and selected controls, spending
// coins, and finishing an edit, through the controls the player uses.
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "decoration/DecorationType.h"
#include "platform/Camera.h"
#include "platform/ParticleBurst.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "services/AchievementsManager.h"
#include "wallet/CoinCounter.h"

namespace qb::test {
namespace {

// Each name finds its achievement in the manager's list, and the second is also the store key
// under which its progress is saved.
constexpr const char* kHomeShopping = "achievement_home_shopping";
constexpr const char* kShopTilYouDrop = "achievement_shop_til_you_drop";

struct DecorationEditor : DecorationFixture {
    /// Which of the three controls shows for the previewed skin: "buy", "select", "selected" or "none".
    std::string Offer() const {
        const bool buy = Shown("decoBuyButton"), select = Shown("decoSelectButton"),
                   selected = Shown("decoSelectedButton");
        if (buy + select + selected != 1) return "several";
        return buy ? "buy" : select ? "select" : selected ? "selected" : "none";
    }
    // The place of the previewed skin, counted from 1, and the number of skins, such as "2/3".
    std::string Counter() const { return Text(Editor().decoCounter); }
    // Looks the achievement up anew on each call, so a check after a purchase reads the current
    // progress. The name has to be in the manager's list, because the index found goes straight
    // into it.
    const achievement& Achievement(const char* name) const {
        const AchievementsManager& manager = *AchievementsManager::i;
        return manager.achievementList[static_cast<std::size_t>(manager.findAchievementIndex(name))];
    }
};

TEST_F(DecorationEditor, OpensOnTheFirstSkinAsTheSelectedOne) {
    OpenEditor("Bed");
    EXPECT_TRUE(flow->decorate->IsDrawn());
    EXPECT_FALSE(flow->decorateSubmenu->IsDrawn());
    EXPECT_EQ(Text(Editor().decoTypeName), "Bed");
    EXPECT_EQ(Text(Editor().decoSkinName), "Blue Quilt Bed");
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_TRUE(Usable("decoScrollNext"));
    EXPECT_FALSE(Usable("decoScrollBack"));
    EXPECT_EQ(Offer(), "selected");
    // This control only tells the state: it shows for the selected skin but cannot be pressed.
    EXPECT_FALSE(Usable("decoSelectedButton"));
    EXPECT_FALSE(Visible(Editor().currentDecorationPrice));
    EXPECT_EQ(sprites.Name(Editor().decoSkinPreview->sprite), "Blue Quilt Bed");
}

TEST_F(DecorationEditor, SteppingPreviewsEachSkinInTheRoomWithAPuffAndStopsAtTheEnds) {
    OpenEditor("Bed");
    Press("decoScrollNext");
    EXPECT_EQ(Counter(), "2/3");
    EXPECT_EQ(Drawn("Bed"), "Pink Hearts Bed");
    // Previewing changes what is drawn, not what is selected; finishing the edit relies on this
    // difference to put the old look back.
    EXPECT_EQ(Deco("Bed").selectedSkin, "Blue Quilt Bed");
    EXPECT_TRUE(Editor().smokeEffect->IsAlive());
    EXPECT_EQ(Editor().smokeEffect->transform().position(), Deco("Bed").transform().position());
    Press("decoScrollNext");
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_FALSE(Usable("decoScrollNext"));
    EXPECT_TRUE(Usable("decoScrollBack"));
    // Stepping past either end stays on the last skin there.
    Editor().Navigate(+1);
    EXPECT_EQ(Drawn("Bed"), "Mint Stripes Bed");
    // From the third skin, index 2, a step of -5 would lead to -3. It is held at index 0, which
    // the counter shows as 1/3.
    Editor().Navigate(-5);
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_EQ(Drawn("Bed"), "Blue Quilt Bed");
}

TEST_F(DecorationEditor, AnUnownedSkinOffersToBuyWhenTheCoinsReach) {
    struct Case {
        std::int32_t coins;
        bool usable;
    };
    // The second bed costs 500, so 499 is one coin short and 500 is just enough. The buy control
    // shows in all three cases; only whether it can be pressed changes.
    for (const Case c : {Case{499, false}, Case{500, true}, Case{99999, true}}) {
        store.SetInt("Coins", c.coins);
        OpenEditor("Bed");
        Press("decoScrollNext");
        EXPECT_EQ(Offer(), "buy") << c.coins;
        EXPECT_EQ(Usable("decoBuyButton"), c.usable) << c.coins;
        EXPECT_TRUE(Visible(Editor().currentDecorationPrice)) << c.coins;
        EXPECT_EQ(Text(Editor().currentDecorationPrice), "500") << c.coins;
        Back();
    }
}

TEST_F(DecorationEditor, BuyingSpendsThePriceMarksTheSkinAndRedrawsTheCoins) {
    store.SetInt("Coins", 500);
    OpenEditor("Bed");
    Press("decoScrollNext");
    int purchases = 0;
    // Subscribed before the press, since raising the event reaches only the handlers it already
    // has.
    DecorationUIManager::OnPurchaseDeco.Subscribe([&purchases] { ++purchases; });

    Press("decoBuyButton");

    // The default of -1 tells a stored balance of 0 from a balance that was never written.
    EXPECT_EQ(store.GetInt("Coins", -1), 0);
    // A skin is owned because its key exists; the value stored is 0. Code that tested the value
    // instead of the key would take every bought skin for unowned.
    EXPECT_EQ(store.Get("Pink Hearts Bed_Bought"), StoredValue{0});
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Text(CoinCounter::i->counter), "0");
    EXPECT_EQ(Offer(), "select");
    EXPECT_FALSE(Visible(Editor().currentDecorationPrice));
    EXPECT_EQ(Achievement(kHomeShopping).progressAmount, 1);
    EXPECT_TRUE(Achievement(kHomeShopping).isDone);
    EXPECT_EQ(Achievement(kShopTilYouDrop).progressAmount, 1);
    // Buying is not selecting: the saved selection is still the first skin.
    EXPECT_EQ(store.GetString("Bed_Selected_Skin"), "Blue Quilt Bed");

    // A done achievement stays where it is; the other one goes on counting.
    store.SetInt("Coins", 250);
    // The third bed costs 250, so the balance ends at 0 again. Stepping on also lets the editor
    // work out its controls from the coins just put in the store.
    Press("decoScrollNext");
    Press("decoBuyButton");
    EXPECT_EQ(store.GetInt("Coins", -1), 0);
    EXPECT_EQ(Achievement(kHomeShopping).progressAmount, 1);
    EXPECT_EQ(Achievement(kShopTilYouDrop).progressAmount, 2);
    EXPECT_EQ(store.GetInt(kShopTilYouDrop), 2);
}

TEST_F(DecorationEditor, NothingIsSpentWithoutTheCoinsOrOnASkinAlreadyOwned) {
    store.SetInt("Coins", 499);
    OpenEditor("Bed");
    Press("decoScrollNext");
    // Calls the method directly, because the control cannot be pressed with 499 coins. The method
    // has to check the balance itself and not rely on the control being disabled.
    Editor().BuyDeco();
    EXPECT_EQ(store.GetInt("Coins"), 499);
    EXPECT_FALSE(store.HasKey("Pink Hearts Bed_Bought"));

    store.SetInt("Coins", 5000);
    store.SetInt("Pink Hearts Bed_Bought", 0);
    // The store was changed behind the editor's back, so its controls are brought up to date
    // before the second attempt.
    Editor().UpdateDecoUI();
    Editor().BuyDeco();
    EXPECT_EQ(store.GetInt("Coins"), 5000);
    EXPECT_EQ(Achievement(kShopTilYouDrop).progressAmount, 0);
}

TEST_F(DecorationEditor, SelectingCountsOnceTheEditIsDoneAndLastsAcrossLaunches) {
    store.SetInt("Pink Hearts Bed_Bought", 0);
    OpenEditor("Bed");
    Press("decoScrollNext");
    ASSERT_EQ(Offer(), "select");
    Press("decoSelectButton");
    EXPECT_EQ(Offer(), "selected");
    // Selecting changes the decoration in memory at once, while the store keeps the old name until
    // the edit is finished.
    EXPECT_EQ(Deco("Bed").selectedSkin, "Pink Hearts Bed");
    EXPECT_EQ(store.GetString("Bed_Selected_Skin"), "Blue Quilt Bed");
    // Until the edit is done the saved selection decides: stepping away and back offers select again.
    Press("decoScrollBack");
    Press("decoScrollNext");
    EXPECT_EQ(Offer(), "select");

    Press("decorateBackButton");
    EXPECT_EQ(store.GetString("Bed_Selected_Skin"), "Pink Hearts Bed");
    EXPECT_TRUE(flow->decorateSubmenu->IsDrawn());
    EXPECT_EQ(sprites.Name(scene->Find("editBedButtonPicture")->GetComponent<UiImage>()->sprite),
              "Pink Hearts Bed");
    // The store outlives the relaunch, so the look has to come back from the saved name alone. The
    // editor then opens on that skin, the second of three, and not on the first.
    Relaunch();
    EXPECT_EQ(Drawn("Bed"), "Pink Hearts Bed");
    OpenEditor("Bed");
    EXPECT_EQ(Counter(), "2/3");
    EXPECT_EQ(Offer(), "selected");
}

TEST_F(DecorationEditor, AnUnownedSkinCannotBeSelected) {
    OpenEditor("Bed");
    Press("decoScrollNext");
    // Bypasses the controls, which offer buy here and not select, so the refusal has to come from
    // the method.
    Editor().SelectDeco();
    EXPECT_EQ(Deco("Bed").selectedSkin, "Blue Quilt Bed");
    Press("decorateBackButton");
    EXPECT_EQ(store.GetString("Bed_Selected_Skin"), "Blue Quilt Bed");
}

TEST_F(DecorationEditor, FinishingWhilePreviewingAnUnownedSkinPutsTheSelectedOneBack) {
    // Runs once with the on-screen button and once with the back key, as both ways out must
    // restore the bed alike.
    for (const bool byBackKey : {false, true}) {
        // The Lamp gets a skin other than its first, so that resetting every decoration to its
        // first skin would be noticed.
        store.SetString("Lamp_Selected_Skin", "Tulip Lamp");
        store.SetInt("Tulip Lamp_Bought", 0);
        Relaunch();
        OpenEditor("Bed");
        Press("decoScrollNext");
        ASSERT_EQ(Drawn("Bed"), "Pink Hearts Bed");
        if (byBackKey) {
            Back();
        } else {
            Press("decorateBackButton");
        }
        EXPECT_EQ(Drawn("Bed"), "Blue Quilt Bed") << byBackKey;
        EXPECT_EQ(Deco("Bed").curSkin, "Blue Quilt Bed") << byBackKey;
        EXPECT_EQ(store.GetString("Bed_Selected_Skin"), "Blue Quilt Bed") << byBackKey;
        EXPECT_TRUE(flow->decorateSubmenu->IsDrawn()) << byBackKey;
        // The decoration not being edited keeps its look and its record.
        EXPECT_EQ(Drawn("Lamp"), "Tulip Lamp") << byBackKey;
        EXPECT_EQ(store.GetString("Lamp_Selected_Skin"), "Tulip Lamp") << byBackKey;
    }
}

// Uses the shipped catalogue, because the real positions, sizes and scales decide whether the
// sheet covers a decoration.
TEST_F(DecorationEditor, TheEditorLeavesTheDecorationItEditsInView) {
    catalogue = ContentPaths{QB_CONTENT_DIR};
    Relaunch();
    const Camera& camera = *scene->mainCamera();
    for (const char* name : {"Window", "Picture", "Rug", "Bed", "Lamp", "Plant"}) {
        SCOPED_TRACE(name);
        OpenEditor(name);
        const GameObject& decoration = Deco(name).gameObject();
        // Half the drawn size in world units: a sprite of 4 by 2 at scale 0.5 gives 1 by 0.5. The
        // x scale serves both directions, so decorations must be scaled evenly.
        const Vec2 half = sprites.WorldSize(decoration.GetComponent<SpriteRenderer>()->sprite) *
                          (decoration.transform().localScale().x * 0.5f);
        // World y grows upwards and screen y downwards, so the top left corner on screen is at
        // -half.x and +half.y.
        const Vec2 corner = camera.WorldToScreen(decoration.transform().position() + Vec2{-half.x, half.y});
        const ScreenRect drawn{
            corner, camera.WorldToScreen(decoration.transform().position() + Vec2{half.x, -half.y}) - corner};
        const GameObject& sheet = Editor().sheet->gameObject();
        ScreenRect covered = UiRect::PlacementOf(sheet).Screen();
        const ScreenRect ribbon = UiRect::PlacementOf(*sheet.FindChild("decoratePanelRibbon")).Screen();
        // Stretches the sheet up to the ribbon's top edge while its bottom stays put. With the
        // sheet at 600, 400 high, and the ribbon at 560, the height becomes 440 and the top 560.
        // The height has to be worked out first, as it needs the old top.
        covered.size.y += covered.position.y - ribbon.position.y;
        covered.position.y = ribbon.position.y;
        // Only the vertical spans are compared, and edges that just touch count as apart. A
        // decoration beside the sheet at the same height would still fail.
        const bool apart = drawn.max().y <= covered.position.y || drawn.position.y >= covered.max().y;
        EXPECT_TRUE(apart) << "the sheet spans " << covered.position.y << ".." << covered.max().y
                           << " and hides the decoration drawn at " << drawn.position.y << ".."
                           << drawn.max().y;
        Back();
        // Back leads from the editor to the list, so the list is closed too before the next
        // decoration is opened from the home.
        Press("decorateSubmenuCloseButton");
    }
}

TEST_F(DecorationEditor, TheBackyardListsAndEditsItsOwnDecorationsInItsOwnScenery) {
    // Just the price of the Log Bench, so the balance read after the purchase is 0.
    store.SetInt("Coins", 300);
    EnterHome();
    EXPECT_EQ(Deco("Bench").gameObject().parent(), flow->backyard);
    EXPECT_EQ(Deco("Bed").gameObject().parent(), flow->room);

    Press("backyardButton");
    Press("decorateButton");
    EXPECT_TRUE(Shown("editBenchButton"));
    EXPECT_FALSE(Shown("editBedButton"));
    Press("editBenchButton");
    EXPECT_EQ(Text(Editor().decoTypeName), "Bench");
    Press("decoScrollNext");
    EXPECT_EQ(Drawn("Bench"), "Log Bench");
    // The puff shows where the bench stands, though the House's room is out of view.
    EXPECT_TRUE(Editor().smokeEffect->gameObject().activeInHierarchy());
    EXPECT_EQ(Editor().smokeEffect->transform().position(), Deco("Bench").transform().position());
    Press("decoBuyButton");
    Press("decoSelectButton");
    Press("decorateBackButton");
    EXPECT_EQ(store.GetInt("Coins", -1), 0);
    EXPECT_EQ(store.GetString("Bench_Selected_Skin"), "Log Bench");
    // Editing the bench must leave the bed's saved selection alone.
    EXPECT_EQ(store.GetString("Bed_Selected_Skin"), "Blue Quilt Bed");

    Press("decorateSubmenuCloseButton");
    Press("houseButton");
    Press("decorateButton");
    EXPECT_TRUE(Shown("editBedButton"));
    EXPECT_FALSE(Shown("editBenchButton"));
    Press("editBedButton");
    Press("decoScrollNext");
    // The puff was last shown in the Backyard, so it has to move back to the House's scenery to be
    // active here.
    EXPECT_TRUE(Editor().smokeEffect->gameObject().activeInHierarchy());
}

TEST_F(DecorationEditor, EachListEntryOpensTheEditorOnItsOwnDecoration) {
    OpenEditor("Lamp");
    EXPECT_EQ(DecorationType::i->decorationTypeName, "Lamp");
    // Compares addresses, so the editor must hold the scene's own Lamp and not merely one with the
    // same name.
    EXPECT_EQ(Editor().curDecorationToEdit, &Deco("Lamp").gameObject());
    EXPECT_EQ(Text(Editor().decoSkinName), "Mushroom Lamp");
    Press("decorateBackButton");
    // Goes from one decoration to the next through the list without closing it, so nothing of the
    // Lamp may linger in the editor.
    Press("editBedButton");
    EXPECT_EQ(Text(Editor().decoTypeName), "Bed");
}

}  // namespace
}  // namespace qb::test
