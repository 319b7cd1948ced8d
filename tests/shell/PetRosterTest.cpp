// The pet roster and the pet shop on the game's own scene: rebuilding the lists from the saved keys,
// where the pets are placed, the purchase rules, the random purchase, and the run's spawner.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "pets/CharacterDataManager.h"
#include "pets/CharacterScript.h"
#include "pets/CharacterSpawner.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb::test {
namespace {

using Roster = CharacterDataManager;

// The helpers work at two levels. Own writes keys to the store and leaves the running game alone,
// so it has to come before the launch that rebuilds the lists; Buy and Press drive the running
// game through its controls, and the tests then compare lists, objects and keys.
struct PetRosterTest : GameFixture {
    // Reads the current instance on each call, so a test that relaunches does not go on with a
    // reference taken before.
    Roster& roster() { return *Roster::i; }

    // Turns the pointers into names, so that a comparison covers content and order and a failure
    // prints readable text.
    static std::vector<std::string> Names(const std::vector<const CharacterData*>& list) {
        std::vector<std::string> names;
        for (const CharacterData* pet : list) names.push_back(pet->name);
        return names;
    }
    /// The names of the pet objects at home, once the frame's removals are done.
    std::vector<std::string> PetsAtHome() {
        Frames(1);
        std::vector<std::string> names;
        // The search goes by tag. The large preview of a received pet is tagged CharacterPreview,
        // so it is not counted as a pet at home.
        for (GameObject* pet : scene->FindAllWithTag("Characters")) names.push_back(pet->name());
        return names;
    }
    // The key that is just the pet's name marks it owned, and a second key with the active suffix
    // marks it active. With active set to false the pet is owned but gets no place in the House or
    // the Backyard.
    void Own(std::initializer_list<const char*> pets, bool active = true) {
        for (const char* pet : pets) {
            SetPresenceFlag(store, pet);
            if (active) SetPresenceFlag(store, SaveKeys::PetKey(pet, SaveKeys::kActiveSuffix));
        }
    }
    /// Relaunches on the store as it stands and enters the home past the title.
    void LaunchIntoHome() {
        // With both flags present EnterHome passes the agreement and the starting choice, so the
        // roster holds just what the test stored. Without the second one Quillby would be chosen
        // and join the lists.
        SetPresenceFlag(store, SaveKeys::kDoneWithAgreement);
        SetPresenceFlag(store, SaveKeys::kStartingCharacter);
        Relaunch();
        EnterHome();
    }
    /// Buys the pet from its row in the pet shop tab, then comes back to the tab.
    void Buy(const std::string& pet) {
        // The caller has to provide enough coins first, since the confirm button is unusable
        // otherwise. The last press leaves the received pet screen, which brings the tab back for
        // the next check.
        flow->Shop("PetShop");
        Press("buy" + pet);
        Press("confirmBuyButton");
        Press("petReceivedOkButton");
    }
    bool Usable(const std::string& control) {
        // The lookup can return null, and a control that is not found counts as unusable.
        const UiControl* found = ui.FindControl(control);
        return found && found->IsUsable();
    }
};

TEST_F(PetRosterTest, TheListsAreRebuiltFromTheSavedKeysInShopOrder) {
    Own({"Kitty"}, false);  // owned, not active
    // Bun is stored before Quillby and Kitty before both, yet the lists below start with Quillby:
    // the order comes from the shop's rows, not from the order of writing.
    Own({"Bun", "Quillby"});
    SetPresenceFlag(store, "Bun_IsOnBackyard");
    SetPresenceFlag(store, "Pip_Active");  // active without being owned: placed all the same
    LaunchIntoHome();
    // Kitty shows up here and in none of the placed lists, because it has no active key. Pip is
    // the reverse case: placed, but not owned.
    EXPECT_EQ(Names(roster().ownedCharactersList), (std::vector<std::string>{"Quillby", "Bun", "Kitty"}));
    EXPECT_EQ(Names(roster().activeCharList), (std::vector<std::string>{"Quillby", "Bun", "Pip"}));
    EXPECT_EQ(Names(roster().houseCharList), (std::vector<std::string>{"Quillby", "Pip"}));
    EXPECT_EQ(Names(roster().backyardCharList), (std::vector<std::string>{"Bun"}));
    EXPECT_EQ(roster().PetCountIn("House"), 2);
    EXPECT_EQ(roster().PetCountIn("Backyard"), 1);

    // Respawning adds nothing twice, and only the House's pets stay in the House.
    flow->RespawnChars();
    // The second call is there to reveal a respawn that appends to the lists instead of rebuilding
    // them.
    flow->RespawnChars();
    EXPECT_EQ(Names(roster().activeCharList), (std::vector<std::string>{"Quillby", "Bun", "Pip"}));
    EXPECT_EQ(Names(roster().houseCharList), (std::vector<std::string>{"Quillby", "Pip"}));
    // The lists cover both areas at once, but objects exist only for the area on screen. Bun
    // therefore appears only after the move to the Backyard.
    EXPECT_EQ(PetsAtHome(), (std::vector<std::string>{"Quillby", "Pip"}));
    Press("backyardButton");
    EXPECT_EQ(PetsAtHome(), std::vector<std::string>{"Bun"});
}

TEST_F(PetRosterTest, PetsAtTheTitleRemoveThemselves) {
    Own({"Quillby"});
    SetPresenceFlag(store, SaveKeys::kDoneWithAgreement);
    // There is no EnterHome after this launch, so the game stays at the title. The pet's object
    // goes away while its entry in the House list stays, ready for when the home opens.
    Relaunch();
    EXPECT_TRUE(PetsAtHome().empty());
    EXPECT_EQ(Names(roster().houseCharList), std::vector<std::string>{"Quillby"});
}

TEST_F(PetRosterTest, ChoosingTheStartingPetGivesItAndOpensTheHouse) {
    // Nothing is stored beforehand, so this takes the path through the starting choice, and the
    // keys checked below were written by the game itself.
    EnterHome();  // chooses Quillby
    EXPECT_EQ(flow->gameState, GameState::roomMode);
    EXPECT_TRUE(HasPresenceFlag(store, "Quillby"));
    EXPECT_TRUE(HasPresenceFlag(store, "Quillby_Active"));
    EXPECT_TRUE(HasPresenceFlag(store, SaveKeys::kStartingCharacter));
    EXPECT_EQ(Names(roster().ownedCharactersList), std::vector<std::string>{"Quillby"});
    EXPECT_EQ(Names(roster().houseCharList), std::vector<std::string>{"Quillby"});
    EXPECT_EQ(PetsAtHome(), std::vector<std::string>{"Quillby"});
    EXPECT_FALSE(Drawn(flow->startingCharacterSelection));
}

TEST_F(PetRosterTest, AfterDeletingAllDataOnlyTheNewStartingPetIsListed) {
    Own({"Bun", "Kitty"});
    // Puts one pet in each area, so that both placed lists have something to lose when the data is
    // deleted.
    SetPresenceFlag(store, "Kitty_IsOnBackyard");
    LaunchIntoHome();
    Press("settingsButton");
    Press("deleteDataButton");
    Press("deleteDataYesButton");
    // The lists must be empty at once, in the running game: no relaunch happens between the
    // deletion and this check.
    EXPECT_TRUE(roster().ownedCharactersList.empty() && roster().activeCharList.empty());
    EXPECT_TRUE(Drawn(flow->agreement->GetComponent<Canvas>()));

    EnterHome();  // the agreement again, then the starting choice
    EXPECT_EQ(Names(roster().ownedCharactersList), std::vector<std::string>{"Quillby"});
    EXPECT_EQ(Names(roster().houseCharList), std::vector<std::string>{"Quillby"});
    EXPECT_TRUE(roster().backyardCharList.empty());
    EXPECT_EQ(store.GetInt("achievement_good_decision"), 1);
}

TEST_F(PetRosterTest, APetCostsExactlyItsPriceAndItsRowIsThenUnusable) {
    LaunchIntoHome();
    store.SetInt(SaveKeys::kCoins, 5000);
    std::int32_t coins = 5000;
    // A map iterates in name order, so the purchases run Bun, Mochi, Pip, Quillby and the balance
    // goes 5000, 4800, 2300, 1500, 1300. The 5000 coins cover the total of 3700, so no purchase is
    // blocked by the balance.
    const std::map<std::string, std::int32_t> prices{
        {"Quillby", 200}, {"Bun", 200}, {"Pip", 800}, {"Mochi", 2500}};
    for (const auto& [pet, price] : prices) {
        flow->Shop("PetShop");
        ASSERT_TRUE(Usable("buy" + pet)) << pet;
        Buy(pet);
        coins -= price;
        EXPECT_EQ(CoinBalance(store), coins) << pet;
        EXPECT_TRUE(HasPresenceFlag(store, pet)) << pet;
        EXPECT_FALSE(Usable("buy" + pet)) << pet;
        EXPECT_EQ(ui.FindControl("buy" + pet)->LabelText(), "Owned");
    }
    EXPECT_EQ(store.GetInt("achievement_the_more_the_merrier"), 4);

    // The pending purchase of a pet already owned does nothing.
    roster().curCharSelected = roster().FindRow("Bun");
    // The pending purchase is set by hand because the row's button is already unusable. Clearing
    // the random flag makes it a purchase of this very row.
    roster().curCharIsRandom = false;
    roster().AddNewCharacter();
    EXPECT_EQ(CoinBalance(store), coins);
    // Counts the pointer to Bun's data in the owned list: a repeated purchase must neither charge
    // again nor add a second entry.
    EXPECT_EQ(std::count(roster().ownedCharactersList.begin(), roster().ownedCharactersList.end(),
                         roster().FindRow("Bun")->characterData.get()),
              1);
}

TEST_F(PetRosterTest, WithoutEnoughCoinsTheConfirmationCannotBuy) {
    LaunchIntoHome();
    // One coin short of Foxy's price of 1500. The row still opens the confirmation, and only the
    // confirm button is held back.
    store.SetInt(SaveKeys::kCoins, 1499);
    flow->Shop("PetShop");
    Press("buyFoxy");
    EXPECT_TRUE(Drawn(flow->charConfirmation));
    EXPECT_FALSE(Usable("confirmBuyButton"));
    EXPECT_EQ(roster().charPriceText->text, "1500");
    EXPECT_EQ(roster().confirmationText->text, "Buy this one?");
    Press("cancelBuyButton");
    EXPECT_FALSE(Drawn(flow->charConfirmation));

    // Exactly the price is enough. The row is pressed again so that the confirmation opens anew
    // with the new balance.
    store.SetInt(SaveKeys::kCoins, 1500);
    Press("buyFoxy");
    EXPECT_TRUE(Usable("confirmBuyButton"));
}

TEST_F(PetRosterTest, ARandomPetCostsTheRandomPriceWhicheverPetItIs) {
    Own({"Quillby", "Bun"});
    LaunchIntoHome();
    for (int purchase = 0; purchase < 3; ++purchase) {
        // The balance is reset in each round, so every purchase must leave 1000 - 800 = 200,
        // whichever pet was drawn.
        store.SetInt(SaveKeys::kCoins, 1000);
        flow->Shop("PetShop");
        Press("randomBuyButton");
        EXPECT_EQ(roster().charPriceText->text, "800");
        EXPECT_EQ(roster().confirmationText->text, "Buy a random one?");
        // The confirmation shows the shared random picture, so the player does not learn the pet
        // before paying.
        EXPECT_EQ(roster().charPreview->sprite, roster().randomCharPreview);
        Press("confirmBuyButton");
        EXPECT_EQ(CoinBalance(store), 200);
    }
    // Two owned pets plus three purchases make five. The rounds start with four, three and two
    // pets left, so the last one is just within the limit of two for a random purchase.
    EXPECT_EQ(roster().ownedCharactersList.size(), 5u);
}

TEST_F(PetRosterTest, TheRandomPurchaseNeedsTwoPetsLeftButTheLastCanBeBoughtFromItsRow) {
    // Leaves two pets unowned, Foxy and Mochi, the smallest number for which the random button
    // works.
    Own({"Quillby", "Bun", "Kitty", "Pip"});
    LaunchIntoHome();
    store.SetInt(SaveKeys::kCoins, 5000);
    flow->Shop("PetShop");
    EXPECT_TRUE(Usable("randomBuyButton"));
    Buy("Foxy");
    EXPECT_FALSE(Usable("randomBuyButton"));
    EXPECT_TRUE(Usable("buyMochi"));
    Buy("Mochi");
    EXPECT_FALSE(Usable("randomBuyButton"));
    // With nothing left to draw the result is null, so a caller must check it before reading the
    // row.
    EXPECT_EQ(roster().GetRandomChar(), nullptr);
}

TEST_F(PetRosterTest, TheRandomDrawIsUniformOverThePetsNotOwned) {
    Own({"Quillby", "Bun", "Kitty"});
    LaunchIntoHome();
    std::map<std::string, int> drawn;
    // Three pets are left, so each is expected 3000 / 3 = 1000 times, with 3000 / 20 = 150 allowed
    // either way. The standard deviation is about 26, so a fair draw practically never leaves that
    // band.
    constexpr int kDraws = 3000;
    for (int draw = 0; draw < kDraws; ++draw) {
        // Drawing buys nothing, so the pool stays the same for all the draws.
        const Character* row = roster().GetRandomChar();
        ASSERT_NE(row, nullptr);
        ASSERT_FALSE(roster().IsOwned(*row->characterData)) << row->characterData->name;
        ++drawn[row->characterData->name];
    }
    EXPECT_TRUE(roster().curCharIsRandom);
    // A pet that is never drawn has no entry in the map and would escape the loop below, so the
    // number of entries is checked first.
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [pet, count] : drawn) EXPECT_NEAR(count, kDraws / 3, kDraws / 20) << pet;
}

