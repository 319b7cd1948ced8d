// Game services in the game: the one automatic sign-in on the first launch, signing in and out from
// the menu, the buttons that open the service's screens or the menu, the leaderboard button during
// runs, and what was reached while signed out reaching the account after a sign-in.
#include <gtest/gtest.h>

#include <map>

#include "ServicesFixture.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "run/ScoreManager.h"
#include "services/AchievementsForGooglePlay.h"
#include "services/AchievementsManager.h"
#include "services/GooglePlayInOut.h"
#include "services/GooglePlayServicesManager.h"

namespace qb::test {
namespace {

// The fixture's standins outlive each GameSession, so account() stays valid across a Relaunch().
// Menu() goes through GooglePlayInOut::Instance on each call instead of keeping a pointer, because
// a relaunch builds the game's objects anew.
struct GameServicesFlow : ServicesFixture {
    StandinGameServices& account() { return standins.gameServices; }
    Canvas* Menu() { return GooglePlayInOut::Instance->signInOutMenu; }
    /// The stand-in's answers take a moment.
    void WaitForTheService() { Seconds(StandinGameServices::kSignInSeconds + 0.2f); }
};

// The base fixture sets the agreement and pet flags but not kInitialSignInDone, so to the sign-in
// code this store looks like a first launch.
TEST_F(GameServicesFlow, TheFirstLaunchSignsInOnceAndLaterLaunchesDoNot) {
    Launch();
    WaitForTheService();
    EXPECT_EQ(account().signInAttempts(), 1);
    EXPECT_TRUE(account().IsSignedIn());
    EXPECT_TRUE(HasPresenceFlag(store, SaveKeys::kInitialSignInDone));
    EXPECT_TRUE(Logged("Connected"));

    Relaunch();
    WaitForTheService();
    // Launch() calls standins.NewLaunch(), so the count covers the current launch alone: 1 before,
    // 0 now. The store is kept, and with it the flag that holds back a second automatic sign-in.
    EXPECT_EQ(account().signInAttempts(), 0);
    EXPECT_FALSE(account().IsSignedIn());
}

TEST_F(GameServicesFlow, TheSignInBannerCoversNeitherTheAgreementNorTheTopRow) {
    Launch();
    ASSERT_NE(account().banner(), nullptr) << "the first launch signs in under its banner";
    const auto rectOf = [&](const char* name) {
        GameObject* object = scene().Find(name, true);
        EXPECT_NE(object, nullptr) << name;
        // A missing object is reported by the EXPECT above and gives an empty rectangle, so the
        // loop can go on to the other names. An ASSERT would not compile here, because the lambda
        // returns a value.
        return object ? UiRect::PlacementOf(*object).Screen() : ScreenRect{};
    };
    const ScreenRect banner = rectOf("standinBannerPill");
    for (const char* covered : {"agreementPanel", "agreementPanelRibbon", "agreeButton", "coinPill",
                                "settingsButton", "dailyRewardButton", "achievementsButton", "shopMenuPanelRibbon"}) {
        const ScreenRect r = rectOf(covered);
        // Two rectangles overlap when their ranges cross on both axes. The comparisons are strict,
        // so a control that starts exactly where the banner ends counts as uncovered.
        const bool overlaps = r.position.x < banner.max().x && banner.position.x < r.max().x &&
                              r.position.y < banner.max().y && banner.position.y < r.max().y;
        EXPECT_FALSE(overlaps) << "the banner covers " << covered;
    }
}

TEST_F(GameServicesFlow, AFailedFirstSignInIsNotTriedAgainByItself) {
    // Set before Launch(), because the launch asks for the sign-in by itself.
    account().SetNextSignIn(false);
    Launch();
    WaitForTheService();
    EXPECT_FALSE(account().IsSignedIn());
    EXPECT_TRUE(Logged("Not Connected"));
    Relaunch();
    WaitForTheService();
    // Zero attempts, although the player is still signed out: the one automatic try is used up by
    // being made, not by succeeding.
    EXPECT_EQ(account().signInAttempts(), 0);
}

TEST_F(GameServicesFlow, SigningOutStaysUntilTheNextSignInFromTheMenuWhateverItsAnswer) {
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds ? "the sign-in succeeds" : "the sign-in fails");
        // The pass needs a launch that signs in by itself. The first pass leaves this flag in the
        // store, so without the delete the second would reach the menu signed out and find no
        // usable sign-out button.
        store.DeleteKey(SaveKeys::kInitialSignInDone);
        LaunchIntoHome();
        Press("gameServicesButton");
        EXPECT_FALSE(Drawn(flow().mainMenu));
        EXPECT_TRUE(Drawn(Menu()));
        // The menu offers just the button that fits the state: signed in, it is signing out; after
        // the sign-out below, the other way round.
        EXPECT_FALSE(Usable("signInButton"));
        Press("signOutButton");
        EXPECT_FALSE(account().IsSignedIn());
        EXPECT_TRUE(HasPresenceFlag(store, SaveKeys::kPlayerSignedOut));
        EXPECT_TRUE(Drawn(flow().mainMenu)) << "back in the home";

