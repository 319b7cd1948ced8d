// The flow of the game: the title, the home and the run, every screen and menu switch, the
// House/Backyard switch, the back key, pausing, quitting and deleting all data; and the home's small
// features: the daily reward, the rate and cross-promotion prompts, two hints, the slide of the lower
// buttons and the screenshot mode.
#pragma once

#include <functional>
#include <string_view>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "shell/DeleteAllSteps.h"
#include "shell/GameState.h"

namespace qb {

class Button;
class Canvas;
class GameObject;
class UiText;

/// The one instance is `i`, set when it starts. Canvases, scene objects and buttons are set by the
/// scene; every operation skips a reference that is not set.
class GameStateManager : public Component {
public:
    static inline GameStateManager* i = nullptr;

    // --- events (handlers run in subscription order; none is ever removed) ---
    /// First step of every menu or screen switch.
    static inline Event OnSwitchMenu;
    /// Last step of entering the home.
    static inline Event OnStartMainMenu;
    /// Last step of entering a run.
    static inline Event OnPlayArea;
    /// Last step of opening the decoration editor.
    static inline Event OnDecorating;
    /// Last step of opening the feeding menu.
    static inline Event OnFeedingMenu;
    /// Last step of claiming the daily reward, after the coins are credited.
    static inline Event OnDailyReward;
    /// The chosen skin of the decoration being edited is to be applied and saved.
    static inline Event OnDoneEditingDeco;

    /// Grey of the shop tabs that are not chosen.
    static constexpr Color kUnselectedTabColor{0.5f, 0.5f, 0.5f, 1.0f};
    /// The camera's half height in world units during a run.
    static constexpr float kRunCameraSize = 23.0f;
    /// Scaled seconds between the runner's death and the game-over screen.
    static constexpr float kGameOverDelay = 0.5f;
    /// The achievements after which the cross-promotion and the rate prompts appear.
    static constexpr std::string_view kCrossPromotionAchievement = "achievement_jump_master";
    static constexpr std::string_view kRateAchievement = "achievement_shiny_collector";
    /// The lower home buttons' slide: how far down they go (reference pixels), over how long, and the
    /// toggle's turn in each state (degrees).
    static constexpr float kLowerUiSlide = 360.0f;
    static constexpr float kLowerUiSlideSeconds = 0.25f;
    static constexpr float kLowerUiShownTurn = 90.0f;
    static constexpr float kLowerUiHiddenTurn = 270.0f;

    // --- state ---
    GameState gameState = GameState::titlescreenMode;
    /// The home shows the Backyard (false in the House and during runs).
    bool OnBackyard = false;
    /// The decoration list or editor is open.
    bool curDecorating = false;
    /// The saved poops were restored this launch.
    bool poopInitialized = false;
    /// Scratch mark of delete-all: "AlreadyDidIAP" existed and is written again.
    bool alreadyDidIAP = false;
    /// The pet shop tab's colour at start: the colour of the chosen shop tab.
    Color shopDefaultColor = Color::White();
    /// The camera's half height in world units at home.
    float homeCameraSize = 5.0f;
    /// Coins the daily reward grants.
    int dailyRewardCoinsAmount = 100;
    /// The lower row of home buttons is slid out of view.
    bool lowerUiHidden = false;

    // --- canvases it shows and hides ---
    Canvas* startingCharacterSelection = nullptr;
    Canvas* mainMenu = nullptr;
    Canvas* popupUi = nullptr;
    Canvas* settingsMenu = nullptr;
    Canvas* quillby1CrossPromotionMenu = nullptr;
    Canvas* RateMenu = nullptr;
    Canvas* playAreaUI = nullptr;
    Canvas* playAreaCharInfo = nullptr;
    Canvas* coinsUI = nullptr;
    Canvas* decorateSubmenu = nullptr;
    Canvas* decorate = nullptr;
    Canvas* feedMenu = nullptr;
    Canvas* shopMenu = nullptr;
    Canvas* characterInfo = nullptr;
    Canvas* characterShop = nullptr;
    Canvas* foodShop = nullptr;
    Canvas* coinShop = nullptr;
    Canvas* charConfirmation = nullptr;
    Canvas* petReceived = nullptr;
    Canvas* gameOver = nullptr;
    Canvas* PauseMenu = nullptr;
    Canvas* ExitGameMenu = nullptr;

    // --- scene objects it activates and deactivates ---
    GameObject* gameUI = nullptr;
    GameObject* titleScreen = nullptr;
    GameObject* agreement = nullptr;
    GameObject* room = nullptr;
    GameObject* backyard = nullptr;
    GameObject* houseAreaBounds = nullptr;
    GameObject* playArea = nullptr;
    GameObject* playAreaBG = nullptr;
    GameObject* movingShadowHazard = nullptr;
    GameObject* backyardInstructions = nullptr;
    GameObject* startJumpingInstructions = nullptr;
    GameObject* fallingParticle = nullptr;
    /// A text the feeding manager writes a diagnostic message to.
    UiText* debugger = nullptr;