TEST_F(PetRosterTest, APetBoughtInTheBackyardJoinsTheHouseAndAppearsThere) {
    LaunchIntoHome();
    store.SetInt(SaveKeys::kCoins, 5000);
    Press("backyardButton");
    // The purchase writes no backyard key, so the pet belongs to the House even though the player
    // stands in the Backyard. That is why no pet is seen until the area changes.
    Buy("Kitty");
    EXPECT_TRUE(HasPresenceFlag(store, "Kitty_Active"));
    EXPECT_EQ(Names(roster().houseCharList), std::vector<std::string>{"Kitty"});
    EXPECT_TRUE(PetsAtHome().empty());
    Press("shopCloseButton");
    Press("houseButton");
    EXPECT_EQ(PetsAtHome(), std::vector<std::string>{"Kitty"});
}

TEST_F(PetRosterTest, TheReceivedPetScreenShowsALargeWalkingPreviewThatTheShopTabRemoves) {
    LaunchIntoHome();
    store.SetInt(SaveKeys::kCoins, 5000);
    flow->Shop("PetShop");
    // The steps are pressed one by one because Buy would also press the OK button and leave the
    // screen under test.
    Press("buyBun");
    Press("confirmBuyButton");
    EXPECT_TRUE(Drawn(flow->petReceived));
    // The roster keeps a handle rather than a pointer. Resolving it gives null once the object is
    // gone, which the end of this test relies on.
    GameObject* preview = scene->Resolve(roster().newCharPreview);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->tag(), "CharacterPreview");
    EXPECT_EQ(preview->transform().localScale(), (Vec2{3.0f, 3.0f}));
    EXPECT_TRUE(preview->GetComponentInChildren<Animator>()->GetBool("isWalking"));
    // The preview is a pet object with its script and colliders switched off, so it shows the walk
    // without acting as a pet.
    EXPECT_FALSE(preview->GetComponent<CharacterScript>()->enabled());
    for (const Collider* collider : preview->GetComponentsInChildren<Collider>(true))
        EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(PetsAtHome(), std::vector<std::string>{"Bun"});

    Press("petReceivedOkButton");
    // Removal takes effect at the end of a frame, so one must pass before the handle resolves to
    // null.
    Frames(1);
    EXPECT_EQ(scene->Resolve(roster().newCharPreview), nullptr);
    EXPECT_TRUE(Drawn(flow->characterShop));
}

