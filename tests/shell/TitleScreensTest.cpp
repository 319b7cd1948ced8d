// The screens that open the game: the title waits for a tap, the agreement holds taps back until it
// is accepted once, and the starting-pet choice comes on the first play only.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/UiImage.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"
#include "shell/TitleScreenScript.h"

namespace qb::test {
namespace {

// Drives the opening screens with taps and button presses and checks, after each step, which
// screens are drawn, the game state and the flags in the store. The fixture supplies the store,
// the flow, the scene and the input helpers, and the helper added here tells whether the agreement
// is drawn. What the player has got through is kept as presence flags in the store, so a test
// either presses its way to a state or writes the flags and relaunches.
struct TitleScreensTest : GameFixture {
    bool AgreementShown() const { return Drawn(flow->agreement->GetComponent<Canvas>()); }
};

TEST_F(TitleScreensTest, TheTitleStartsWithTheGameInterfaceAndTheRunWorldOff) {
    EXPECT_EQ(TitleScreenScript::i->gameObject().name(), "titleScreen");
    EXPECT_TRUE(Drawn(flow->titleScreen->GetComponent<Canvas>()));
    EXPECT_TRUE(TitleScreenScript::i->gameLogo->gameObject().activeInHierarchy());
    EXPECT_FALSE(flow->gameUI->activeSelf());
    EXPECT_FALSE(flow->backyard->activeSelf() || flow->playArea->activeSelf() ||
                 flow->playAreaBG->activeSelf() || flow->movingShadowHazard->activeSelf());
    EXPECT_FALSE(Drawn(flow->startingCharacterSelection));
}

TEST_F(TitleScreensTest, TapsWaitForTheAgreementThenTheFirstOneOffersTheStartingPets) {
    ASSERT_TRUE(AgreementShown());
    Tap(kTitleTapPoint);
    EXPECT_TRUE(AgreementShown());
    EXPECT_TRUE(flow->titleScreen->activeSelf());
    EXPECT_FALSE(Drawn(flow->startingCharacterSelection));

    Press("agreeButton");
    EXPECT_TRUE(HasPresenceFlag(store, SaveKeys::kDoneWithAgreement));
    EXPECT_FALSE(flow->agreement->activeSelf());
    Tap(kTitleTapPoint);
    EXPECT_TRUE(Drawn(flow->startingCharacterSelection));
    EXPECT_FALSE(flow->titleScreen->activeSelf());
    // Opening the pet choice does not leave the title state: roomMode comes only once a pet is
    // picked below.
    EXPECT_EQ(flow->gameState, GameState::titlescreenMode);

    Press("chooseKitty");
    EXPECT_EQ(flow->gameState, GameState::roomMode);
    EXPECT_TRUE(flow->gameUI->activeSelf());
    EXPECT_TRUE(Drawn(flow->mainMenu));
    EXPECT_FALSE(Drawn(flow->startingCharacterSelection));
    EXPECT_TRUE(HasPresenceFlag(store, "Kitty") && HasPresenceFlag(store, "Kitty_Active"));
}

TEST_F(TitleScreensTest, OnceAPetWasChosenTheTapGoesStraightHome) {
    // The flags are written before Relaunch() so that the new start finds them: agreement
    // accepted, choice made, and Bun both owned and active.
    SetPresenceFlag(store, SaveKeys::kDoneWithAgreement);
    SetPresenceFlag(store, SaveKeys::kStartingCharacter);
    SetPresenceFlag(store, "Bun");
    SetPresenceFlag(store, "Bun_Active");
    Relaunch();
    EXPECT_FALSE(flow->agreement->activeSelf());
    Tap(kTitleTapPoint);
    EXPECT_EQ(flow->gameState, GameState::roomMode);
    EXPECT_TRUE(flow->gameUI->activeSelf());
    EXPECT_FALSE(Drawn(flow->startingCharacterSelection));
    Frames(1);
    // Fatal on purpose: front() on an empty list would be undefined.
    ASSERT_EQ(scene->FindAllWithTag("Characters").size(), 1u);
    EXPECT_EQ(scene->FindAllWithTag("Characters").front()->name(), "Bun");
}

TEST_F(TitleScreensTest, DeletingAllDataBringsTheAgreementAndTheChoiceBack) {
    EnterHome();
    Press("settingsButton");
    Press("deleteDataButton");
    Press("deleteDataYesButton");
    EXPECT_TRUE(AgreementShown());
    // This tap must do nothing because the agreement is back. After agreeing, the same tap opens
    // the choice instead of going home, so the starting-pet flag is gone too.
    Tap(kTitleTapPoint);
    EXPECT_FALSE(Drawn(flow->startingCharacterSelection));
    Press("agreeButton");
    Tap(kTitleTapPoint);
    EXPECT_TRUE(Drawn(flow->startingCharacterSelection));
}

}  // namespace
}  // namespace qb::test