        store.DeleteKey(SaveKeys::kInitialSignInDone);  // even as if this were the first launch
        RelaunchIntoHome();
        // With the first-launch flag deleted, kPlayerSignedOut is all that holds the automatic
        // sign-in back.
        EXPECT_EQ(account().signInAttempts(), 0);

        account().SetNextSignIn(succeeds);
        Press("gameServicesButton");
        EXPECT_FALSE(Usable("signOutButton"));
        Press("signInButton");
        EXPECT_FALSE(Drawn(Menu()));
        WaitForTheService();
        EXPECT_EQ(account().IsSignedIn(), succeeds);
        // Checked in both passes: asking to sign in clears the player's sign-out, and a failed
        // answer does not bring it back.
        EXPECT_FALSE(store.HasKey(SaveKeys::kPlayerSignedOut));
        // The old session must be gone before the next pass launches. Launch() builds the new
        // GameSession before the assignment would destroy the old one, so two games would exist at
        // once.
        Close();
    }
}

TEST_F(GameServicesFlow, TheScreensOpenWhenSignedInAndTheMenuWhenNot) {
    // Marks the automatic sign-in as done, so the home is reached signed out.
    SetPresenceFlag(store, SaveKeys::kInitialSignInDone);
    LaunchIntoHome();
    for (const char* button : {"achievementsButton", "leaderboardButton"}) {
        SCOPED_TRACE(button);
        Press(button);
        EXPECT_TRUE(Drawn(Menu()));
        EXPECT_EQ(account().screen(), StandinGameServices::Screen::None);
        // Back to the home, so that the second button starts from the same state as the first.
        flow().StartMainMenu();
        EXPECT_FALSE(Drawn(Menu()));
    }
    Press("gameServicesButton");
    Press("signInButton");
    WaitForTheService();
    Press("achievementsButton");
    EXPECT_EQ(account().screen(), StandinGameServices::Screen::Achievements);
    Press("standinServicesCloseButton");
    Press("leaderboardButton");
    EXPECT_EQ(account().screen(), StandinGameServices::Screen::Leaderboard);
    EXPECT_FALSE(Drawn(Menu()));
    // The back key belongs to the service's screen in front of the game.
    Back();
    // One press closes the service's screen and goes no further. Were it passed on to the game as
    // well, the exit menu would be drawn over the home.
    EXPECT_EQ(account().screen(), StandinGameServices::Screen::None);
    EXPECT_FALSE(Drawn(flow().ExitGameMenu));
    EXPECT_TRUE(Drawn(flow().mainMenu));
}

