// The pet info panel: opening on a tapped pet (and not over menus or decorating), its texts, bars and
// labels, grooming, renaming, moving between the House and the Backyard, and starting a run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../home/HomeLifeFixture.h"
#include "platform/InputField.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "run/PlayAreaManager.h"

namespace qb::test {
namespace {

// Drives the pet info panel through a running home session. The setup enters the House with two
// pets at fixed spots; the tests tap a pet in world space to open the panel, then press its
// buttons by control name. Results are checked on both sides: the texts, bars and buttons of the
// panel, and the keys in the store. A test that writes to the store itself must then call a method
// that redraws the panel, or cause an event that does, before it reads the panel again.
struct CharacterInfoPanelTest : HomeLifeFixture {
    void SetUp() override {
        // Written before the home is entered, so the key is already in the store when the pets
        // load; the first test expects the panel to show this text.
        store.SetString("Quillby_FavFoodType", "Fruit");
        EnterHome({"Quillby", "Bun"});
        // The two pets stand 2.6 units apart, so a tap aimed at one cannot be taken for the other.
        PlacePet("Quillby", {-1.2f, -2.8f});
        PlacePet("Bun", {1.4f, -2.8f});
        Frames(1);  // the bodies catch up with the pets placed by hand
    }
    // Aims 0.6 above the pet's own position, so Quillby at (-1.2, -2.8) is tapped at (-1.2, -2.2).
    // The position is read at the moment of the tap, and the pet must be in the scene, since the
    // result of Pet is used without a check.
    void TapPet(const std::string& pet) { TapWorld(Pet(pet)->transform().position() + Vec2{0.0f, 0.6f}); }
    // The assertion leaves only this helper when it fails; the calling test carries on, so its
    // later expectations may fail as well.
    void OpenFor(const std::string& pet) {
        TapPet(pet);
        ASSERT_TRUE(panel().IsOpen()) << "the panel did not open for " << pet;
    }
    static std::string Text(const UiText* text) { return text ? text->text : "<none>"; }
    // A bar shows its share by its horizontal scale: 0.3 is a bar filled to 30 percent.
    static float BarShare(const UiImage* bar) { return bar->transform().localScale().x; }
};

TEST_F(CharacterInfoPanelTest, ATappedPetFillsThePanel) {
    OpenFor("Quillby");
    EXPECT_EQ(panel().curCharData->name, "Quillby");
    EXPECT_EQ(Text(panel().charName), "Quillby");
    EXPECT_EQ(Text(panel().charLevelUI), "1");
    EXPECT_EQ(Text(panel().charExpUI), "0/50");
    EXPECT_EQ(Text(panel().charHP), "3");
    EXPECT_EQ(Text(panel().favFoodType), "Fruit");
    EXPECT_EQ(Text(panel().groomPriceText), std::to_string(panel().groomingCost));
    EXPECT_EQ(panel().charIcon->sprite, Stats("Quillby").headIcon);
    EXPECT_FALSE(flow().popupUi->shown());
    EXPECT_FLOAT_EQ(BarShare(panel().moodBar), 1.0f);
    EXPECT_EQ(Text(panel().moodStatus), "Great");
    EXPECT_EQ(Text(panel().hygieneStatus), "Clean");

    // Another pet's tap fills it for that pet.
    TapPet("Bun");
    // The panel was still open from the first pet, so this also shows that a tap on a pet gets
    // through while the panel is up.
    EXPECT_EQ(panel().curCharData->name, "Bun");
}

TEST_F(CharacterInfoPanelTest, NoPanelOverMenusOrWhileDecorating) {
    const std::function<void()> openings[] = {
        [&] { flow().Decorate(); },
        [&] { flow().FeedingMenu(); },
        [&] { flow().SettingsMenu(); },
        [&] { flow().Shop("PetShop"); },
    };
    for (const auto& open : openings) {
        // Going back to the main menu first closes whatever the previous round opened, so each
        // screen is tested on its own.
        flow().StartMainMenu();
        Frames(1);
        open();
        Frames(1);
        TapPet("Quillby");
        EXPECT_FALSE(panel().IsOpen());
    }
}

TEST_F(CharacterInfoPanelTest, TheBarsAndLabelsFollowTheStoredStats) {
    struct Case {
        float mood, hygiene;
        float moodShare;
        const char* moodLabel;
        float hygieneShare;
        const char* hygieneLabel;
    };
    // The hygiene share is the points out of 15, rounded to two decimals: 4.43 / 15 = 0.295 gives
    // 0.3, 4.42 / 15 = 0.2947 gives 0.29, and 0.07 / 15 gives 0. The first two rows sit on either
    // side of the step from "Clean" to "Mucky". The last row follows "Exhausted" and "Very Mucky",
    // so a label left over from the row before would show.
    const Case cases[] = {
        {0.4f, 4.43f, 0.4f, "Good", 0.3f, "Clean"},
        {0.35f, 4.42f, 0.35f, "Tired", 0.29f, "Mucky"},
        {0.0f, 0.07f, 0.0f, "Exhausted", 0.0f, "Very Mucky"},
        // Between the label ranges the label still belongs to this pet, never to the last one shown.
        {0.87f, 15.0f, 0.87f, "Good", 1.0f, "Clean"},
    };
    OpenFor("Quillby");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mood) + " / " + std::to_string(c.hygiene));
        // Only the stored values change here, not the pet's own fields, so the two update calls
        // must take their numbers from the store.
        store.SetFloat("Quillby_StatusPoints", c.mood);
        store.SetFloat("Quillby_HygienePoints", c.hygiene);
        panel().UpdateMoodBar();
        panel().UpdateHygieneBar();
        EXPECT_NEAR(BarShare(panel().moodBar), c.moodShare, 1e-6f);
        EXPECT_EQ(Text(panel().moodStatus), c.moodLabel);
        EXPECT_NEAR(BarShare(panel().hygieneBar), c.hygieneShare, 1e-6f);
        EXPECT_EQ(Text(panel().hygieneStatus), c.hygieneLabel);
    }
    // A meal redraws the bar of the open panel.
    store.SetFloat("Quillby_StatusPoints", 0.5f);
    // The stored and the in-memory mood are set alike, so the meal starts from 0.5 on both sides
    // and its 0.1 brings the bar to 0.6.
    Stats("Quillby").curMoodPoints = 0.5f;
    PlaceFood("Carrot", Pet("Quillby")->transform().position());
    Frames(2);
    EXPECT_NEAR(BarShare(panel().moodBar), 0.6f, 1e-6f);
}