    // --- buttons it drives ---
    Button* backyardButton = nullptr;
    Button* houseButton = nullptr;
    Button* feedButton = nullptr;
    Button* decorateButton = nullptr;
    Button* shopButton = nullptr;
    Button* petShopButton = nullptr;
    Button* foodShopButton = nullptr;
    Button* coinShopButton = nullptr;
    Button* lowerUiToggle = nullptr;
    Button* takeScreenShotButton = nullptr;
    Button* screenshotBackButton = nullptr;
    Button* quillbyCrossPromotionButton = nullptr;
    Button* rateButton = nullptr;
    Button* dailyRewardButton = nullptr;

    /// What the flow asks of subsystems that plug in on their own; a link left empty is skipped.
    struct Links {
        /// The play area manager holds a current runner (a run is in progress).
        std::function<bool()> hasRunner;
        /// Destroys the play area manager's current runner.
        std::function<void()> destroyRunner;
        /// The pet roster's initialisation, which spawns every active pet.
        std::function<void()> spawnActivePets;
        /// How many pets the roster lists for the area ("House" or "Backyard"); none when unset.
        std::function<int(std::string_view area)> petCountIn;
        /// Destroys the floors and the scenery of the last run.
        std::function<void()> removeGeneratedObjects;
    };
    Links links;
    /// Deleting all data, step by step; subsystems register their own steps.
    DeleteAllSteps deleteAllSteps;

    GameStateManager();

    // --- operations (bound to controls and called by other managers) ---
    /// Enters or re-enters the home.
    void StartMainMenu();
    /// Removes all pet objects and spawns the active pets anew.
    void RespawnChars();
    /// Destroys every object tagged "Characters" and the current runner.
    void RemoveCharacters();
    /// Switches the home to "House" or "Backyard"; other names switch no scenery.
    void AreaChange(std::string_view areaName);
    /// The feed button is usable only while the current area has pets.
    void UpdateFeedingButton();
    /// Hides the feeding, decoration, shop, settings, cross-promotion and pet panels.
    void DisableOpenMenus();
    /// Enters a run.
    void PlayArea();
    /// Destroys the floors and scenery of the last run.
    void RemoveGeneratedObjects();
    /// Opens the shop on the tab "PetShop", "FoodShop" or "CoinShop".
    void Shop(std::string_view menu);
    /// Shows the newly bought pet.
    void showReceivedPet();
    /// Turns the drawing of every pet on or off.
    void showAllPets();
    void hideAllPets();
    void FeedingMenu();
    /// Opens the list of decorations.
    void Decorate();
    /// Opens the decoration editor.
    void Decorating();
    void SaveDecorationEdit();
    void SettingsMenu();
    /// Hides the pet panel and shows the home overlay.
    void CloseCharacterInfoPanel();
    /// Hides the run interface and shows the game-over screen after kGameOverDelay scaled seconds,
    /// if the game is still in the run with no runner then.
    void GameOver();
    /// Hides the game-over screen and shows the run interface again (a revive).
    void Respawn();
    void Pause();
    void Resume();
    void ShowExitMenu();
    void HideExitMenu();
    void ExitGame();
    /// Deletes all saved data (every step but closing the settings and showing the title).
    void DeleteData();

    // --- the home's prompts, hints and modes ---
    /// Grants the daily coins, once until the day tracker sees a new date.
    void DailyReward();
    void Rate();
    /// Marks the rate prompt done; its button goes at the next entry into the home.
    void RemoveRate();
    void QuillbyCrossPromotion();
    /// Marks the cross-promotion prompt done; its button goes at the next entry into the home.
    void RemoveQuillbyCrossPromotion();
    /// Dismisses the Backyard hint for good.
    void RemoveBackyardInstructions();
    /// Dismisses the start-jumping hint once a pet is tapped at home.
    void RemoveInstructions();
    /// Slides the lower home buttons out of view, or back.
    void ToggleLowerUi();
    /// Enters screenshot mode: only the world, with the capture and back buttons.
    void Screenshot();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The back-key rules of the current state, the first that matches.
    void HandleBackKey();
    void HandleBackKeyAtHome();
    /// Shows the three prompt buttons by their rules and hides the two prompt menus.
    void RefreshPrompts();
    /// Every way the pet panel closes shows the home overlay again.
    void HideCharacterInfo();
    void ColourShopTabs(const Button* chosen);
    void SetPetsDrawn(bool drawn);
    void DeleteKeysKeepingPurchases();
    Routine ShowGameOverAfterDelay();

    RoutineHandle gameOverDelay_;
};

}  // namespace qb