TEST_F(GameServicesFlow, TheScreensSayWhatEachAchievementAsksWithProgressAndThePlayersPlaceAndBest) {
    LaunchIntoHome();  // the first launch signs in by itself
    WaitForTheService();
    ASSERT_TRUE(account().IsSignedIn());
    AchievementsManager::Advance("achievement_jump_master", 12);
    AchievementsManager::Advance("achievement_lets_go");
    store.SetInt(SaveKeys::kHighScore, 321);
    AchievementsForGooglePlay::Instance->UpdateLeaderBoard("leaderboard_tower_high_score", 321);
    WaitForTheService();

    const auto rowsShown = [&] {
        std::map<std::string, std::string> rows;
        // Rows are numbered from 0 without gaps, and the first name not found ends the walk. The
        // map is keyed by title, so two achievements with the same title would fall into one entry
        // and fail the size check below.
        for (int row = 0; GameObject* box = scene().Find("standinServicesRow" + std::to_string(row)); ++row) {
            rows[box->FindChild(box->name() + "Text")->GetComponent<UiText>()->text] =
                box->FindChild(box->name() + "Detail")->GetComponent<UiText>()->text;
        }
        return rows;
    };
    Press("achievementsButton");
    Frames(1);
    std::map<std::string, std::string> rows = rowsShown();
    // Checked before the lookups by title, because operator[] adds an empty entry for a title that
    // is absent.
    EXPECT_EQ(rows.size(), AchievementsManager::i->achievementList.size()) << "the locked ones too";
    // The two escaped bytes are the middle dot in UTF-8. The 12 comes from the Advance call above.
    EXPECT_EQ(rows["Jump Master"], "Jump 500 times  \xC2\xB7  12 of 500");
    EXPECT_EQ(rows["Let's Go"], "Start a run  \xC2\xB7  Unlocked");
    EXPECT_EQ(rows["Bonk!"], "Knock out 25 enemies  \xC2\xB7  0 of 25");
    for (const auto& [title, detail] : rows) EXPECT_EQ(title.find("achievement"), std::string::npos) << title;

    Press("standinServicesCloseButton");
    Press("leaderboardButton");
    Frames(1);
    rows = rowsShown();
    // An ASSERT, because begin() of an empty map must not be dereferenced.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.begin()->second, "Your place: 1st  \xC2\xB7  Your best: 321");
}

TEST_F(GameServicesFlow, DuringARunTheLeaderboardButtonNeedsASignIn) {
    SetPresenceFlag(store, SaveKeys::kInitialSignInDone);
    LaunchIntoHome();
    EXPECT_TRUE(Usable("leaderboardButton")) << "at home it leads to the sign-in menu";
    StartRun();
    LoseTheRun();
    EXPECT_FALSE(Usable("gameOverLeaderboardButton"));
    // Signs in through the manager directly, since the game-over screen is in front and the home's
    // menu is out of reach.
    GooglePlayServicesManager::i->DelaySignIn();
    WaitForTheService();
    EXPECT_TRUE(Usable("gameOverLeaderboardButton"));
    Press("gameOverLeaderboardButton");
    EXPECT_EQ(account().screen(), StandinGameServices::Screen::Leaderboard);
}

TEST_F(GameServicesFlow, WhatWasReachedWhileSignedOutReachesTheAccountAtTheNextSignIn) {
    SetPresenceFlag(store, SaveKeys::kInitialSignInDone);
    LaunchIntoHome();
    StartRun();
    // Sets the height directly instead of climbing: 420.0 becomes the final score, then the saved
    // best of 420, then the leaderboard entry after the sign-in.
    ScoreManager::i->altitudeScore = 420.0f;
    Frames(1);     // the final score follows
    LoseTheRun();  // unlocks "achievement_lets_go" and "achievement_just_a_scratch", and sets a best
    EXPECT_TRUE(account().UnlockedAchievements().empty());
    EXPECT_TRUE(account().BestScores().empty());
    ASSERT_EQ(store.GetInt(SaveKeys::kHighScore), 420);

    // The relaunch throws the session away, so what is reported later must come from the store and
    // not from the run's objects.
    RelaunchIntoHome();
    Press("gameServicesButton");
    Press("signInButton");
    WaitForTheService();
    Frames(2);
    // The comparison is exact, order included. The game's "achievement_lets_go" reaches the
    // account under the service's id "quillby2.lets_go".
    EXPECT_EQ(account().UnlockedAchievements(),
              (std::vector<std::string>{"quillby2.lets_go", "quillby2.just_a_scratch"}));
    EXPECT_EQ(account().BestScores(),
              (std::map<std::string, std::int32_t>{{"leaderboard_tower_high_score", 420}}));

    // Signing in again reports them again; the account keeps each once.
    GooglePlayServicesManager::i->DelaySignIn();
    Frames(3);
    EXPECT_EQ(account().UnlockedAchievements().size(), 2u);
}

}  // namespace
}  // namespace qb::test
