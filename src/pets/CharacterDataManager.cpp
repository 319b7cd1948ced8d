/*
 * Keeps track of which pets the player owns, which are active and which area each belongs to, and
 * runs the shop that sells them. At start the saved presence flags fill the in-memory lists, and
 * every active pet is placed in the scene. A purchase takes two steps: a confirmation call stores
 * the selected row and whether it was a random draw, then AddNewCharacter charges for that
 * selection, updates lists and store together, and shows a preview. The lists hold plain pointers
 * to records kept alive by the shop rows, so those rows must outlive them.
 */
#include "pets/CharacterDataManager.h"

#include <algorithm>
#include <string>

#include "pets/CharacterScript.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "services/AchievementsManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"
#include "wallet/CoinCounter.h"

namespace qb {
namespace {

constexpr std::string_view kPreviewTag = "CharacterPreview";
constexpr std::string_view kWalkingFlag = "isWalking";
constexpr std::string_view kRandomPriceLog = "RANDOM PRICE";
constexpr std::string_view kFirstPetAchievement = "achievement_zeppa_up";
constexpr std::string_view kManyPetsAchievement = "achievement_the_more_the_merrier";

// Compares addresses, not names, so it relies on each pet kind having a single shared record.
bool Holds(const std::vector<const CharacterData*>& list, const CharacterData* pet) {
    return std::find(list.begin(), list.end(), pet) != list.end();
}
void AddOnce(std::vector<const CharacterData*>& list, const CharacterData* pet) {
    if (!Holds(list, pet)) list.push_back(pet);
}

void SetUpBuyButton(Button* button, bool usable, std::string_view label) {
    if (!button) return;
    button->SetInteractable(usable);
    if (UiText* text = button->label()) text->text = std::string(label);
}

}  // namespace

void CharacterDataManager::Start() {
    i = this;
    if (charShopConfirmation) charShopConfirmation->SetShown(false);
    InitializedCharacters();
}

// Clears the shared pointer only while it still refers to this object, so a successor that has
// already started stays registered.
void CharacterDataManager::OnDestroy() {
    if (i == this) i = nullptr;
}

bool CharacterDataManager::IsOwned(const CharacterData& pet) const {
    return Holds(ownedCharactersList, &pet);
}

// The result points into the row list and is valid only until that list is resized; an unknown id
// gives nullptr.
const Character* CharacterDataManager::FindRow(std::string_view petId) const {
    const auto row = std::find_if(character.begin(), character.end(), [&](const Character& c) {
        return c.characterData && c.characterData->name == petId;
    });
    return row == character.end() ? nullptr : &*row;
}

// Counts pets assigned to the area, not instances in the scene; any other name, including an empty
// one, gives 0.
int CharacterDataManager::PetCountIn(std::string_view area) const {
    if (area == SaveKeys::kHouse) return static_cast<int>(houseCharList.size());
    if (area == SaveKeys::kBackyard) return static_cast<int>(backyardCharList.size());
    return 0;
}

GameObject& CharacterDataManager::Place(const CharacterData& pet, Vec2 position) {
    GameObject& instance = scene().Instantiate(pet.characterPrefab);
    instance.transform().SetPosition(position);
    instance.transform().SetRotation(0.0f);
    return instance;
}

// Meant to run once: a repeated call would add no list duplicates, but would place every active
// pet again.
void CharacterDataManager::InitializedCharacters() {
    const KeyValueStore& store = *services().store;
    for (const Character& row : character) {
        const CharacterData* pet = row.characterData.get();
        if (!pet) continue;
        // The bare pet name is the key that marks ownership; the same name with a suffix marks the
        // other states.
        if (HasPresenceFlag(store, pet->name)) AddOnce(ownedCharactersList, pet);
        if (HasPresenceFlag(store, SaveKeys::PetKey(pet->name, SaveKeys::kActiveSuffix)))
            AddOnce(activeCharList, pet);
    }

    Random& random = services().random;
    for (const CharacterData* pet : activeCharList) {
        // Spreads pets over a grid around the spawn point: steps of 2 and -1 with a spawnStep of
        // (0.5, 0.5) shift a pet by (1, -0.5).
        const int stepsX = random.Range(kSpawnStepsMinX, kSpawnStepsMaxX);
        const int stepsY = random.Range(kSpawnStepsMinY, kSpawnStepsMaxY);
        Place(*pet, roomSpawnPoint +
                        Vec2::Scale({static_cast<float>(stepsX), static_cast<float>(stepsY)}, spawnStep));
        if (HasPresenceFlag(store, SaveKeys::PetKey(pet->name, SaveKeys::kIsOnBackyardSuffix))) {
            AddOnce(backyardCharList, pet);
        } else {
            AddOnce(houseCharList, pet);
        }
    }
    UpdatePetShopUI();
    UpdateBackyardCharCounter();
}

void CharacterDataManager::UpdatePetShopUI() {
    int petsLeft = 0;
    for (const Character& row : character) {
        const bool owned = row.characterData && IsOwned(*row.characterData);
        if (!owned) ++petsLeft;
        SetUpBuyButton(row.buyButton, !owned, owned ? kOwnedLabel : kBuyLabel);
    }
    if (randomBuyButton) randomBuyButton->SetInteractable(petsLeft >= kRandomNeedsPetsLeft);
}

// Shared by both kinds of purchase. Confirming is possible when the balance is at least the price,
// so exactly 100 coins are enough for a price of 100.
void CharacterDataManager::OpenConfirmation(SpriteId picture, std::int32_t price, std::string_view question) {
    if (charShopConfirmation) charShopConfirmation->SetShown(true);
    const KeyValueStore& store = *services().store;
    if (confirmBuy) confirmBuy->SetInteractable(CoinBalance(store) >= price, MoreCoinsNote(store, price));
    if (charPreview) charPreview->sprite = picture;
    if (charPriceText) charPriceText->text = std::to_string(price);
    if (confirmationText) confirmationText->text = std::string(question);
}

void CharacterDataManager::ShowConfirmation(const Button* button) {
    // The null test matters because a row without a button stores nullptr, which a null argument
    // would otherwise match.
    const auto row = std::find_if(character.begin(), character.end(),
                                  [&](const Character& c) { return button && c.buyButton == button; });
    if (row == character.end() || !row->characterData) return;
    // Points into the row list, so the rows must not be resized or reordered while the
    // confirmation is open.
    curCharSelected = &*row;
    // An earlier random draw may have left this true, which would charge the random price for a
    // chosen pet.
    curCharIsRandom = false;
    OpenConfirmation(row->characterData->charSprite, row->characterData->price, kBuyThisOne);
}

void CharacterDataManager::ShowConfirmationRandom() {
    const Character* drawn = GetRandomChar();
    if (!drawn) return;
    curCharSelected = drawn;
    OpenConfirmation(randomCharPreview, randomCharPrice, kBuyRandomOne);
}

// Besides drawing, it marks the selection as random, which later decides the price charged. When
// no pet is left it returns nullptr and leaves the flag alone.
const Character* CharacterDataManager::GetRandomChar() {
    std::vector<const Character*> notOwned;
    for (const Character& row : character) {
        if (row.characterData && !IsOwned(*row.characterData)) notOwned.push_back(&row);
    }
    if (notOwned.empty()) return nullptr;
    curCharIsRandom = true;
    // Range is given the last index, not the count: three unowned pets give Range(0, 2).
    const int last = static_cast<int>(notOwned.size()) - 1;
    return notOwned[static_cast<std::size_t>(services().random.Range(0, last))];
}

void CharacterDataManager::AddNewCharacter() {
    if (!curCharSelected || !curCharSelected->characterData) return;
    const CharacterData& pet = *curCharSelected->characterData;
    // The selection stays set after a purchase, so this check keeps a second call from charging
    // again.
    if (IsOwned(pet)) return;
    KeyValueStore& store = *services().store;

    if (curCharIsRandom) {
        // A random purchase costs the same whichever pet was drawn; the pet's own price is
        // ignored.
        AddCoins(store, -randomCharPrice);
        Log::Info(kRandomPriceLog);
    } else {
        AddCoins(store, -pet.price);
    }
    ownedCharactersList.push_back(&pet);
    SetPresenceFlag(store, pet.name);

    PlacePreview(pet);

    if (!Holds(activeCharList, &pet)) {
        activeCharList.push_back(&pet);
        SetPresenceFlag(store, SaveKeys::PetKey(pet.name, SaveKeys::kActiveSuffix));
        // A pet bought while the Backyard is shown joins the House, and appears there next time.
        if (store.GetString(SaveKeys::kCurrentArea) == SaveKeys::kHouse) Place(pet, roomSpawnPoint);
        // No area key is written: at the next launch a missing backyard flag puts the pet in the
        // House.
        AddOnce(houseCharList, &pet);
    }

    if (charShopConfirmation) charShopConfirmation->SetShown(false);
    UpdatePetShopUI();
    if (CoinCounter::i) CoinCounter::i->UpdateCounter();
    if (AchievementsManager* achievements = AchievementsManager::i) {
        achievements->AdvanceUnlessDone(kFirstPetAchievement, 1);
        achievements->AdvanceUnlessDone(kManyPetsAchievement, 1);
    }
    // Raised last, so listeners find the lists, the store and the shop already up to date.
    OnBuyChar.Raise();
}

// Builds a display-only copy, separate from the instance that lives in the House. Without
// colliders and with its own tag, it is not found as an ordinary pet.
void CharacterDataManager::PlacePreview(const CharacterData& pet) {
    GameObject& preview = Place(pet, roomSpawnPoint);
    newCharPreview = preview.id();
    for (Collider* collider : preview.GetComponentsInChildren<Collider>(true)) collider->SetEnabled(false);
    preview.SetTag(std::string(kPreviewTag));
    preview.transform().SetLocalScale({kPreviewScale, kPreviewScale});
    if (rewardRay) ShowRewardRay(preview);
    if (auto* animator = preview.GetComponentInChildren<Animator>()) animator->SetBool(kWalkingFlag, true);
    // It loaded its mood and hygiene on creation, but never starts, wanders or runs.
    if (auto* stats = preview.GetComponent<CharacterScript>()) {
        if (stats->homeBehaviour) stats->homeBehaviour->SetEnabled(false);
        if (stats->runBehaviour) stats->runBehaviour->SetEnabled(false);
        stats->SetEnabled(false);
    }
}

void CharacterDataManager::ShowRewardRay(GameObject& preview) {
    GameObject& ray = scene().Instantiate(rewardRay, &preview);
    const auto* box = preview.GetComponent<BoxCollider2D>();
    ray.transform().SetLocalPosition(box ? box->offset() : Vec2{});
    // Behind every part of the pet.
    auto* glow = ray.GetComponent<SpriteRenderer>();
    if (!glow) return;
    // Ends one below the lowest pet part, unless the glow is already lower: parts at 3 and 5 with
    // a glow at 4 give 2. The glow is skipped because it is now a child of the preview itself.
    int backmost = glow->sortingOrder;
    for (const SpriteRenderer* part : preview.GetComponentsInChildren<SpriteRenderer>()) {
        if (part != glow) backmost = std::min(backmost, part->sortingOrder - 1);
    }
    glow->sortingOrder = backmost;
}

void CharacterDataManager::Cancel() {
    if (charShopConfirmation) charShopConfirmation->SetShown(false);
}

void CharacterDataManager::UpdateBackyardCharCounter() {
    if (!maxBackyardCharCounter) return;
    maxBackyardCharCounter->text =
        std::to_string(backyardCharList.size()) + "/" + std::to_string(maxBackyardCharacters);
}

void CharacterDataManager::ShowBackyardCharCounter(bool shown) {
    // Switches the badge when there is one, otherwise the counter text's own object.
    GameObject* counter = backyardCounterBadge;
    if (!counter && maxBackyardCharCounter) counter = &maxBackyardCharCounter->gameObject();
    if (counter) counter->SetActive(shown);
}

// Empties only the lists in memory; saved flags, placed pets and the shop's buttons are not
// touched here.
void CharacterDataManager::ClearCharacterData() {
    ownedCharactersList.clear();
    activeCharList.clear();
    houseCharList.clear();
    backyardCharList.clear();
}

}  // namespace qb