TEST_F(PetRosterTest, TheBackyardCounterShowsInTheBackyardOnly) {
    Own({"Bun", "Kitty"});
    SetPresenceFlag(store, "Kitty_IsOnBackyard");
    LaunchIntoHome();
    GameObject& badge = *roster().backyardCounterBadge;
    EXPECT_FALSE(badge.activeSelf());
    Press("backyardButton");
    EXPECT_TRUE(badge.activeSelf());
    // Only Kitty has the backyard key, so the count is one out of four places; Bun is in the
    // House.
    EXPECT_EQ(roster().maxBackyardCharCounter->text, "1/4");
    Press("houseButton");
    EXPECT_FALSE(badge.activeSelf());
}

TEST_F(PetRosterTest, AfterDeletingAllDataFromTheBackyardTheHouseShowsNoBackyardCounter) {
    Own({"Bun", "Kitty"});
    SetPresenceFlag(store, "Kitty_IsOnBackyard");
    LaunchIntoHome();
    // The deletion has to start from the Backyard, where the badge is showing, or there would be
    // nothing left over to hide.
    Press("backyardButton");
    Press("settingsButton");
    Press("deleteDataButton");
    Press("deleteDataYesButton");
    EnterHome();
    // Makes sure the new game really starts in the House; a badge hidden for some other reason
    // would prove little.
    ASSERT_EQ(store.GetString(SaveKeys::kCurrentArea), "House");
    EXPECT_FALSE(roster().backyardCounterBadge->activeSelf());
}

