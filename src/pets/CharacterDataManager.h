// The pet roster and the pet shop: the catalogue of pet kinds, which pets the player owns and where
// each lives (House or Backyard), placing the pets at home, and buying a chosen pet or a random one.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "pets/CharacterData.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ObjectId.h"
#include "platform/Scene.h"
#include "platform/Vec2.h"

namespace qb {

class Button;
class Canvas;
class GameObject;
class UiImage;
class UiText;

/// The one instance is `i`, set when it starts. The lists hold pointers to the catalogue's records
/// and no duplicates: a pet is owned exactly when its identifier key exists, active when its "_Active"
/// key exists, and in the Backyard list when its "_IsOnBackyard" key exists (else in the House list).
/// References left unset by the scene are skipped.
class CharacterDataManager : public Component {
public:
    static inline CharacterDataManager* i = nullptr;
    /// A pet was bought.
    static inline Event OnBuyChar;

    /// Pets are placed at home at whole-number steps from the spawn point, drawn from these ranges.
    static constexpr int kSpawnStepsMinX = -3, kSpawnStepsMaxX = 2;
    static constexpr int kSpawnStepsMinY = -8, kSpawnStepsMaxY = 2;
    /// The bought pet shown on the received-pet screen is this much larger than at home.
    static constexpr float kPreviewScale = 3.0f;
    static constexpr std::string_view kBuyLabel = "Buy";
    static constexpr std::string_view kOwnedLabel = "Owned";
    static constexpr std::string_view kBuyThisOne = "Buy this one?";
    static constexpr std::string_view kBuyRandomOne = "Buy a random one?";
    /// The random purchase is offered while at least this many pets are left to buy.
    static constexpr int kRandomNeedsPetsLeft = 2;

    /// The catalogue, in shop order. Set up by the scene and never resized after: the lists point into it.
    std::vector<Character> character;
    std::vector<const CharacterData*> ownedCharactersList;
    /// Pets placed at home when the pets are spawned: every owned pet, in the order they were added.
    std::vector<const CharacterData*> activeCharList;
    std::vector<const CharacterData*> houseCharList;
    std::vector<const CharacterData*> backyardCharList;

    /// Capacity of the Backyard.
    std::int32_t maxBackyardCharacters = 0;
    /// The Backyard counter's text, like "2/4".
    UiText* maxBackyardCharCounter = nullptr;
    /// What is shown while the Backyard is: the counter with its badge (the text's own object when unset).
    GameObject* backyardCounterBadge = nullptr;
    /// Where pets are placed at home, and the world lengths of one whole spawn step along x and y.
    Vec2 roomSpawnPoint;
    Vec2 spawnStep{1.0f, 1.0f};

    // --- the purchase confirmation ---
    Canvas* charShopConfirmation = nullptr;
    UiImage* charPreview = nullptr;
    UiText* charPriceText = nullptr;
    UiText* confirmationText = nullptr;
    Button* confirmBuy = nullptr;

    // --- the random purchase ---
    std::int32_t randomCharPrice = 0;
    /// The picture the confirmation shows for a random purchase, never the drawn pet.
    SpriteId randomCharPreview;
    Button* randomBuyButton = nullptr;

    /// The row chosen for the pending purchase; nullptr while none is pending.
    const Character* curCharSelected = nullptr;
    bool curCharIsRandom = false;
    /// The display copy of the pet just bought; stale once the shop tab destroyed it.
    ObjectId newCharPreview;
    /// The spinning ray shown behind the display copy, which takes it along; none shows none.
    ObjectTemplate rewardRay;

    // --- operations ---
    /// Rebuilds the lists from the saved keys, places every active pet at home, refreshes the shop.
    void InitializedCharacters();
    /// Each row's buy button usable, labelled kBuyLabel, unless its pet is owned (then kOwnedLabel); the
    /// random button usable while at least kRandomNeedsPetsLeft pets are left to buy. The labels stay
    /// white: an unusable button draws its own label at UiControl::kUnusableLabelAlpha.
    void UpdatePetShopUI();
    /// Opens the confirmation for the row whose buy button is `button`.
    void ShowConfirmation(const Button* button);
    /// Draws a pet not owned and opens the confirmation at the random price.
    void ShowConfirmationRandom();
    /// A row drawn uniformly from the pets not owned (nullptr when every pet is owned); marks the
    /// pending purchase as the random one.
    const Character* GetRandomChar();
    /// Carries out the pending purchase, unless its pet is owned already.
    void AddNewCharacter();
    /// Hides the confirmation.
    void Cancel();
    /// Writes the Backyard list's size and the capacity to the counter.
    void UpdateBackyardCharCounter();
    /// Shows or hides the counter; the area switch shows it in the Backyard only.
    void ShowBackyardCharCounter(bool shown);
    /// Empties the owned, active, House and Backyard lists.
    void ClearCharacterData();

    /// How many pets live in the area ("House" or "Backyard"); 0 for any other name.
    int PetCountIn(std::string_view area) const;
    bool IsOwned(const CharacterData& pet) const;
    /// The catalogue row of the pet identifier; nullptr when there is none.
    const Character* FindRow(std::string_view petId) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// A new instance of the pet's template at the world position.
    GameObject& Place(const CharacterData& pet, Vec2 position);
    void PlacePreview(const CharacterData& pet);
    void ShowRewardRay(GameObject& preview);
    void OpenConfirmation(SpriteId picture, std::int32_t price, std::string_view question);
};

}  // namespace qb
