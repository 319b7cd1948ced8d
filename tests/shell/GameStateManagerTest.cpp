// The game flow: entering the home, the House/Backyard switch, menus and shop tabs, runs, the back
// key, pausing, the delayed game-over screen and deleting all data, on the game's own scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiImage.h"
#include "services/AchievementsManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"
#include "shell/SettingsUIManager.h"

namespace qb::test {
namespace {

using Flow = GameStateManager;

// Drives the game flow on the scene that GameFixture has launched, through button presses, the
// back key or direct calls on flow. Results are read from drawn canvases, active objects, the
// store and the time scale. Tests of the home call EnterHome first, since the scene starts at the
// title. Pets and the runner are reached through flow->links, whose functions a test replaces to
// set counts or to watch calls. Static events on Flow are subscribed to after the setup steps when
// those steps must not be counted.
struct GameStateManagerTest : GameFixture {
    /// A pet in the scene, drawn by a sprite on a child object.
    SpriteRenderer& AddPet(const std::string& name, std::string tag = "Characters") {
        // The tag goes on the parent while the sprite sits on the child, so code that hides a pet
        // has to look below the tagged object. For "Pip" the child is "PipBody", and
        // scene->Find("Pip") finds the parent.
        GameObject& pet = scene->CreateObject(name);
        pet.SetTag(std::move(tag));
        return scene->CreateObject(name + "Body", &pet).AddComponent<SpriteRenderer>();
    }
    void SetPets(int house, int backyard) {
        // The counts are captured by value because the link is called long after SetPets has
        // returned. An area other than House gets the backyard number, "Garage" included.
        flow->links.petCountIn = [house, backyard](std::string_view area) {
            return area == SaveKeys::kHouse ? house : backyard;
        };
    }
};

TEST_F(GameStateManagerTest, StartsAtTheTitle) {
    EXPECT_EQ(Flow::i, flow);
    EXPECT_EQ(flow->gameState, GameState::titlescreenMode);
    EXPECT_TRUE(flow->titleScreen->activeInHierarchy());
    EXPECT_FALSE(Drawn(flow->coinsUI));
    EXPECT_FALSE(Drawn(flow->mainMenu));
}

TEST_F(GameStateManagerTest, FirstEntryIntoTheHomeOpensTheHouseAndRaisesItsEventLast) {
    // One entry is added per raise, so the comparison with a single true at the end proves two
    // things: the event came exactly once, and the home canvas was already drawn by then.
    std::vector<bool> homeShownWhenRaised;
    Flow::OnStartMainMenu.Subscribe([&] { homeShownWhenRaised.push_back(Drawn(flow->mainMenu)); });
    EnterHome();

    EXPECT_EQ(flow->gameState, GameState::roomMode);
    // Comparing the StoredValue checks the stored type along with the text.
    EXPECT_EQ(store.Get(SaveKeys::kCurrentArea), StoredValue{std::string("House")});
    EXPECT_TRUE(flow->room->activeSelf());
    EXPECT_FALSE(flow->backyard->activeSelf());
    EXPECT_FALSE(flow->OnBackyard);
    EXPECT_TRUE(flow->backyardButton->gameObject().activeSelf());
    EXPECT_FALSE(flow->houseButton->gameObject().activeSelf());
    EXPECT_TRUE(flow->decorateButton->interactable());
    EXPECT_FALSE(flow->titleScreen->activeSelf());
    EXPECT_TRUE(Drawn(flow->mainMenu));
    EXPECT_TRUE(Drawn(flow->coinsUI));
    EXPECT_EQ(homeShownWhenRaised, std::vector<bool>{true});
}

TEST_F(GameStateManagerTest, TheHomeOpensInTheStoredArea) {
    struct Case {
        std::string stored;
        bool roomActive, backyardActive;
    };
    // Any other stored value changes no scenery and keeps the key as it was.
    const Case cases[] = {{"Garage", true, false}, {"Backyard", false, true}, {"Garage", false, true}, {"House", true, false}};
    for (const Case& c : cases) {
        store.SetString(SaveKeys::kCurrentArea, c.stored);
        flow->StartMainMenu();
        EXPECT_EQ(flow->room->activeSelf(), c.roomActive) << c.stored;
        EXPECT_EQ(flow->backyard->activeSelf(), c.backyardActive) << c.stored;
        EXPECT_EQ(store.GetString(SaveKeys::kCurrentArea), c.stored);
        EXPECT_EQ(flow->gameState, GameState::roomMode);
    }
}

TEST_F(GameStateManagerTest, AStoredAreaThatIsNotATextCountsAsNone) {
    // Moves the scenery to the Backyard first, so that the room showing at the end is a real
    // change. Starting from the House, the check would pass even if the number under the key were
    // ignored.
    store.SetString(SaveKeys::kCurrentArea, "Backyard");
    flow->StartMainMenu();
    store.SetInt(SaveKeys::kCurrentArea, 1);
    flow->StartMainMenu();
    EXPECT_TRUE(flow->room->activeSelf());
    EXPECT_EQ(store.Get(SaveKeys::kCurrentArea), StoredValue{std::string("House")});
}

TEST_F(GameStateManagerTest, SwitchingToTheBackyardAndBack) {
    EnterHome();
    Press("shopButton");
    Press("shopCloseButton");
    Press("backyardButton");
    EXPECT_TRUE(flow->OnBackyard);
    EXPECT_TRUE(flow->backyard->activeSelf());
    EXPECT_FALSE(flow->room->activeSelf());
    EXPECT_TRUE(flow->houseButton->gameObject().activeSelf());
    EXPECT_FALSE(flow->backyardButton->gameObject().activeSelf());
    EXPECT_TRUE(flow->decorateButton->interactable()) << "the Backyard has decorations of its own";
    EXPECT_TRUE(flow->backyardInstructions->activeSelf());
    EXPECT_EQ(store.GetString(SaveKeys::kCurrentArea), "Backyard");

    Press("houseButton");
    EXPECT_FALSE(flow->OnBackyard);
    EXPECT_TRUE(flow->room->activeSelf());
    EXPECT_TRUE(flow->decorateButton->interactable());
    EXPECT_EQ(store.GetString(SaveKeys::kCurrentArea), "House");
}

TEST_F(GameStateManagerTest, TheBackyardHintStaysAwayOnceDismissed) {
    // Set before the switch, because the hint is decided when the Backyard opens. Without this key
    // the same press shows it, as the test above checks.
    SetPresenceFlag(store, SaveKeys::kBackyardInstructionsDone);
    EnterHome();
    Press("backyardButton");
    EXPECT_FALSE(flow->backyardInstructions->activeSelf());
}

TEST_F(GameStateManagerTest, AnUnknownAreaStillRefreshesBoundsAndTheFeedButton) {
    EnterHome();
    SetPets(2, 0);
    // Switched off by hand so that finding them active again proves AreaChange did it. The stored
    // area stays House, and its 2 pets make the feed button usable.
    flow->houseAreaBounds->SetActive(false);
    flow->AreaChange("Garage");
    EXPECT_EQ(store.GetString(SaveKeys::kCurrentArea), "House");
    EXPECT_TRUE(flow->room->activeSelf());
    EXPECT_TRUE(flow->houseAreaBounds->activeSelf());
    EXPECT_TRUE(flow->feedButton->interactable());
}

TEST_F(GameStateManagerTest, TheFeedButtonIsUsableOnlyWhereThereArePets) {
    EnterHome();
    struct Case {
        std::string area;
        int house, backyard;
        bool usableBefore, usableAfter;
    };
    // In the House and Backyard rows the button starts in the opposite state to the expected one,
    // so doing nothing fails. The Garage rows work the other way round: 3/3 pets must not enable
    // it and 0/0 must not disable it.
    const Case cases[] = {
        {"House", 0, 0, true, false},    {"House", 2, 0, false, true},   {"Backyard", 2, 0, true, false},
        {"Backyard", 0, 1, false, true}, {"Garage", 3, 3, false, false},  // unknown areas leave it alone
        {"Garage", 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SetPets(c.house, c.backyard);
        // UpdateFeedingButton takes no area, so the stored key tells it whose pets to count. With
        // 2 pets in the House and none in the Backyard, changing this key alone turns the result
        // from usable to unusable.
        store.SetString(SaveKeys::kCurrentArea, c.area);
        flow->feedButton->SetInteractable(c.usableBefore);
        flow->UpdateFeedingButton();
        EXPECT_EQ(flow->feedButton->interactable(), c.usableAfter) << c.area << " " << c.house << "/" << c.backyard;
    }
}

TEST_F(GameStateManagerTest, ShopTabsShowOneTabAndColourItsButton) {
    EnterHome();
    const Color chosen = flow->shopDefaultColor;
    struct Case {
        std::string menu;
        Canvas* tab;
        Button* button;
    };
    // Rows run on without closing the shop, so each one also has to hide the tab opened before it.
    // "Bogus" comes last, with the coin tab still open.
    const Case cases[] = {{"PetShop", flow->characterShop, flow->petShopButton},
                          {"FoodShop", flow->foodShop, flow->foodShopButton},
                          {"CoinShop", flow->coinShop, flow->coinShopButton},
                          {"Bogus", nullptr, nullptr}};
    for (const Case& c : cases) {
        flow->Shop(c.menu);
        EXPECT_TRUE(Drawn(flow->shopMenu)) << c.menu;
        EXPECT_FALSE(Drawn(flow->mainMenu));
        for (Canvas* tab : {flow->characterShop, flow->foodShop, flow->coinShop}) {
            // For "Bogus" the expected tab is null and equals none of the three, so every tab must
            // be hidden while the shop menu itself stays drawn.
            EXPECT_EQ(Drawn(tab), tab == c.tab) << c.menu << " " << tab->gameObject().name();
        }
        // An unknown menu has no button of its own, and the colours are left unchecked for it.
        if (!c.button) continue;
        for (Button* button : {flow->petShopButton, flow->foodShopButton, flow->coinShopButton}) {
            EXPECT_EQ(button->targetImage()->color, button == c.button ? chosen : Flow::kUnselectedTabColor);
        }
    }
}

TEST_F(GameStateManagerTest, MenuSwitchesAnnounceThemselvesBeforeAnyCanvasChanges) {
    EnterHome();
    std::vector<std::string> seen;
    Flow::OnSwitchMenu.Subscribe([&] {
        // Records what is on screen at the moment of the event. Opening the shop from the home
        // must give "home"; raised after the canvases changed, it would give "menu+shop". The tab
        // press then gives "menu+shop" because the shop is already open.
        seen.push_back(std::string(Drawn(flow->mainMenu) ? "home" : "menu") + (Drawn(flow->shopMenu) ? "+shop" : ""));
    });
    Press("shopButton");
    Press("foodShopButton");
    EXPECT_EQ(seen, (std::vector<std::string>{"home", "menu+shop"}));
}

TEST_F(GameStateManagerTest, MenuOpenings) {
    EnterHome();
    // Both counters start after EnterHome, so they cover just the openings below.
    int decorating = 0, feeding = 0;
    Flow::OnDecorating.Subscribe([&] { ++decorating; });
    Flow::OnFeedingMenu.Subscribe([&] { ++feeding; });

    flow->FeedingMenu();
    EXPECT_TRUE(Drawn(flow->feedMenu));
    EXPECT_FALSE(Drawn(flow->mainMenu) || Drawn(flow->coinsUI));
    EXPECT_EQ(feeding, 1);

    // Goes straight from the feeding menu to the decoration list, with no return to the home in
    // between.
    flow->Decorate();
    EXPECT_TRUE(Drawn(flow->decorateSubmenu));
    EXPECT_TRUE(flow->curDecorating);
    flow->Decorating();
    EXPECT_TRUE(Drawn(flow->decorate) && Drawn(flow->coinsUI));
    EXPECT_FALSE(Drawn(flow->decorateSubmenu));
    // Decorate and Decorating have both run by now, yet the event has been raised once: opening
    // the list and opening the editor do not each announce it.
    EXPECT_EQ(decorating, 1);

    flow->StartMainMenu();
    EXPECT_FALSE(flow->curDecorating);
    flow->SettingsMenu();
    EXPECT_TRUE(Drawn(flow->settingsMenu));
    EXPECT_FALSE(Drawn(flow->mainMenu));

    // Hidden by hand first, so that the last check proves closing the panel brings the popups
    // back.
    flow->popupUi->SetShown(false);
    flow->characterInfo->SetShown(true);
    flow->CloseCharacterInfoPanel();
    EXPECT_FALSE(Drawn(flow->characterInfo));
    EXPECT_TRUE(Drawn(flow->popupUi));
}

TEST_F(GameStateManagerTest, BackInThePetShopAfterAPurchaseReturnsToTheTabWithPetsVisible) {
    EnterHome();
    // The reference is used again after the purchase screen and after the back key, so this pet
    // must be hidden and shown, not destroyed and made anew.
    SpriteRenderer& pet = AddPet("Pip");
    // The preview differs from a pet by its tag. Leaving the purchase screen removes it, while
    // "Pip" merely has its sprite switched on again.
    AddPet("Preview", "CharacterPreview");
    Press("shopButton");
    flow->showReceivedPet();
    EXPECT_FALSE(pet.enabled());
    EXPECT_TRUE(Drawn(flow->petReceived));
    EXPECT_FALSE(Drawn(flow->shopMenu));

    Back();
    EXPECT_TRUE(Drawn(flow->characterShop));
    EXPECT_FALSE(Drawn(flow->petReceived));
    EXPECT_TRUE(pet.enabled());
    EXPECT_EQ(scene->Find("Preview"), nullptr);
}

TEST_F(GameStateManagerTest, BackKeyAtHome) {
    EnterHome();
    SetPresenceFlag(store, SaveKeys::kStartingCharacter);
    struct Case {
        std::string name;
        std::function<void()> setup;
        std::function<void()> check;
    };
    int savedEdits = 0;
    Flow::OnDoneEditingDeco.Subscribe([&] { ++savedEdits; });
    // Each row prepares a screen, presses back once and checks the outcome. What lies on top goes
    // first: a pet panel over the home closes alone, and it takes a bare home to bring up the exit
    // menu. The editor row resets savedEdits after its own setup, so the 1 it expects comes from
    // the back key.
    const Case cases[] = {
        {"plain home asks to leave", [] {},
         [&] { EXPECT_TRUE(Drawn(flow->ExitGameMenu)); EXPECT_FALSE(Drawn(flow->mainMenu)); }},
        {"exit menu goes back home", [&] { flow->ShowExitMenu(); },
         [&] { EXPECT_FALSE(Drawn(flow->ExitGameMenu)); EXPECT_TRUE(Drawn(flow->mainMenu)); }},
        {"pet panel closes first", [&] { flow->characterInfo->SetShown(true); },
         [&] { EXPECT_FALSE(Drawn(flow->characterInfo)); EXPECT_TRUE(Drawn(flow->mainMenu));
               EXPECT_FALSE(Drawn(flow->ExitGameMenu)); }},
        {"editor returns to the list and saves", [&] { flow->Decorate(); flow->Decorating(); savedEdits = 0; },
         [&] { EXPECT_TRUE(Drawn(flow->decorateSubmenu)); EXPECT_FALSE(Drawn(flow->decorate)); EXPECT_EQ(savedEdits, 1); }},
        {"another menu goes home", [&] { flow->Shop("FoodShop"); },
         [&] { EXPECT_TRUE(Drawn(flow->mainMenu)); EXPECT_FALSE(Drawn(flow->shopMenu)); }},
        {"no starting pet yet: nothing", [&] { flow->Shop("FoodShop"); store.DeleteKey(SaveKeys::kStartingCharacter); },
         [&] { EXPECT_TRUE(Drawn(flow->shopMenu)); EXPECT_FALSE(Drawn(flow->mainMenu)); }},
        {"title shown: nothing", [&] { flow->SettingsMenu(); flow->titleScreen->SetActive(true); },
         [&] { EXPECT_TRUE(Drawn(flow->settingsMenu)); EXPECT_FALSE(Drawn(flow->mainMenu)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what earlier rows leave behind: one deletes the starting pet key and another puts
        // the title up. Either would make the back key do nothing in the rows that follow.
        flow->titleScreen->SetActive(false);
        SetPresenceFlag(store, SaveKeys::kStartingCharacter);
        flow->StartMainMenu();
        c.setup();
        Back();
        c.check();
        EXPECT_EQ(flow->gameState, GameState::roomMode);
    }
}

TEST_F(GameStateManagerTest, BackKeyInARunPausesAndResumesButNotOnTheGameOverScreen) {
    EnterHome();
    StartRunAsThePetPanelDoes();
    Back();
    EXPECT_TRUE(Drawn(flow->PauseMenu));
    EXPECT_EQ(services.time.timeScale, 0.0f);
    Back();
    EXPECT_FALSE(Drawn(flow->PauseMenu));
    EXPECT_EQ(services.time.timeScale, 1.0f);

    flow->GameOver();
    // Twenty frames are more than the fifteen the screen needs to appear.
    Frames(20);
    // Must hold before going on: during the delay the back key still pauses, so without the screen
    // the checks below would test something else.
    ASSERT_TRUE(Drawn(flow->gameOver));
    Back();
    EXPECT_FALSE(Drawn(flow->PauseMenu));
    EXPECT_EQ(services.time.timeScale, 1.0f);
}

// Here the state is still titlescreenMode. The title row of the table above covers the other case,
// a title showing while the state is already roomMode.
TEST_F(GameStateManagerTest, BackKeyAtTheTitleDoesNothing) {
    Back();
    EXPECT_EQ(flow->gameState, GameState::titlescreenMode);
    EXPECT_TRUE(flow->titleScreen->activeSelf());
    EXPECT_FALSE(Drawn(flow->ExitGameMenu));
}

TEST_F(GameStateManagerTest, ARunReplacesTheHomeAndGoingHomeRestoresIt) {
    EnterHome();
    AddPet("Pip");
    int switches = 0, runs = 0;
    // Starts as false, so an event that is never raised fails this check as well.
    bool homeHiddenAtRunEvent = false;
    Flow::OnSwitchMenu.Subscribe([&] { ++switches; });
    Flow::OnPlayArea.Subscribe([&] { ++runs; homeHiddenAtRunEvent = !Drawn(flow->mainMenu); });
    // One run start must raise each event once. The home canvas is gone by the time OnPlayArea is
    // raised, so its subscribers can rely on the run's screen having replaced it.
    StartRunAsThePetPanelDoes();

    EXPECT_EQ(flow->gameState, GameState::playMode);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(homeHiddenAtRunEvent);
    EXPECT_EQ(scene->Find("Pip"), nullptr);
    EXPECT_TRUE(flow->playArea->activeSelf() && flow->playAreaBG->activeSelf() && flow->movingShadowHazard->activeSelf());
    EXPECT_FALSE(flow->room->activeSelf() || flow->backyard->activeSelf() || flow->houseAreaBounds->activeSelf());
    EXPECT_TRUE(Drawn(flow->playAreaUI) && Drawn(flow->playAreaCharInfo));
    EXPECT_EQ(scene->mainCamera()->orthographicSize, Flow::kRunCameraSize);

    flow->StartMainMenu();
    EXPECT_FALSE(flow->playArea->activeSelf());
    EXPECT_TRUE(flow->room->activeSelf() && flow->houseAreaBounds->activeSelf());
    // The run uses a fixed camera size, whereas the home's is kept in flow and has to be put back
    // on return.
    EXPECT_EQ(scene->mainCamera()->orthographicSize, flow->homeCameraSize);
    EXPECT_FALSE(Drawn(flow->playAreaUI));
}

TEST_F(GameStateManagerTest, RemovingCharactersAlsoRemovesTheRunner) {
    bool runner = true;
    int destroyed = 0;
    flow->links.hasRunner = [&] { return runner; };
    // Clears the runner as the real removal would. The second RemoveCharacters then finds
    // hasRunner false and must not call this again, which keeps the count at 1.
    flow->links.destroyRunner = [&] { ++destroyed; runner = false; };
    AddPet("Pip");
    flow->RemoveCharacters();
    flow->RemoveCharacters();
    // Gives the scene a frame to drop destroyed objects before it is searched by name.
    Frames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scene->Find("Pip"), nullptr);
}

TEST_F(GameStateManagerTest, RespawningRemovesThePetsThenSpawnsTheActiveOnes) {
    AddPet("Old");
    std::vector<std::string> order;
    flow->links.spawnActivePets = [&] {
        // Runs inside RespawnChars, with no frame passed since the removal. A destroyed pet may
        // therefore still be found by name, and one marked as destroyed counts as gone too.
        order.push_back(scene->Find("Old") && !scene->Find("Old")->IsDestroyed() ? "old still there" : "old gone");
    };
    flow->RespawnChars();
    EXPECT_EQ(order, std::vector<std::string>{"old gone"});
}

TEST_F(GameStateManagerTest, PausingStopsScaledTimeAndTheHomeButtonRestoresIt) {
    EnterHome();
    StartRunAsThePetPanelDoes();
    Press("pauseButton");
    EXPECT_EQ(services.time.timeScale, 0.0f);
    Press("resumeButton");
    EXPECT_EQ(services.time.timeScale, 1.0f);
    // Leaves for the home while paused. The time scale must return to 1 on this way out as well,
    // or scaled time would stand still in the home.
    Press("pauseButton");
    Press("pauseHomeButton");
    EXPECT_EQ(services.time.timeScale, 1.0f);
    EXPECT_EQ(flow->gameState, GameState::roomMode);
    EXPECT_FALSE(Drawn(flow->PauseMenu));
}

TEST_F(GameStateManagerTest, QuittingFromTheExitMenu) {
    EnterHome();
    Back();
    Press("exitQuitButton");
    // The request is just a flag in services, so the test program itself keeps running.
    EXPECT_TRUE(services.quitRequested);
}

// The base constructors run first, so the scene is up before this one enters the home and starts a
// run. Each test of the delay therefore begins in the middle of a run, with the runner not yet
// dead.
struct GameOverDelay : GameStateManagerTest {
    GameOverDelay() {
        EnterHome();
        StartRunAsThePetPanelDoes();
    }
};

TEST_F(GameOverDelay, TheScreenComesHalfASecondAfterTheDeath) {
    flow->GameOver();
    EXPECT_FALSE(Drawn(flow->playAreaUI) || Drawn(flow->playAreaCharInfo));
    // The screen is still away after fourteen frames and opens on the fifteenth. The other tests
    // of the delay count against that number.
    Frames(14);
    EXPECT_FALSE(Drawn(flow->gameOver));
    Frames(1);
    EXPECT_TRUE(Drawn(flow->gameOver));

    flow->Respawn();
    EXPECT_FALSE(Drawn(flow->gameOver));
    EXPECT_TRUE(Drawn(flow->playAreaUI) && Drawn(flow->playAreaCharInfo));
}

TEST_F(GameOverDelay, PausingHoldsTheDelay) {
    flow->GameOver();
    Frames(5);
    flow->Pause();
    // Paused frames must not count: 5 before the pause and 10 after it make the fifteen needed. A
    // delay running on unscaled time would open the screen during these 60.
    Frames(60);
    EXPECT_FALSE(Drawn(flow->gameOver));
    flow->Resume();
    Frames(10);
    EXPECT_TRUE(Drawn(flow->gameOver));
}

TEST_F(GameOverDelay, GoingHomeWithinTheDelayNeverOpensItOverTheHome) {
    flow->GameOver();
    Frames(3);
    Back();  // pause
    Press("pauseHomeButton");
    // Four times the length of the delay, so a countdown that outlived the way home would have
    // shown itself by now.
    Frames(60);
    EXPECT_FALSE(Drawn(flow->gameOver));
    EXPECT_TRUE(Drawn(flow->mainMenu));
}

TEST_F(GameOverDelay, ANewRunStartedWithinTheDelayIsNotEndedByTheOldDeath) {
    flow->GameOver();
    Frames(3);
    flow->StartMainMenu();
    // The state is playMode again when the old delay would end, 12 frames into the new run.
    // Checking for a run at that moment is not enough; the old countdown itself has to be dropped.
    flow->PlayArea();
    Frames(60);
    EXPECT_FALSE(Drawn(flow->gameOver));
    EXPECT_TRUE(Drawn(flow->playAreaUI));
}

TEST_F(GameOverDelay, ARevivedRunnerKeepsTheScreenAway) {
    flow->GameOver();
    // Installed after GameOver, so the answer matters while the delay runs or as it ends, not at
    // the moment of death.
    flow->links.hasRunner = [] { return true; };
    Frames(30);
    EXPECT_FALSE(Drawn(flow->gameOver));
}

TEST_F(GameStateManagerTest, DeletingAllDataKeepsOnlyThePurchaseMark) {
    EnterHome();
    store.SetInt("Coins", 900);
    SetPresenceFlag(store, SaveKeys::kAlreadyDidIAP);
    SetPresenceFlag(store, SaveKeys::kStartingCharacter);
    // Progress of 30 completes this achievement. The ASSERT below makes sure there is something to
    // reset, as an untouched list would pass the later checks by itself.
    AchievementsManager::i->UpdateProgress("achievement_bonk", 30);
    ASSERT_TRUE(AchievementsManager::i->achievementList[AchievementsManager::i->findAchievementIndex("achievement_bonk")].isDone);

    Press("settingsButton");
    Press("deleteDataButton");
    Press("deleteDataYesButton");

    // Counting the entries catches a key that was left behind and also one written again during
    // the deletion. The purchase mark is kept with the value 0: its presence carries the meaning.
    const auto entries = store.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, "AlreadyDidIAP");
    EXPECT_EQ(entries[0].second, StoredValue{0});
    // These records live in memory, so emptying the store does not reset them; the deletion has to
    // clear them separately.
    for (const achievement& record : AchievementsManager::i->achievementList) {
        EXPECT_EQ(record.progressAmount, 0);
        EXPECT_FALSE(record.isDone);
    }
    EXPECT_TRUE(flow->agreement->activeSelf());
    EXPECT_TRUE(flow->titleScreen->activeSelf());
    EXPECT_FALSE(Drawn(flow->settingsMenu) || Drawn(flow->coinsUI));
    // The state stays roomMode although the title is showing. The back key must therefore look at
    // the title itself and cannot go by the state.
    EXPECT_EQ(flow->gameState, GameState::roomMode);

    Back();  // the title is up: the back key stays out of the home
    EXPECT_TRUE(flow->titleScreen->activeSelf());
    // Works as on a first start: the agreement is accepted again, and the area key, erased with
    // the rest, is written anew as House.
    EnterHome();
    EXPECT_EQ(store.GetString(SaveKeys::kCurrentArea), "House");
}

TEST_F(GameStateManagerTest, DeletingAllDataAsksFirstAndNoOrTheBackKeyKeepsEveryKey) {
    EnterHome();
    store.SetInt("Coins", 900);
    // Taken before the settings menu opens, so the comparisons also prove that opening the menu
    // and asking the question write nothing.
    const auto before = store.Entries();
    Press("settingsButton");
    SettingsUIManager& settings = *SettingsUIManager::i;
    auto shown = [&](const char* name) {
        const UiControl* control = ui.FindControl(name);
        // A control that cannot be found counts as not shown.
        return control && control->IsShown();
    };
    auto asking = [&] {
        // The question replaces the delete button, so the three controls must change together. A
        // half-changed menu does not count as asking.
        return shown("deleteDataYesButton") && shown("deleteDataNoButton") && !shown("deleteDataButton");
    };
    ASSERT_FALSE(asking());

    Press("deleteDataButton");
    EXPECT_TRUE(asking());
    // Checks the manager's own state beside the visible buttons, so that the two cannot drift
    // apart.
    EXPECT_TRUE(settings.IsAsking());
    EXPECT_EQ(store.Entries(), before);
    Press("deleteDataNoButton");
    EXPECT_FALSE(asking());
    EXPECT_EQ(store.Entries(), before);

    // The back key withdraws the question first; the menu stays open.
    Press("deleteDataButton");
    // Back answers the question like the No button and does not close the menu in the same press.
    // It would take another press to leave the settings.
    Back();
    EXPECT_FALSE(asking());
    EXPECT_TRUE(Drawn(flow->settingsMenu));
    EXPECT_EQ(store.Entries(), before);

    // A question left open is still there when the menu opens again.
    Press("deleteDataButton");
    // Closing by the button, unlike the back key, does not withdraw the question.
    Press("settingsMenuCloseButton");
    Press("settingsButton");
    EXPECT_TRUE(asking());
    EXPECT_EQ(store.Entries(), before);
}

TEST_F(GameStateManagerTest, DeletingAllDataWithoutAPurchaseEmptiesTheStore) {
    store.SetInt("Coins", 5);
    // Called directly from the title, without the menu or its question. With no purchase mark in
    // the store there is nothing to carry over, so not even a key with the value 0 may be written.
    flow->DeleteData();
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_FALSE(flow->alreadyDidIAP);
}

}  // namespace
}  // namespace qb::test