TEST_F(PetRosterTest, TheSpawnerPlacesTheFirstActivePetAndLowersItsMoodOnce) {
    EnterHome();
    GameObject& holder = scene->CreateObject("CharacterSpawner");
    // The holder is inactive while the component is added, so the spawn point is in place before
    // activation, which is when the spawner does its work.
    holder.SetActive(false);
    CharacterSpawner& spawner = holder.AddComponent<CharacterSpawner>();
    spawner.spawnPoint = {1.0f, 2.0f};
    holder.SetActive(true);
    GameObject* leader = spawner.leader();
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->name(), "Quillby");
    EXPECT_EQ(leader->transform().position(), (Vec2{1.0f, 2.0f}));
    // A new pet's mood of 1.0 falls by one step of 0.1. A second lowering would give 0.8.
    EXPECT_EQ(store.GetFloat("Quillby_StatusPoints"), 0.9f);

    // With no active pet it places nothing.
    roster().ClearCharacterData();
    // Switching the holder off and on triggers the spawner again, now with an empty roster. The
    // earlier leader and the mood of 0.9 must both remain.
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_EQ(spawner.leader(), leader);
    EXPECT_EQ(store.GetFloat("Quillby_StatusPoints"), 0.9f);
}

}  // namespace
}  // namespace qb::test