TEST_F(CharacterInfoPanelTest, GroomingWithTheLastCoinsLeavesACleanPetAndNoCoins) {
    store.SetFloat("Quillby_HygienePoints", 0.0f);
    // Brings the overlays in line with a hygiene of 0, so that both are showing before the
    // grooming and the later checks see them go.
    Stats("Quillby").UpdateDirtSprites();
    // Exactly the price: having just enough must count as enough, and the balance must end at 0.
    store.SetInt("Coins", panel().groomingCost);
    OpenFor("Quillby");
    ASSERT_TRUE(Usable("groomCharButton"));
    EventCount grooms(CharacterInfoUIManager::OnGroom);
    Press("groomCharButton");
    EXPECT_EQ(store.GetInt("Coins"), 0);
    EXPECT_EQ(store.GetFloat("Quillby_HygienePoints"), 15.0f);
    EXPECT_EQ(Text(panel().hygieneStatus), "Clean");
    EXPECT_FLOAT_EQ(BarShare(panel().hygieneBar), 1.0f);
    // Two reasons hold at once here, a clean pet and an empty purse. The block at the end makes
    // the pet dirty again, so that only the missing coins are left to block the button.
    EXPECT_FALSE(Usable("groomCharButton"));
    EXPECT_FALSE(Stats("Quillby").dirtHead->activeSelf());
    EXPECT_FALSE(Stats("Quillby").dirtBody->activeSelf());
    EXPECT_EQ(grooms.count(), 1);

    // A dirty pet with too few coins cannot be groomed.
    store.SetFloat("Quillby_HygienePoints", 3.0f);
    // The store was changed behind the panel's back, so the panel has to be filled again before
    // its button can be judged.
    panel().ShowCharInfo();
    EXPECT_FALSE(Usable("groomCharButton"));
}

