// The scene builder: every canvas, object and control the flow drives exists under its field's name,
// and a bad content file stops the build before anything is made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "platform/UiText.h"
#include "../support/StoreTestSupport.h"

namespace qb::test {
namespace {

using HomeScene = GameFixture;

// Each row pairs a field's own spelling with its value, so letter case counts: RateMenu and
// PauseMenu start with a capital, mainMenu does not. The tables are written by hand, so a field
// added to the flow is covered only once it has a row here.
TEST_F(HomeScene, EveryReferenceOfTheFlowIsSetAndNamedAfterItsField) {
    const std::pair<const char*, const Component*> canvases[] = {
        {"startingCharacterSelection", flow->startingCharacterSelection}, {"mainMenu", flow->mainMenu},
        {"popupUi", flow->popupUi}, {"settingsMenu", flow->settingsMenu},
        {"quillby1CrossPromotionMenu", flow->quillby1CrossPromotionMenu}, {"RateMenu", flow->RateMenu},
        {"playAreaUI", flow->playAreaUI}, {"playAreaCharInfo", flow->playAreaCharInfo}, {"coinsUI", flow->coinsUI},
        {"decorateSubmenu", flow->decorateSubmenu}, {"decorate", flow->decorate}, {"feedMenu", flow->feedMenu},
        {"shopMenu", flow->shopMenu}, {"characterInfo", flow->characterInfo}, {"characterShop", flow->characterShop},
        {"foodShop", flow->foodShop}, {"coinShop", flow->coinShop}, {"charConfirmation", flow->charConfirmation},
        {"petReceived", flow->petReceived}, {"gameOver", flow->gameOver}, {"PauseMenu", flow->PauseMenu},
        {"ExitGameMenu", flow->ExitGameMenu},
        {"backyardButton", flow->backyardButton}, {"houseButton", flow->houseButton}, {"feedButton", flow->feedButton},
        {"decorateButton", flow->decorateButton}, {"shopButton", flow->shopButton},
        {"petShopButton", flow->petShopButton}, {"foodShopButton", flow->foodShopButton},
        {"coinShopButton", flow->coinShopButton}, {"lowerUiToggle", flow->lowerUiToggle},
        {"takeScreenShotButton", flow->takeScreenShotButton}, {"screenshotBackButton", flow->screenshotBackButton},
        {"quillbyCrossPromotionButton", flow->quillbyCrossPromotionButton}, {"rateButton", flow->rateButton},
        {"dailyRewardButton", flow->dailyRewardButton}, {"debugger", flow->debugger},
    };
    for (const auto& [name, component] : canvases) {
        // The null check must be an ASSERT, because the next line goes through the pointer. The
        // name check can be an EXPECT, so one run reports several wrong names.
        ASSERT_NE(component, nullptr) << name;
        EXPECT_EQ(component->gameObject().name(), name);
    }
    // Objects get a table of their own because these fields point at a GameObject directly, while
    // the fields above point at a component whose object carries the name.
    const std::pair<const char*, const GameObject*> objects[] = {
        {"gameUI", flow->gameUI}, {"titleScreen", flow->titleScreen}, {"agreement", flow->agreement},
        {"room", flow->room}, {"backyard", flow->backyard}, {"houseAreaBounds", flow->houseAreaBounds},
        {"playArea", flow->playArea}, {"playAreaBG", flow->playAreaBG},
        {"movingShadowHazard", flow->movingShadowHazard}, {"backyardInstructions", flow->backyardInstructions},
        {"startJumpingInstructions", flow->startJumpingInstructions}, {"fallingParticle", flow->fallingParticle},
    };
    for (const auto& [name, object] : objects) {
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->name(), name);
    }
}

TEST_F(HomeScene, TheGameAsksForThirtyFramesASecond) {
    EXPECT_EQ(services.time.targetFrameRate, 30);
    // The frame length follows from the rate: 30 frames a second give 1/30, about 0.0333 seconds.
    EXPECT_DOUBLE_EQ(services.time.TargetFrameSeconds(), 1.0 / 30.0);
}

TEST(HomeSceneContent, ABadFileStopsTheBuildBeforeAnyObjectExists) {
    const TempFolder temp;  // of this run alone: test programs of other builds may run at once
    const std::filesystem::path folder = temp.path() / "content";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the build opens the file. The amount of -3 in the only entry is what the expected message
    // points at, with index 0.
    std::ofstream(folder / "achievements.json")
        << R"({"achievements": [{"achievementName": "a", "achievementID": "x", "neededAmount": -3}]})";
    // Store and services are declared before the scene that refers to them, so they are destroyed
    // after it.
    MemoryStore store;
    Services services;
    services.store = &store;
    Scene scene(services);
    // A try block rather than EXPECT_THROW, so that the message can be compared as well. If
    // nothing is thrown, ADD_FAILURE records it and the test still goes on to the check of the
    // roots.
    try {
        HomeSceneBuilder::Build(scene, ContentPaths{folder});
        ADD_FAILURE() << "the bad file was accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "content/achievements.json: achievements[0].neededAmount: expected a whole number above 0");
    }
    // The scene belongs to the test and outlives the exception, so anything built before the throw
    // would still be found here.
    EXPECT_TRUE(scene.Roots().empty());
}

}  // namespace
}  // namespace qb::test
