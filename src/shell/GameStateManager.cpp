/*
 * Moves the game between the title, the home and a run by showing and hiding canvases, toggling
 * scene objects and raising events around each switch. Start puts it in the title state; after
 * that StartMainMenu and PlayArea are the transitions here that change gameState, which the back
 * key, the delayed game-over screen and the start hint consult. The chosen area, the prompt marks
 * and the daily claim live in the key-value store, so they are read back from there rather than
 * from fields. HideCharacterInfo also turns the home overlay on, so a caller that wants the
 * overlay hidden must hide it afterwards.
 */
#include "shell/GameStateManager.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "audiofx/SoundManager.h"
#include "pets/CharacterDataManager.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiAnimator.h"
#include "platform/UiImage.h"
#include "services/AchievementsManager.h"
#include "services/GooglePlayInOut.h"
#include "services/GrownUpCheck.h"
#include "services/ScreenShot.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"
#include "shell/SettingsUIManager.h"
#include "shell/TouchManager.h"
#include "wallet/CoinCounter.h"

namespace qb {
namespace {

constexpr std::string_view kCharactersTag = "Characters";
constexpr std::string_view kCharacterPreviewTag = "CharacterPreview";
constexpr std::string_view kPetShopTab = "PetShop";
constexpr std::string_view kFoodShopTab = "FoodShop";
constexpr std::string_view kCoinShopTab = "CoinShop";
constexpr Vec2 kHomeCameraPosition{0.0f, 0.0f};
constexpr const char* kNoPetToFeedNote = "No pet here to feed";

void Show(Canvas* canvas, bool shown) {
    if (canvas) canvas->SetShown(shown);
}
// An unset canvas counts as not shown, so a back-key rule that tests it simply passes on to the
// next rule.
bool IsShown(const Canvas* canvas) { return canvas && canvas->shown(); }
void Activate(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
bool IsActive(const GameObject* object) { return object && object->activeInHierarchy(); }
void ShowButton(Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
void SetUsable(Button* button, bool usable) {
    if (button) button->SetInteractable(usable);
}
/// Moves the button's anchored position to `target`, as an animation of `seconds`.
void Slide(Button* button, Vec2 target, float seconds) {
    if (!button) return;
    // The animator is added on the first slide and found again on later ones, so a button needs no
    // animator set up in the scene.
    GameObject& object = button->gameObject();
    UiAnimator* animator = object.GetComponent<UiAnimator>();
    if (!animator) animator = &object.AddComponent<UiAnimator>();
    animator->MoveTo(target, seconds);
}

}  // namespace

// Registered in the constructor, so both actions are in place before Start runs. RunAll goes by
// the order of the steps and not of registration, so the keys are deleted and the agreement
// appears after the steps that other subsystems fill later. Both actions capture this, so a copy
// of the object would carry actions that still act on the original.
GameStateManager::GameStateManager() {
    deleteAllSteps.Register(DeleteAllSteps::Step::DeleteKeys, [this] { DeleteKeysKeepingPurchases(); });
    deleteAllSteps.Register(DeleteAllSteps::Step::ShowAgreement, [this] { Activate(agreement, true); });
}

void GameStateManager::Start() {
    i = this;
    gameState = GameState::titlescreenMode;
    Show(coinsUI, false);
    // Must be read before ColourShopTabs first runs: once another tab has been chosen, the pet
    // shop tab is grey and that grey would be taken for the chosen colour.
    if (const UiImage* tab = petShopButton ? petShopButton->targetImage() : nullptr) shopDefaultColor = tab->color;
    TouchManager::OnTouch.Subscribe([this] { RemoveInstructions(); });
}

// Clears the pointer only if it still names this object, so destroying an older instance after a
// newer one has started leaves the newer one reachable.
void GameStateManager::OnDestroy() {
    if (i == this) i = nullptr;
}

void GameStateManager::Update() {
    if (services().input.BackPressedThisFrame()) HandleBackKey();
}

// Serves both the first entry from the title and the return from a run, a menu or screenshot mode,
// so it sets every screen explicitly instead of relying on what was open. The area comes first,
// then the state and canvases, then the camera; the event comes last, so its handlers see the
// finished home.
void GameStateManager::StartMainMenu() {
    KeyValueStore& store = *services().store;
    // Drops a game-over screen still waiting from the last run. Otherwise, going home 0.2 s after
    // a death and starting a new run at 0.4 s would let the old delay end at 0.5 s with the state
    // back at playMode.
    scene().routines().Stop(gameOverDelay_);

    // A value that is not a text counts as no stored area; an unknown area name switches nothing.
    const std::optional<StoredValue> stored = store.Get(SaveKeys::kCurrentArea);
    const std::string* area = stored ? std::get_if<std::string>(&*stored) : nullptr;
    if (!area) {
        // AreaChange also stores the name it is given, so after this the store holds the House and
        // the next entry takes the branch below.
        AreaChange(SaveKeys::kHouse);
    } else if (*area == SaveKeys::kHouse || *area == SaveKeys::kBackyard) {
        AreaChange(*area);
    }

    Activate(titleScreen, false);
    gameState = GameState::roomMode;
    Activate(playArea, false);
    Activate(playAreaBG, false);
    Activate(movingShadowHazard, false);

    Show(startingCharacterSelection, false);
    Show(mainMenu, true);
    for (Canvas* canvas : {playAreaCharInfo, playAreaUI, decorateSubmenu, decorate, shopMenu}) Show(canvas, false);
    Show(coinsUI, true);
    for (Canvas* canvas : {feedMenu, foodShop, characterShop, coinShop, charConfirmation, gameOver, PauseMenu,
                           ExitGameMenu, settingsMenu}) {
        Show(canvas, false);
    }
    // This also brings back the home overlay, which PlayArea and Screenshot hide.
    HideCharacterInfo();
    ShowButton(takeScreenShotButton, false);
    ShowButton(screenshotBackButton, false);
    if (GooglePlayInOut::Instance) GooglePlayInOut::Instance->Close();
    curDecorating = false;
    RefreshPrompts();

    if (Camera* camera = scene().mainCamera()) {
        camera->orthographicSize = homeCameraSize;
        camera->transform().SetPosition(kHomeCameraPosition);
    }
    RemoveGeneratedObjects();
    Activate(fallingParticle, false);
    if (CoinCounter::i) CoinCounter::i->UpdateCounter();
    if (SoundManager::i) SoundManager::i->ResetMusicPitch();

    OnStartMainMenu.Raise();
}

// The old pets have to go first, or the spawn would add a second set beside them. With the spawn
// link unset the home is left without pets.
void GameStateManager::RespawnChars() {
    RemoveCharacters();
    if (links.spawnActivePets) links.spawnActivePets();
}

void GameStateManager::RemoveCharacters() {
    for (GameObject* pet : scene().FindAllWithTag(kCharactersTag)) scene().Destroy(*pet);
    // Both links must be set: without hasRunner nothing tells whether there is a runner, and
    // destroyRunner is called only when there is one.
    if (links.hasRunner && links.hasRunner() && links.destroyRunner) links.destroyRunner();
}

void GameStateManager::AreaChange(std::string_view areaName) {
    KeyValueStore& store = *services().store;
    poopInitialized = true;

    if (areaName == SaveKeys::kBackyard) {
        // The hint comes up on each switch to the Backyard until RemoveBackyardInstructions stores
        // the mark.
        if (!HasPresenceFlag(store, SaveKeys::kBackyardInstructionsDone)) Activate(backyardInstructions, true);
        OnBackyard = true;
        Activate(backyard, true);
        Activate(room, false);
        ShowButton(backyardButton, false);
        ShowButton(houseButton, true);
        SetUsable(decorateButton, true);
        if (CharacterDataManager* roster = CharacterDataManager::i) {
            roster->UpdateBackyardCharCounter();
            roster->ShowBackyardCharCounter(true);
        }
        DisableOpenMenus();
        // Must be stored before UpdateFeedingButton runs below, since that reads the area from the
        // store and not from the argument; with the old name still there it would count the pets
        // of the area just left.
        store.SetString(SaveKeys::kCurrentArea, SaveKeys::kBackyard);
    } else if (areaName == SaveKeys::kHouse) {
        OnBackyard = false;
        Activate(backyard, false);
        Activate(room, true);
        ShowButton(backyardButton, true);
        ShowButton(houseButton, false);
        SetUsable(decorateButton, true);
        if (CharacterDataManager::i) CharacterDataManager::i->ShowBackyardCharCounter(false);
        DisableOpenMenus();
        store.SetString(SaveKeys::kCurrentArea, SaveKeys::kHouse);
    }

    // Runs for any name, known or not. PlayArea switches the bounds off, so this is what puts them
    // back at home.
    Activate(houseAreaBounds, true);
    UpdateFeedingButton();
}

void GameStateManager::UpdateFeedingButton() {
    const std::string area = services().store->GetString(SaveKeys::kCurrentArea);
    // With no known area stored the button keeps whatever state it had. Otherwise a count of 0, or
    // an unset count link, disables it and passes the note along, and a count of 1 or more enables
    // it.
    if (area != SaveKeys::kHouse && area != SaveKeys::kBackyard) return;
    const int pets = links.petCountIn ? links.petCountIn(area) : 0;
    if (feedButton) feedButton->SetInteractable(pets > 0, kNoPetToFeedNote);
}

void GameStateManager::DisableOpenMenus() {
    for (Canvas* canvas :
         {feedMenu, decorate, decorateSubmenu, shopMenu, foodShop, coinShop, settingsMenu, quillby1CrossPromotionMenu}) {
        Show(canvas, false);
    }
    HideCharacterInfo();
}

void GameStateManager::HideCharacterInfo() {
    Show(characterInfo, false);
    Show(popupUi, true);
}

// Handlers of OnSwitchMenu still find the previous gameState, while handlers of OnPlayArea find
// playMode, the home scenery off and the camera already at run size. The pets are destroyed, not
// hidden, so the home needs RespawnChars or another spawn to have them again.
void GameStateManager::PlayArea() {
    OnSwitchMenu.Raise();
    RemoveCharacters();

    gameState = GameState::playMode;
    OnBackyard = false;

    Activate(playAreaBG, true);
    Activate(movingShadowHazard, true);
    Show(mainMenu, false);
    Show(playAreaUI, true);
    Activate(houseAreaBounds, false);
    Activate(backyard, false);
    Activate(room, false);
    Activate(playArea, true);
    Show(playAreaCharInfo, true);

    if (Camera* camera = scene().mainCamera()) camera->orthographicSize = kRunCameraSize;
    Activate(fallingParticle, true);
    if (SoundManager::i) SoundManager::i->ResetMusicPitch();
    if (GooglePlayInOut::Instance) GooglePlayInOut::Instance->Close();
    DisableOpenMenus();
    // Has to follow DisableOpenMenus, which closes the pet panel through HideCharacterInfo and so
    // has just shown this overlay.
    Show(popupUi, false);  // the home's overlay stays at home

    OnPlayArea.Raise();
}

void GameStateManager::RemoveGeneratedObjects() {
    if (links.removeGeneratedObjects) links.removeGeneratedObjects();
}

// All three pages are hidden before one is shown, so switching tabs never leaves two open. An
// unknown name leaves the shop frame open with no page and the tabs in their former colours. It is
// also the way back from showReceivedPet: it hides that screen, draws the pets again and destroys
// the preview objects.
void GameStateManager::Shop(std::string_view menu) {
    OnSwitchMenu.Raise();
    Show(mainMenu, false);
    Show(shopMenu, true);
    Show(feedMenu, false);
    Show(coinsUI, true);
    HideCharacterInfo();
    Show(petReceived, false);
    showAllPets();
    for (GameObject* preview : scene().FindAllWithTag(kCharacterPreviewTag)) scene().Destroy(*preview);
    Show(foodShop, false);
    Show(coinShop, false);
    Show(characterShop, false);

    if (menu == kPetShopTab) {
        Show(characterShop, true);
        ColourShopTabs(petShopButton);
    } else if (menu == kFoodShopTab) {
        Show(foodShop, true);
        ColourShopTabs(foodShopButton);
    } else if (menu == kCoinShopTab) {
        Show(coinShop, true);
        ColourShopTabs(coinShopButton);
    }
}

void GameStateManager::ColourShopTabs(const Button* chosen) {
    for (Button* tab : {petShopButton, foodShopButton, coinShopButton}) {
        if (UiImage* image = tab ? tab->targetImage() : nullptr) {
            // For the food tab, for example, the food button gets the colour read at start and the
            // pet and coin buttons get the 0.5 grey. The start colour comes from the pet shop tab
            // alone and is used for all three.
            image->color = tab == chosen ? shopDefaultColor : kUnselectedTabColor;
        }
    }
}

void GameStateManager::showReceivedPet() {
    for (Canvas* canvas : {shopMenu, characterShop, foodShop, coinShop}) Show(canvas, false);
    Show(petReceived, true);
    hideAllPets();
}

void GameStateManager::showAllPets() { SetPetsDrawn(true); }

void GameStateManager::hideAllPets() { SetPetsDrawn(false); }

// Switches only the sprites, so the pets stay in the scene, keep their tag and can be found again
// by showAllPets.
void GameStateManager::SetPetsDrawn(bool drawn) {
    for (GameObject* pet : scene().FindAllWithTag(kCharactersTag)) {
        for (SpriteRenderer* sprite : pet->GetComponentsInChildren<SpriteRenderer>(true)) sprite->SetEnabled(drawn);
    }
}

void GameStateManager::FeedingMenu() {
    OnSwitchMenu.Raise();
    Show(feedMenu, true);
    Show(mainMenu, false);
    Show(coinsUI, false);
    HideCharacterInfo();
    OnFeedingMenu.Raise();
}

void GameStateManager::Decorate() {
    OnSwitchMenu.Raise();
    Show(decorateSubmenu, true);
    for (Canvas* canvas : {mainMenu, decorate, coinsUI}) Show(canvas, false);
    HideCharacterInfo();
    // Set for the list as well as for the editor, so moving between the two keeps it true;
    // StartMainMenu clears it.
    curDecorating = true;
}

void GameStateManager::Decorating() {
    OnSwitchMenu.Raise();
    Show(decorate, true);
    Show(coinsUI, true);
    Show(decorateSubmenu, false);
    HideCharacterInfo();
    curDecorating = true;
    OnDecorating.Raise();
}

void GameStateManager::SaveDecorationEdit() { OnDoneEditingDeco.Raise(); }

void GameStateManager::SettingsMenu() {
    OnSwitchMenu.Raise();
    Show(settingsMenu, true);
    Show(mainMenu, false);
    HideCharacterInfo();
}

void GameStateManager::CloseCharacterInfoPanel() { HideCharacterInfo(); }

void GameStateManager::GameOver() {
    Show(playAreaUI, false);
    Show(playAreaCharInfo, false);
    // A second call within the delay starts the wait over, so at most one game-over screen is
    // pending.
    scene().routines().Stop(gameOverDelay_);
    gameOverDelay_ = scene().routines().Start(ShowGameOverAfterDelay(), gameObject().id());
}

Routine GameStateManager::ShowGameOverAfterDelay() {
    // The wait runs on scaled time, so pausing within the delay holds it and the screen cannot
    // come up behind the pause menu.
    co_await WaitSeconds(kGameOverDelay);
    // Going home or reviving within the delay leaves the screen unshown.
    const bool runnerAlive = links.hasRunner && links.hasRunner();
    // An unset hasRunner link counts as no runner, so the screen still appears.
    if (gameState == GameState::playMode && !runnerAlive) Show(gameOver, true);
}

// Changes only the canvases; the runner must be brought back by the caller.
void GameStateManager::Respawn() {
    Show(gameOver, false);
    Show(playAreaUI, true);
    Show(playAreaCharInfo, true);
}

void GameStateManager::Pause() {
    Show(PauseMenu, true);
    services().time.timeScale = 0.0f;
}

// Sets the scale to 1 rather than to a remembered value, so a different speed in force before the
// pause does not come back.
void GameStateManager::Resume() {
    Show(PauseMenu, false);
    services().time.timeScale = 1.0f;
}

void GameStateManager::ShowExitMenu() {
    Show(ExitGameMenu, true);
    Show(mainMenu, false);
}

void GameStateManager::HideExitMenu() { Show(ExitGameMenu, false); }

// Only raises a request; the code after the call still runs.
void GameStateManager::ExitGame() { services().quitRequested = true; }

void GameStateManager::DeleteData() { deleteAllSteps.RunAll(); }

void GameStateManager::DeleteKeysKeepingPurchases() {
    KeyValueStore& store = *services().store;
    alreadyDidIAP = HasPresenceFlag(store, SaveKeys::kAlreadyDidIAP);
    // The record of credited purchases goes on too, so a purchase the store delivers again is
    // still recognised as paid out.
    std::vector<std::pair<std::string_view, std::optional<StoredValue>>> kept;
    for (std::string_view key : {SaveKeys::kPendingPackCredit, SaveKeys::kCreditedTransactions})
        kept.emplace_back(key, store.Get(key));
    // Whatever is to survive must have been copied out by now; a new key that has to outlive
    // deletion belongs in the list above.
    store.DeleteAll();
    if (alreadyDidIAP) SetPresenceFlag(store, SaveKeys::kAlreadyDidIAP);
    for (const auto& [key, value] : kept) {
        // A key that was absent before stays absent instead of being written back with an empty
        // value.
        if (value) store.Set(key, *value);
    }
}

void GameStateManager::HandleBackKey() {
    switch (gameState) {
        case GameState::playMode:
            // While the game-over screen shows and the pause menu does not, neither branch applies
            // and the key does nothing. In the half second before that screen appears, the key
            // still pauses.
            if (!IsShown(gameOver) && !IsShown(PauseMenu)) {
                Pause();
            } else if (IsShown(PauseMenu)) {
                Resume();
            }
            return;
        case GameState::roomMode:
            HandleBackKeyAtHome();
            return;
        case GameState::titlescreenMode:
            return;
    }
}

// One press acts on one layer, so the order is the priority: questions and panels come before the
// screens they can lie over. Menus without a rule of their own end in the last branch;
// FeedingMenu, for example, hides mainMenu, so the key falls through to StartMainMenu, which
// closes it.
void GameStateManager::HandleBackKeyAtHome() {
    if (GrownUpCheck::i && GrownUpCheck::i->asking()) {
        // Back to the shop the check was asked from.
        GrownUpCheck::i->Cancel();
    } else if (IsShown(characterInfo)) {
        CloseCharacterInfoPanel();
    } else if (IsShown(charConfirmation) && CharacterDataManager::i) {
        CharacterDataManager::i->Cancel();
    } else if (SettingsUIManager::i && SettingsUIManager::i->IsAsking()) {
        SettingsUIManager::i->DeleteDataCancel();
    } else if (IsShown(petReceived)) {
        Shop(kPetShopTab);
    } else if (IsShown(decorate)) {
        // Returns to the list of decorations first, so the handlers that apply and save the edit
        // run with the editor already hidden.
        Decorate();
        SaveDecorationEdit();
    } else if (IsShown(ExitGameMenu)) {
        // Hiding the exit menu does not bring back mainMenu, which ShowExitMenu hid; StartMainMenu
        // does.
        HideExitMenu();
        StartMainMenu();
    } else if (ScreenShot::i && ScreenShot::i->IsAskingPermission()) {
        ScreenShot::i->DoNotShowPermission();
    } else if (IsShown(mainMenu)) {
        ShowExitMenu();
    } else if (IsActive(agreement) || IsActive(titleScreen) ||
               !HasPresenceFlag(*services().store, SaveKeys::kStartingCharacter)) {
        // Keeps the last branch from entering the home past the agreement, the title or the choice
        // of a first pet. The delete steps registered here leave gameState alone, so after
        // DeleteData the agreement can be up while the state is still roomMode.
        return;
    } else {
        StartMainMenu();
    }
}

void GameStateManager::RefreshPrompts() {
    const KeyValueStore& store = *services().store;
    const AchievementsManager* progress = AchievementsManager::i;
    // With no achievements manager nothing counts as done, so the rate and cross-promotion buttons
    // stay hidden; the daily button depends on its stored mark alone.
    auto done = [progress](std::string_view achievement) { return progress && progress->IsDone(achievement); };
    ShowButton(quillbyCrossPromotionButton, !HasPresenceFlag(store, SaveKeys::kQuillbyCrossPromotionDone) &&
                                                done(kCrossPromotionAchievement));
    ShowButton(rateButton, !HasPresenceFlag(store, SaveKeys::kRateDone) && done(kRateAchievement));
    ShowButton(dailyRewardButton, !HasPresenceFlag(store, SaveKeys::kDailyRewardDone));
    Show(quillby1CrossPromotionMenu, false);
    Show(RateMenu, false);
}

void GameStateManager::DailyReward() {
    KeyValueStore& store = *services().store;
    ShowButton(dailyRewardButton, false);
    // Claimed already today: a second press in the frame of the first pays nothing.
    if (HasPresenceFlag(store, SaveKeys::kDailyRewardDone)) return;
    // Marked before the coins are added and the event raised, so a handler that called DailyReward
    // again would return above without a second grant.
    SetPresenceFlag(store, SaveKeys::kDailyRewardDone);
    AddCoins(store, dailyRewardCoinsAmount);
    if (CoinCounter::i) CoinCounter::i->UpdateCounter();
    OnDailyReward.Raise();
}

void GameStateManager::Rate() {
    OnSwitchMenu.Raise();
    Show(RateMenu, true);
    Show(mainMenu, false);
}

void GameStateManager::RemoveRate() { SetPresenceFlag(*services().store, SaveKeys::kRateDone); }

void GameStateManager::QuillbyCrossPromotion() {
    OnSwitchMenu.Raise();
    Show(quillby1CrossPromotionMenu, true);
    Show(mainMenu, false);
    HideCharacterInfo();
}

void GameStateManager::RemoveQuillbyCrossPromotion() {
    SetPresenceFlag(*services().store, SaveKeys::kQuillbyCrossPromotionDone);
}

void GameStateManager::RemoveBackyardInstructions() {
    Activate(backyardInstructions, false);
    SetPresenceFlag(*services().store, SaveKeys::kBackyardInstructionsDone);
}

void GameStateManager::RemoveInstructions() {
    // Runs on every touch, so the cheap tests come first. Nothing is stored here, unlike for the
    // Backyard hint: the object is only deactivated.
    if (!startJumpingInstructions || gameState != GameState::roomMode || !TouchManager::i) return;
    const GameObject* touched = TouchManager::i->touchedObject();
    if (touched && touched->CompareTag(kCharactersTag)) startJumpingInstructions->SetActive(false);
}

void GameStateManager::ToggleLowerUi() {
    lowerUiHidden = !lowerUiHidden;
    if (lowerUiToggle)
        lowerUiToggle->transform().SetLocalRotation(lowerUiHidden ? kLowerUiHiddenTurn : kLowerUiShownTurn);
    // The targets are absolute, so pressing the toggle in mid-slide turns the buttons round
    // without adding up offsets. The first press sets lowerUiHidden, turns the toggle to 270
    // degrees and sends the buttons to (0, 360) over 0.25 s; the next sends them to (0, 0), which
    // must therefore be their resting anchored position.
    const Vec2 target = lowerUiHidden ? Vec2{0.0f, kLowerUiSlide} : Vec2{0.0f, 0.0f};
    for (Button* button : {backyardButton, houseButton, feedButton, decorateButton, shopButton})
        Slide(button, target, kLowerUiSlideSeconds);
}

// There is no matching method to leave this mode: StartMainMenu hides the two buttons and restores
// the rest, and the back key gets there because mainMenu is hidden. The overlay must be hidden
// after HideCharacterInfo, which shows it.
void GameStateManager::Screenshot() {
    OnSwitchMenu.Raise();
    Show(mainMenu, false);
    Show(coinsUI, false);
    HideCharacterInfo();
    // The prompts stay out of the picture too; entering the home shows them again.
    Show(popupUi, false);
    ShowButton(takeScreenShotButton, true);
    ShowButton(screenshotBackButton, true);
}

}  // namespace qb