TEST_F(CharacterInfoPanelTest, RenamingChangesOnlyTheGivenNameStoredAsTyped) {
    OpenFor("Quillby");
    // Taken after the panel is open, so keys written while the pets loaded are already in it and
    // cannot be mistaken for an effect of the rename.
    auto before = store.Entries();
    auto* field = dynamic_cast<InputField*>(session->ui().FindControl("nameInput"));
    ASSERT_NE(field, nullptr);
    const std::string typed = "<i>Pip</i> \"O'B\"";  // markup and quotes, within the field's limit
    ASSERT_TRUE(field->SetTextFromScript(typed));
    EXPECT_EQ(store.GetString("Quillby_GivenName"), typed);
    EXPECT_EQ(Stats("Quillby").petName, typed);
    EXPECT_EQ(Text(panel().charName), typed);
    // With rich text off, the tags in the name appear as typed characters and do not style the
    // label.
    EXPECT_FALSE(panel().charName->richText);
    EXPECT_TRUE(field->text.empty());
    auto after = store.Entries();
    // An equal count means the rename added no key; it also keeps the index into the earlier
    // entries within range below.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t n = 0; n < after.size(); ++n) {
        EXPECT_EQ(after[n].first, before[n].first);
        if (after[n].first != "Quillby_GivenName") {
            EXPECT_EQ(after[n].second, before[n].second) << after[n].first;
        }
    }

    // An empty or blank name keeps the old one.
    for (const char* blank : {"", "   "}) {
        // The field accepts the blank text and returns true. It is the rename behind it that
        // ignores the text, which is why the store and the label are checked.
        ASSERT_TRUE(field->SetTextFromScript(blank));
        EXPECT_EQ(store.GetString("Quillby_GivenName"), typed);
        EXPECT_EQ(Text(panel().charName), typed);
    }
}

TEST_F(CharacterInfoPanelTest, APetMovesToTheBackyardWhileThereIsRoomAndBackToTheHouse) {
    CharacterDataManager& roster = *CharacterDataManager::i;
    OpenFor("Quillby");
    ASSERT_TRUE(Usable("transferToBackyard"));
    EXPECT_FALSE(Active(panel().transferToRoom));
    Press("transferToBackyard");
    // The presence of the key marks a Backyard pet; moving back removes the key and does not store
    // a false value.
    EXPECT_TRUE(store.HasKey("Quillby_IsOnBackyard"));
    EXPECT_EQ(roster.backyardCharList.size(), 1u);
    EXPECT_EQ(roster.houseCharList.size(), 1u);
    EXPECT_FALSE(panel().IsOpen());
    Frames(1);
    EXPECT_EQ(Pet("Quillby"), nullptr);

    // With the Backyard full the move shows but cannot be used.
    roster.maxBackyardCharacters = 1;
    // The limit of 1 is already reached by Quillby, and it is lowered before the panel opens so
    // that the button is set up with it.
    OpenFor("Bun");
    EXPECT_TRUE(Active(panel().transferToBackyard));
    EXPECT_FALSE(Usable("transferToBackyard"));
    // Calls the action directly, past the disabled button, to show that the method checks for room
    // by itself.
    panel().TransferToBackyard();
    EXPECT_FALSE(store.HasKey("Bun_IsOnBackyard"));

    // From the Backyard a pet can always go back.
    flow().AreaChange("Backyard");
    // The area is switched first, because the respawn picks the pets by the area that is current
    // at that moment.
    flow().RespawnChars();
    Frames(2);
    PlacePet("Quillby", {0.0f, -2.8f});
    Frames(1);
    OpenFor("Quillby");
    EXPECT_FALSE(Active(panel().transferToBackyard));
    Press("transferToRoom");
    EXPECT_FALSE(store.HasKey("Quillby_IsOnBackyard"));
    EXPECT_EQ(roster.houseCharList.size(), 2u);
    EXPECT_TRUE(roster.backyardCharList.empty());
    EXPECT_FALSE(flow().feedButton->interactable());  // the Backyard has no pet left to feed
}

