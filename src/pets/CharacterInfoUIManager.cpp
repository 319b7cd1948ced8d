/*
 * Opens and drives the panel for one tapped pet. A touch runs ShowCharInfo, which checks that the
 * panel may open, remembers the pet as an object id plus a pointer to its record, shows the canvas
 * and then fills it. Grooming, renaming and moving work on that remembered selection: they write
 * the save store first, then bring the live pet, the roster lists and the widgets in line. Saved
 * keys are built from the record's name, so renaming and moving still work once the pet's object
 * is gone, while grooming and the hit effect need the object and do nothing without it.
 */
#include "pets/CharacterInfoUIManager.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "audiofx/ParticleEffectsManager.h"
#include "home/CharacterAI.h"
#include "home/FeedingManager.h"
#include "pets/CharacterDataManager.h"
#include "pets/CharacterScript.h"
#include "pets/CharacterTemplate.h"
#include "pets/PetStatTables.h"
#include "pickups/GadgetData.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/InputField.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"
#include "shell/TouchManager.h"
#include "wallet/CoinCounter.h"

namespace qb {
namespace {

constexpr std::string_view kAlreadyCleanNote = "Already clean";

bool Shown(const Canvas* canvas) {
    return canvas && canvas->shown();
}

void ShowControl(Component* control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

void SetText(UiText* text, std::string value) {
    if (text) text->text = std::move(value);
}

/// A float in its shortest form: 3 for 3.0, 4.5 for 4.5.
std::string Shortest(float value) {
    // std::to_chars writes no terminating null, so the string is built from the range up to the
    // returned end.
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return {digits.data(), end};
}

/// The bar's horizontal scale for a share, drawn within the bar's track.
void SetBar(UiImage* bar, float share) {
    // The clamp keeps a share of 1.2 at the full track and one of -0.1 at an empty bar instead of
    // a mirrored one.
    if (bar) bar->transform().SetLocalScale({std::clamp(share, 0.0f, 1.0f), 1.0f});
}

bool IsBlank(std::string_view name) {
    // Only spaces and tabs count as blank; an empty name has no other character either, so it is
    // blank too.
    return name.find_first_not_of(" \t") == std::string_view::npos;
}

void Remove(std::vector<const CharacterData*>& list, const CharacterData* pet) {
    // Matches by address, so the pointer must be to the very record the list holds; a pet not in
    // the list leaves it unchanged.
    list.erase(std::remove(list.begin(), list.end(), pet), list.end());
}
void AddOnce(std::vector<const CharacterData*>& list, const CharacterData* pet) {
    if (std::find(list.begin(), list.end(), pet) == list.end()) list.push_back(pet);
}

}  // namespace

void CharacterInfoUIManager::Awake() {
    i = this;
}

void CharacterInfoUIManager::Start() {
    i = this;
    TouchManager::OnTouch.Subscribe([this] { ShowCharInfo(); });
}

void CharacterInfoUIManager::OnDestroy() {
    // Clears the pointer only if it is still this instance, so a newer one that has already
    // registered itself stays reachable.
    if (i == this) i = nullptr;
}

bool CharacterInfoUIManager::IsOpen() const {
    const GameStateManager* flow = GameStateManager::i;
    return flow && Shown(flow->characterInfo);
}

GameObject* CharacterInfoUIManager::selectedPet() const {
    // Both an id that no longer resolves and an object already marked destroyed count as no
    // selection, so callers need only a null check.
    GameObject* pet = scene().Resolve(curCharSelected);
    return pet && !pet->IsDestroyed() ? pet : nullptr;
}

CharacterScript* CharacterInfoUIManager::selectedStats() const {
    GameObject* pet = selectedPet();
    return pet ? pet->GetComponent<CharacterScript>() : nullptr;
}

void CharacterInfoUIManager::ShowCharInfo() {
    GameStateManager* flow = GameStateManager::i;
    GameObject* pet = TouchManager::i ? TouchManager::i->touchedObject() : nullptr;
    if (!flow || !pet || pet->IsDestroyed() || !pet->CompareTag(CharacterTemplate::kTag)) return;
    const bool screenshotMode =
        flow->screenshotBackButton && flow->screenshotBackButton->gameObject().activeSelf();
    // All these states share the touch event with the panel, so a tap on a pet during any of them
    // must leave the current selection untouched.
    if (flow->gameState != GameState::roomMode || Shown(flow->settingsMenu) || Shown(flow->shopMenu) ||
        flow->curDecorating || Shown(flow->feedMenu) || screenshotMode) {
        return;
    }
    CharacterScript* cs = pet->GetComponent<CharacterScript>();
    if (!cs || !cs->characterData) return;

    if (flow->popupUi) flow->popupUi->SetShown(false);
    // The selection is set before the canvas is shown and the bars are drawn: UpdateMoodBar and
    // UpdateHygieneBar return early unless the panel is open and curCharData is set.
    curCharSelected = pet->id();
    curCharData = cs->characterData.get();
    UpdateGroomButton(*cs);
    if (charIcon) charIcon->sprite = cs->headIcon;
    if (flow->characterInfo) flow->characterInfo->SetShown(true);
    FillTexts(*cs);
    ShowTransferButtons();
    UpdateGroomButton(*cs);
    UpdateMoodBar();
    UpdateHygieneBar();
}

void CharacterInfoUIManager::FillTexts(const CharacterScript& cs) {
    SetText(charName, cs.petName);
    SetText(charLevelUI, std::to_string(cs.curCharLevel));
    SetText(charExpUI, std::to_string(cs.curExp) + "/" + std::to_string(cs.expNeededForNextLevel));
    SetText(charHP, Shortest(cs.hitPoints));
    const CharacterAI* ai = cs.gameObject().GetComponent<CharacterAI>();
    SetText(favFoodType, ai ? ai->favFoodType : std::string());
    SetText(groomPriceText, std::to_string(groomingCost));
    FillGadget(cs.characterData ? cs.characterData->gadgets
                                : std::vector<std::shared_ptr<const GadgetData>>{});
}

void CharacterInfoUIManager::FillGadget(const std::vector<std::shared_ptr<const GadgetData>>& gadgets) {
    // Only the first gadget is shown. An empty list or a null first entry hides the whole block,
    // and the icon and text then keep their old content out of sight.
    const GadgetData* gadget = gadgets.empty() ? nullptr : gadgets.front().get();
    if (gadgetInfo) gadgetInfo->SetActive(gadget != nullptr);
    if (!gadget) return;
    if (gadgetIcon) gadgetIcon->sprite = gadget->icon;
    SetText(gadgetText, gadget->displayName + ": " + gadget->description);
}

void CharacterInfoUIManager::ShowTransferButtons() {
    const std::string area = services().store->GetString(SaveKeys::kCurrentArea);
    const CharacterDataManager* roster = CharacterDataManager::i;
    if (area == SaveKeys::kHouse) {
        ShowControl(transferToBackyard, true);
        ShowControl(transferToRoom, false);
        // With a capacity of 4, three pets in the Backyard leave the button usable and four do
        // not. Without a roster there is no known room, so the button is shown but unusable.
        const bool room = roster && static_cast<std::int32_t>(roster->backyardCharList.size()) <
                                        roster->maxBackyardCharacters;
        if (transferToBackyard) transferToBackyard->SetInteractable(room);
    } else if (area == SaveKeys::kBackyard) {
        ShowControl(transferToRoom, true);
        ShowControl(transferToBackyard, false);
    }
}

void CharacterInfoUIManager::Update() {
    const bool feeding = FeedingManager::i && FeedingManager::i->currentlyfeeding;
    // The explicit list type is needed because the entries are of different widget classes, which
    // convert to the common Component pointer.
    for (Component* control :
         std::initializer_list<Component*>{startJumping, groomCharButton, groomPriceText}) {
        ShowControl(control, !feeding);
    }
    if (feeding) {
        // Feeding only hides the transfer buttons. Which of the two belongs on screen depends on
        // the area, so ShowTransferButtons brings the right one back when the panel is next
        // opened.
        ShowControl(transferToBackyard, false);
        ShowControl(transferToRoom, false);
    }
}

void CharacterInfoUIManager::UpdateMoodBar() {
    if (!IsOpen() || !curCharData) return;
    const float stored =
        services().store->GetFloat(SaveKeys::PetKey(curCharData->name, SaveKeys::kStatusPointsSuffix));
    const float mood = round2(stored);
    Log::Info(kMoodLog, mood);
    SetBar(moodBar, mood);
    // The label is chosen from the stored value and not from the rounded one the bar uses, so
    // rounding cannot push a pet across a label's limit.
    SetText(moodStatus, std::string(PetStatTables::MoodLabel(stored)));
}

void CharacterInfoUIManager::UpdateHygieneBar() {
    if (!IsOpen() || !curCharData) return;
    const float stored =
        services().store->GetFloat(SaveKeys::PetKey(curCharData->name, SaveKeys::kHygienePointsSuffix));
    const float hygiene = round2(stored);
    Log::Info(kHygieneLog, hygiene);
    const CharacterScript* cs = selectedStats();
    // The pet's own full value is preferred; the table's constant stands in when the object has
    // left the scene, which keeps the divisor defined.
    const float full = cs ? cs->hygienePoints : PetStatTables::kFullHygiene;
    const float share = round2(hygiene / full);
    Log::Info(kNormalizedHygieneLog, share);
    SetBar(hygieneBar, share);
    SetText(hygieneStatus, std::string(PetStatTables::HygieneLabel(stored)));
}

void CharacterInfoUIManager::UpdateGroomButton(const CharacterScript& cs) {
    if (!groomCharButton) return;
    const KeyValueStore& store = *services().store;
    const float hygiene = store.GetFloat(SaveKeys::PetKey(cs.petId(), SaveKeys::kHygienePointsSuffix));
    // Exact float comparison works here because a full pet's key holds a copy of this same value,
    // written by grooming or by the pet's first load.
    const bool clean = hygiene == cs.hygienePoints;
    groomCharButton->SetInteractable(!clean && CoinBalance(store) >= groomingCost,
                                     clean ? std::string(kAlreadyCleanNote) : MoreCoinsNote(store, groomingCost));
}

void CharacterInfoUIManager::GroomSelectedCharacter() {
    CharacterScript* cs = selectedStats();
    if (!cs) return;
    KeyValueStore& store = *services().store;
    const std::string key = SaveKeys::PetKey(cs->petId(), SaveKeys::kHygienePointsSuffix);
    // Checks the store again instead of relying on the button's state, so a second call straight
    // after a grooming charges nothing. A balance equal to the cost is enough.
    if (store.GetFloat(key) == cs->hygienePoints || CoinBalance(store) < groomingCost) return;

    store.SetFloat(key, cs->hygienePoints);
    cs->curHygienePoints = cs->hygienePoints;
    AddCoins(store, -groomingCost);
    if (CoinCounter::i) CoinCounter::i->UpdateCounter();
    // These refreshes read the store, so they must follow both the hygiene write and the payment;
    // otherwise the button would still offer a grooming for a clean pet.
    UpdateGroomButton(*cs);
    UpdateHygieneBar();
    PoofEffects();
    cs->UpdateDirtSprites();
    OnGroom.Raise();
}

void CharacterInfoUIManager::InputPetName(const std::string& newName) {
    // The text is copied before the field is cleared. The argument counts only when no name field
    // is set.
    const std::string name = nameInput ? nameInput->text : newName;
    if (nameInput) nameInput->text.clear();
    if (!curCharData || IsBlank(name)) return;

    // The key uses the record's name, never the display name, so renaming does not detach the pet
    // from its other saved values.
    services().store->SetString(SaveKeys::PetKey(curCharData->name, SaveKeys::kGivenNameSuffix), name);
    CharacterScript* cs = selectedStats();
    if (cs) cs->petName = name;
    SetText(charName, name);
    Log::Info(cs ? cs->gameObject().name() : curCharData->name, kRenamedLog);
    OnRename.Raise();
}

void CharacterInfoUIManager::TransferToBackyard() {
    CharacterDataManager* roster = CharacterDataManager::i;
    if (!curCharData || !roster) return;
    // Tests the list's size before anything is written, so a full Backyard leaves the key and both
    // lists as they were.
    if (static_cast<std::int32_t>(roster->backyardCharList.size()) >= roster->maxBackyardCharacters) return;
    SetPresenceFlag(*services().store, SaveKeys::PetKey(curCharData->name, SaveKeys::kIsOnBackyardSuffix));
    AddOnce(roster->backyardCharList, curCharData);
    Remove(roster->houseCharList, curCharData);
    if (GameStateManager::i) GameStateManager::i->UpdateFeedingButton();
    PoofEffects();
}

void CharacterInfoUIManager::TransferToRoom() {
    CharacterDataManager* roster = CharacterDataManager::i;
    if (!curCharData || !roster) return;
    // Living in the House is stored as the absence of this key, so moving back deletes it instead
    // of writing a value. The House has no capacity to check.
    services().store->DeleteKey(SaveKeys::PetKey(curCharData->name, SaveKeys::kIsOnBackyardSuffix));
    AddOnce(roster->houseCharList, curCharData);
    Remove(roster->backyardCharList, curCharData);
    if (GameStateManager::i) GameStateManager::i->UpdateFeedingButton();
    roster->UpdateBackyardCharCounter();
    PoofEffects();
}

void CharacterInfoUIManager::RemoveChar() {
    // The transfers play their effect at the pet's position, so removal has to come after them:
    // once the object is destroyed, selectedPet returns null and PoofEffects does nothing.
    if (GameObject* pet = selectedPet()) scene().Destroy(*pet);
}

void CharacterInfoUIManager::PoofEffects() {
    const GameObject* pet = selectedPet();
    if (pet && ParticleEffectsManager::i)
        ParticleEffectsManager::i->PlayProjectileHit(pet->transform().position());
}

}  // namespace qb
