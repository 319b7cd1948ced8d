/*
 * Turns game events into changes of the pets' album pages in the save store. The pet handlers load
 * a page, change it and store it again, so no page is held between events; a joining pet gets a
 * new page instead. Coins and knocked-out enemies are counted in fields during a run and move into
 * the page at each game over. Without a clock Awake returns before it subscribes to anything,
 * which is why the handlers use the clock unchecked.
 */
#include "album/AlbumRecorder.h"

#include <cmath>

#include "enemies/EnemyAI.h"
#include "home/CharacterAI.h"
#include "pets/CharacterData.h"
#include "pets/CharacterDataManager.h"
#include "pets/CharacterInfoUIManager.h"
#include "pets/CharacterScript.h"
#include "pets/PetStatTables.h"
#include "pickups/CoinScript.h"
#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "run/PlayAreaManager.h"
#include "run/ScoreManager.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/StartingScreenScript.h"

namespace qb {

void AlbumRecorder::Awake() {
    i = this;
    // Every entry of a page has its day: without a calendar nothing is kept.
    if (!services().clock) return;
    KeyValueStore& store = *services().store;
    for (const std::string& petId : petIds) {
        // A pet is owned when the store has a key equal to its identifier. Existing pages are left
        // alone, so waking again in another scene changes nothing in them.
        if (store.HasKey(petId) && !store.HasKey(SaveKeys::PetKey(petId, SaveKeys::kAlbumSuffix)))
            Keep(petId, AlbumPage::FromSave(store, petId));
    }
    // The events bring no arguments: each handler reads what happened from the sender's instance
    // or static fields, which must be set before the event fires.
    CharacterDataManager::OnBuyChar.Subscribe([this] {
        const CharacterDataManager* roster = CharacterDataManager::i;
        if (!roster || !roster->curCharSelected || !roster->curCharSelected->characterData) return;
        PetJoined(roster->curCharSelected->characterData->name,
                  roster->curCharIsRandom ? AlbumPage::Arrival::RewardRay : AlbumPage::Arrival::Adopted);
    });
    StartingScreenScript::OnChooseStartingChar.Subscribe([this] {
        const StartingScreenScript* choice = StartingScreenScript::i;
        if (choice && choice->chosenChar) PetJoined(choice->chosenChar->name, AlbumPage::Arrival::Starter);
    });
    CharacterInfoUIManager::OnRename.Subscribe([this] { PetRenamed(); });
    CharacterAI::OnCharEat.Subscribe([this] { PetAte(); });
    CharacterScript::OnLevelUp.Subscribe([this] { PetLevelledUp(); });
    GameStateManager::OnPlayArea.Subscribe([this] { RunStarted(); });
    // Only this closes a run; a game over leaves it open so that a revived run goes on counting.
    GameStateManager::OnStartMainMenu.Subscribe([this] { runOpen_ = false; });
    CoinScript::OnCoinCollect.Subscribe([this] {
        if (runOpen_) runCoins_ += CoinScript::lastCollectedAmount;
    });
    EnemyAI::OnEnemyDeath.Subscribe([this] {
        if (runOpen_) ++runEnemies_;
    });
    PlayAreaManager::OnCharDeath.Subscribe([this] { RunEnded(); });
}

void AlbumRecorder::OnDestroy() {
    if (i == this) i = nullptr;
}

std::string AlbumRecorder::Today() const {
    return services().clock->Today().ToString();
}

// A page rebuilt from the save is only returned, not stored; it reaches the store with the
// caller's next Keep.
AlbumPage AlbumRecorder::Page(std::string_view petId) const {
    const KeyValueStore& store = *services().store;
    const std::string key = SaveKeys::PetKey(petId, SaveKeys::kAlbumSuffix);
    if (store.HasKey(key)) {
        std::string error;
        if (auto page = AlbumPage::FromJson(store.GetString(key), error)) return *page;
        Log::Warning("Album: the page of ", petId, " cannot be read (", error,
                     "); it starts again from the save");
    }
    return AlbumPage::FromSave(store, petId);
}

void AlbumRecorder::Keep(std::string_view petId, const AlbumPage& page) {
    services().store->SetString(SaveKeys::PetKey(petId, SaveKeys::kAlbumSuffix), page.ToJson());
}

// Writes a fresh page over whatever page the pet had.
void AlbumRecorder::PetJoined(std::string_view petId, AlbumPage::Arrival arrival) {
    const KeyValueStore& store = *services().store;
    // The identifier is passed as the name to fall back on, and a pet without a stored level
    // starts at the first level.
    const std::string name = store.GetString(SaveKeys::PetKey(petId, SaveKeys::kGivenNameSuffix), petId);
    const std::string levelKey = SaveKeys::PetKey(petId, SaveKeys::kCharLevelSuffix);
    const std::int32_t level = store.HasKey(levelKey) ? store.GetInt(levelKey) : PetStatTables::kFirstLevel;
    Keep(petId, AlbumPage::Joined(arrival, Today(), name, level));
}

void AlbumRecorder::PetRenamed() {
    const CharacterInfoUIManager* panel = CharacterInfoUIManager::i;
    if (!panel || !panel->curCharData) return;
    const std::string& petId = panel->curCharData->name;
    AlbumPage page = Page(petId);
    // The new name is read back from the store, so it has to be saved before OnRename fires.
    page.Rename(services().store->GetString(SaveKeys::PetKey(petId, SaveKeys::kGivenNameSuffix)), Today());
    Keep(petId, page);
}

void AlbumRecorder::PetAte() {
    const CharacterAI::Meal& meal = CharacterAI::lastMeal;
    if (!meal.favourite) return;
    AlbumPage page = Page(meal.petId);
    // The day of the first favourite meal stands; later ones return without a write.
    if (!page.favouriteFoundDay.empty()) return;
    page.favouriteFoundDay = Today();
    Keep(meal.petId, page);
}

void AlbumRecorder::PetLevelledUp() {
    const std::string& petId = CharacterScript::lastLevelledUp;
    AlbumPage page = Page(petId);
    // The level comes from the store, so it too must be saved before the event.
    page.Reach(services().store->GetInt(SaveKeys::PetKey(petId, SaveKeys::kCharLevelSuffix)), Today());
    Keep(petId, page);
}

void AlbumRecorder::RunStarted() {
    runOpen_ = true;
    runCounted_ = false;
    runCoins_ = 0;
    runEnemies_ = 0;
}

// A revived run ends again: it is counted once, and each game over adds what came since the last.
void AlbumRecorder::RunEnded() {
    const PlayAreaManager* play = PlayAreaManager::i;
    if (!runOpen_ || !play || play->curZeppaLeaderName.empty()) return;
    const std::string& petId = play->curZeppaLeaderName;
    AlbumPage page = Page(petId);
    // If a run ends with 30 coins, is revived and ends again with 12 more, the first game over
    // adds 1 run and 30 coins, the second only 12 coins. Setting the counters back to 0 below
    // keeps the 30 from being added twice.
    if (!runCounted_) ++page.runs;
    runCounted_ = true;
    page.coinsEarned += runCoins_;
    page.enemiesKnockedOut += runEnemies_;
    runCoins_ = 0;
    runEnemies_ = 0;
    const float finalScore = ScoreManager::i ? ScoreManager::i->finalScore : 0.0f;
    // In the default rounding mode halves go to the even number: 12.5 becomes 12 and 13.5 becomes
    // 14.
    const auto score = static_cast<std::int32_t>(std::nearbyint(finalScore));
    // An equal score keeps the earlier day. With no best yet, any score is taken, even 0.
    if (!page.bestScore || score > *page.bestScore) {
        page.bestScore = score;
        page.bestDay = Today();
    }
    Keep(petId, page);
}

}  // namespace qb