TEST_F(CharacterInfoPanelTest, ThePanelStartsARunWithItsPet) {
    OpenFor("Bun");
    Press("startJumping");
    EXPECT_EQ(flow().gameState, GameState::playMode);
    ASSERT_NE(PlayAreaManager::i, nullptr);
    ASSERT_NE(PlayAreaManager::i->runner(), nullptr);
    // Bun is the second pet entered, so a run that simply took the first one would fail here.
    EXPECT_EQ(PlayAreaManager::i->runner()->GetComponent<CharacterScript>()->petId(), "Bun");
}

TEST_F(CharacterInfoPanelTest, EveryWayOfClosingThePanelBringsTheHomeOverlayBack) {
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"its close button", [&] { Press("characterInfoCloseButton"); }},
        {"the back key",
         [&] {
             services().input.BackKey();
             // The key press is only noted by the input; a frame has to pass before the game acts
             // on it.
             Frames(1);
         }},
        {"another menu", [&] { flow().Shop("PetShop"); }},
        {"the area switch", [&] { flow().AreaChange("Backyard"); }},
        {"a run and back home",
         [&] {
             flow().PlayArea();
             Frames(1);
             EXPECT_FALSE(flow().popupUi->shown()) << "the overlay stays at home";
             flow().StartMainMenu();
             flow().RespawnChars();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier closings end in a shop, in the Backyard or after a run, so every round first
        // returns to the House menu with fresh pets.
        flow().AreaChange("House");
        flow().StartMainMenu();
        flow().RespawnChars();
        Frames(1);
        PlacePet("Quillby", {-1.2f, -2.8f});
        Frames(1);
        OpenFor("Quillby");
        // Without the overlay hidden at this point, finding it shown after closing would prove
        // nothing.
        ASSERT_FALSE(flow().popupUi->shown());
        c.close();
        EXPECT_FALSE(flow().characterInfo->shown());
        EXPECT_TRUE(flow().popupUi->shown());
        flow().StartMainMenu();
        EXPECT_TRUE(flow().popupUi->shown()) << "and it stays after going home";
    }
}

TEST_F(CharacterInfoPanelTest, TheStartJumpingHintGoesWithThePetFirstTappedAtHome) {
    // This reference belongs to the first session. After the restart below the hint is a new
    // object, so it is looked up again there.
    GameObject& hint = *flow().startJumpingInstructions;
    EXPECT_TRUE(hint.activeInHierarchy());
    TapWorld({0.0f, 3.0f});  // the wall: no pet
    EXPECT_TRUE(hint.activeSelf());
    // Only the state value is changed and no run is started, so the same pets stay in place to be
    // tapped.
    flow().gameState = GameState::playMode;  // taps during a run leave it
    TapPet("Quillby");
    EXPECT_TRUE(hint.activeSelf());
    flow().gameState = GameState::roomMode;
    TapPet("Bun");
    EXPECT_FALSE(hint.activeSelf());
    Close();
    Launch();
    EXPECT_TRUE(flow().startJumpingInstructions->activeSelf()) << "nothing saves it";
}

}  // namespace
}  // namespace qb::test
