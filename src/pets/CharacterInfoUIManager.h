// The pet info panel: a tapped pet's picture, name, level, experience, hit points and favourite food,
// its mood and hygiene bars with their labels, grooming, renaming, and moving the pet between the
// House and the Backyard.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ObjectId.h"

namespace qb {

class Button;
class CharacterScript;
class GameObject;
class InputField;
class UiImage;
class UiText;
struct CharacterData;
struct GadgetData;

/// The one instance is `i`, set when it is created. The panel is the game state manager's
/// characterInfo canvas; references left unset by the scene are skipped.
class CharacterInfoUIManager : public Component {
public:
    static inline CharacterInfoUIManager* i = nullptr;
    /// Raised after a grooming.
    static inline Event OnGroom;
    /// Raised after the selected pet (curCharData) took a new name.
    static inline Event OnRename;

    static constexpr std::string_view kRenamedLog = " name was changed!";
    static constexpr std::string_view kMoodLog = "Current status points: ";
    static constexpr std::string_view kHygieneLog = "Current Hygiene points: ";
    static constexpr std::string_view kNormalizedHygieneLog = "Normalized Hygiene Points: ";

    // --- the panel (configuration) ---
    Button* closeButton = nullptr;
    UiText* charName = nullptr;
    UiImage* charIcon = nullptr;
    InputField* nameInput = nullptr;
    /// Bars whose horizontal scale shows the value, 0..1.
    UiImage* moodBar = nullptr;
    UiImage* hygieneBar = nullptr;
    UiText* moodStatus = nullptr;
    UiText* hygieneStatus = nullptr;
    UiText* favFoodType = nullptr;
    UiText* charLevelUI = nullptr;
    UiText* charExpUI = nullptr;
    UiText* charHP = nullptr;
    /// What the pet brings to its runs: its gadget's picture and a line naming it and what it does,
    /// shown for pets with a gadget only.
    GameObject* gadgetInfo = nullptr;
    UiImage* gadgetIcon = nullptr;
    UiText* gadgetText = nullptr;
    Button* groomCharButton = nullptr;
    /// Price of one grooming in coins.
    std::int32_t groomingCost = 20;
    UiText* groomPriceText = nullptr;
    /// Starts a jump run with the selected pet.
    Button* startJumping = nullptr;
    Button* transferToBackyard = nullptr;
    Button* transferToRoom = nullptr;

    // --- run-time state ---
    /// The pet whose panel is open; stale once that object is gone.
    ObjectId curCharSelected;
    /// Its record: also the pet a run started from the panel takes.
    const CharacterData* curCharData = nullptr;

    /// The panel's canvas is shown.
    bool IsOpen() const;
    /// Opens and fills the panel for the touched pet, unless a run, a menu, decoration or the
    /// screenshot mode is on.
    void ShowCharInfo();
    /// Redraws the mood bar and label of the selected pet; nothing while the panel is closed.
    void UpdateMoodBar();
    /// Redraws the hygiene bar and label; nothing while the panel is closed.
    void UpdateHygieneBar();
    /// Grooming is usable while the pet is not fully clean and the player can pay.
    void UpdateGroomButton(const CharacterScript& cs);
    /// Full hygiene for groomingCost coins, with the hit effect; the dirt goes.
    void GroomSelectedCharacter();
    /// Renames the selected pet to the name field's text, stored as typed under "_GivenName" only. A
    /// name with nothing but spaces keeps the old one.
    void InputPetName(const std::string& newName);
    /// Moves the selected pet to the Backyard while it has room, or back to the House.
    void TransferToBackyard();
    void TransferToRoom();
    /// Removes the selected pet object from the scene.
    void RemoveChar();
    /// The hit effect on the selected pet.
    void PoofEffects();

    /// The selected pet's object and stats while it is in the scene.
    GameObject* selectedPet() const;
    CharacterScript* selectedStats() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FillTexts(const CharacterScript& cs);
    void FillGadget(const std::vector<std::shared_ptr<const GadgetData>>& gadgets);
    void ShowTransferButtons();
};

}  // namespace qb
