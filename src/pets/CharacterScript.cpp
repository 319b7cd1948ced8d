/*
 * Keeps one pet instance in step with its saved values. Awake loads mood and hygiene, then Start
 * records the sprites' base orders, decides whether the instance stays, loads level and name, and
 * switches the parts between home and run. Changes go to the store and are read back into memory,
 * since other instances of the same pet use the same keys. LateUpdate then re-sorts the sprites by
 * height at intervals while no run is on.
 */
#include "pets/CharacterScript.h"

#include <cmath>

#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {

// The parameter has been moved from by the time the body runs, so the body reads the member. A
// null record gets past this constructor, but petId dereferences it, so Awake needs a real one.
CharacterScript::CharacterScript(std::shared_ptr<const CharacterData> data) : characterData(std::move(data)) {
    if (characterData) headIcon = characterData->headIcon;
}

std::string CharacterScript::Key(std::string_view suffix) const {
    return SaveKeys::PetKey(petId(), suffix);
}

void CharacterScript::Awake() {
    LoadMood();
    LoadHygiene();
}

void CharacterScript::LoadMood() {
    KeyValueStore& store = *services().store;
    const std::string key = Key(SaveKeys::kStatusPointsSuffix);
    // The key's presence is tested, not its value, because a stored 0 is a real mood that must not
    // be refilled.
    if (!store.HasKey(key)) store.SetFloat(key, PetStatTables::kFullMood);
    curMoodPoints = store.GetFloat(key);
    if (curMoodPoints <= 0.0f) {
        store.SetFloat(key, 0.0f);
        curMoodPoints = 0.0f;
    }
}

void CharacterScript::LoadHygiene() {
    KeyValueStore& store = *services().store;
    const std::string key = Key(SaveKeys::kHygienePointsSuffix);
    hygienePoints = PetStatTables::kFullHygiene;
    if (store.HasKey(key)) {
        curHygienePoints = store.GetFloat(key);
    } else {
        store.SetFloat(key, hygienePoints);
        curHygienePoints = store.GetFloat(key);
        Log::Info("Hygiene Points saved. ", curHygienePoints, "/", hygienePoints);
    }
    // A reduction can store less than zero, such as 3 - 5 = -2; loading brings both the store and
    // the member back to 0.
    if (curHygienePoints <= 0.0f) {
        store.SetFloat(key, 0.0f);
        curHygienePoints = 0.0f;
    }
}

void CharacterScript::Start() {
    // An unset part still gets an entry, because RefreshDrawingOrder pairs the two vectors by
    // index. Parts must not be added after this point.
    for (const SpriteRenderer* part : heightSortedParts)
        baseSortOrders_.push_back(part ? part->sortingOrder : 0);

    // The destruction waits for the end of the frame; the instance still sets itself up until then.
    if (!BelongsInScene()) scene().Destroy(gameObject());

    UpdateCharLevel();

    KeyValueStore& store = *services().store;
    const std::string nameKey = Key(SaveKeys::kGivenNameSuffix);
    // A pet without a given name starts with its identifier, which is saved as its name at once.
    if (!store.HasKey(nameKey)) store.SetString(nameKey, petId());
    petName = store.GetString(nameKey);

    SetUpBehaviour();
    UpdateDirtSprites();
}

bool CharacterScript::BelongsInScene() const {
    const GameStateManager* flow = GameStateManager::i;
    if (!flow) return true;
    switch (flow->gameState) {
        case GameState::titlescreenMode:
            return false;
        case GameState::roomMode: {
            const bool livesInBackyard =
                HasPresenceFlag(*services().store, Key(SaveKeys::kIsOnBackyardSuffix));
            // The pet stays only if its home and the area shown agree: a Backyard pet while the
            // House is shown gives true == false, and Start destroys it.
            return livesInBackyard == flow->OnBackyard;
        }
        case GameState::playMode:
            return true;
    }
    return true;
}

void CharacterScript::SetUpBehaviour() {
    // Without a game state manager the pet is set up for home. This runs from Start only, so an
    // instance keeps its set-up if the game state changes later.
    const bool onRun = GameStateManager::i && GameStateManager::i->gameState == GameState::playMode;
    if (runBehaviour) runBehaviour->SetEnabled(onRun);
    if (homeBehaviour) homeBehaviour->SetEnabled(!onRun);
    if (body) body->SetGravityScale(onRun ? kRunGravityScale : kHomeGravityScale);
    if (upperCollider) upperCollider->SetEnabled(onRun);
    if (smokeParticleEffect) smokeParticleEffect->SetActive(onRun);
    if (onRun) {
        if (highlight) highlight->SetEnabled(false);
        if (shadow) shadow->SetActive(false);
        return;
    }
    if (shadow) {
        if (auto* sprite = shadow->GetComponent<SpriteRenderer>()) sprite->sortingOrder = kShadowOrder;
    }
    if (highlight) highlight->sortingOrder = kHighlightOrder;
}

void CharacterScript::UpdateCharLevel() {
    KeyValueStore& store = *services().store;
    const std::string levelKey = Key(SaveKeys::kCharLevelSuffix);
    if (store.HasKey(levelKey)) {
        curCharLevel = store.GetInt(levelKey);
    } else {
        store.SetInt(levelKey, startingCharLevel);
        curCharLevel = startingCharLevel;
        expNeededForNextLevel = LevelRow{}.expNeededForNextLevel;
    }
    // Experience is loaded before the table is applied, and both must be done before the
    // comparison below, which needs the total and the current level's threshold.
    UpdateExp();
    UpdateHPandNeededExp();

    // Reaching the threshold exactly is enough. One call climbs one level at most; any surplus
    // past the next threshold waits for the next call.
    if (curExp >= expNeededForNextLevel) {
        if (maxLevelReached) {
            curCharLevel = maxLevel;
            curExp = expNeededForNextLevel;
            return;
        }
        // A stored level past the table (only a damaged save has one) has nothing left to climb to.
        if (const std::int32_t stored = store.GetInt(levelKey); stored < maxLevel) {
            store.SetInt(levelKey, stored + 1);
            lastLevelledUp = petId();
            // Listeners run when the store already holds the new level but curCharLevel still has
            // the old one, which UpdateLevel replaces just after.
            OnLevelUp.Raise();
        }
        UpdateExp();
        UpdateLevel();
        UpdateHPandNeededExp();
    }
    // The stored total keeps growing; only the shown experience stops at the last threshold.
    if (maxLevelReached) {
        // Also applies when the level-up above has just reached the last level, and lifts a lower
        // total to the threshold. Only the members change, so the stored total survives.
        curCharLevel = maxLevel;
        curExp = expNeededForNextLevel;
    }
}

void CharacterScript::UpdateExp() {
    KeyValueStore& store = *services().store;
    const std::string key = Key(SaveKeys::kCharExpSuffix);
    if (!store.HasKey(key)) {
        store.SetInt(key, curExp);
    } else {
        curExp = store.GetInt(key);
    }
}

void CharacterScript::UpdateLevel() {
    KeyValueStore& store = *services().store;
    const std::string key = Key(SaveKeys::kCharLevelSuffix);
    if (store.HasKey(key)) {
        curCharLevel = store.GetInt(key);
    } else {
        store.SetInt(key, startingCharLevel);
        curCharLevel = startingCharLevel;
        expNeededForNextLevel = LevelRow{}.expNeededForNextLevel;
    }
}

void CharacterScript::UpdateHPandNeededExp() {
    const LevelRow* row = PetStatTables::LevelRowFor(curCharLevel);
    if (!row) return;
    hitPoints = row->hitPoints;
    expNeededForNextLevel = row->expNeededForNextLevel;
    // The flag is only ever set here, never cleared, so applying a lower level later would leave
    // it on.
    if (row->maxLevelReached) maxLevelReached = true;
}

void CharacterScript::reduceStatusPoints() {
    KeyValueStore& store = *services().store;
    const std::string key = Key(SaveKeys::kStatusPointsSuffix);
    // The store decides whether anything is left, while the subtraction starts from memory. If
    // another instance has already stored 0, the result is 0 even when curMoodPoints is still 0.5.
    store.SetFloat(key, store.GetFloat(key) > 0.0f ? round2(curMoodPoints - PetStatTables::kMoodStep) : 0.0f);
    curMoodPoints = store.GetFloat(key);
}

void CharacterScript::reduceHygienePoints(float reductionAmount) {
    KeyValueStore& store = *services().store;
    const std::string key = Key(SaveKeys::kHygienePointsSuffix);
    store.SetFloat(key, store.GetFloat(key) > 0.0f ? round2(curHygienePoints - reductionAmount) : 0.0f);
    curHygienePoints = store.GetFloat(key);
    UpdateDirtSprites();
}

void CharacterScript::UpdateDirtSprites() {
    const DirtShown dirt =
        PetStatTables::DirtFor(services().store->GetFloat(Key(SaveKeys::kHygienePointsSuffix)));
    // The head overlay shows for every state but None, so HeadAndBody turns on both.
    if (dirtHead) dirtHead->SetActive(dirt != DirtShown::None);
    if (dirtBody) dirtBody->SetActive(dirt == DirtShown::HeadAndBody);
}

void CharacterScript::LateUpdate() {
    if (GameStateManager::i && GameStateManager::i->gameState == GameState::playMode) return;
    // The timer starts at 0, so the first pass sorts at once. With timerMax 0.1 and frames of 0.03
    // s, the next sort comes on the fourth frame.
    timer -= services().time.deltaTime;
    if (timer > 0.0f) return;
    timer = timerMax;
    RefreshDrawingOrder();
}

void CharacterScript::RefreshDrawingOrder() {
    // Truncated towards zero, so pets lower on the screen come out in front.
    const int fromHeight = static_cast<int>(transform().position().y * kOrderPerHeight);
    // The offset is added to the recorded base, not to the current order, so repeated refreshes do
    // not pile up. With base 3, a pet at y = 1.5 gets 3 - 150 = -147 and one at y = -2 gets 203,
    // in front of it.
    for (std::size_t index = 0; index < heightSortedParts.size(); ++index) {
        if (SpriteRenderer* part = heightSortedParts[index])
            part->sortingOrder = baseSortOrders_[index] + fromHeight;
    }
}

}  // namespace qb
