/*
 * Connects game events to named clips on two players, one for music and one for effects. Awake()
 * records the players' volumes, applies the saved settings and subscribes; from then on an event
 * calls a small method that looks up its clip by name and plays it. Either player or the clip bank
 * may be absent, and the calls then do nothing or find no clip.
 */
#include "audiofx/SoundManager.h"

#include <algorithm>
#include <cctype>

#include "decoration/DecorationUIManager.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyShooting.h"
#include "home/CharacterAI.h"
#include "home/FeedingManager.h"
#include "home/FoodShopManager.h"
#include "home/PoopManager.h"
#include "home/PoopScript.h"
#include "pets/CharacterDataManager.h"
#include "pets/CharacterInfoUIManager.h"
#include "pickups/CoinScript.h"
#include "pickups/PowerUpsCollectible.h"
#include "platform/AudioPlayer.h"
#include "platform/ClipBank.h"
#include "platform/KeyValueStore.h"
#include "platform/Services.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/NewBestMoment.h"
#include "run/PlayAreaManager.h"
#include "services/AdsController.h"
#include "services/InAppsPurchaseController.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"
#include "shell/TouchManager.h"

namespace qb {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal takes no end for the second
    // range and would read past a shorter one. The casts are needed since std::tolower is
    // undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void SoundManager::Awake() {
    i = this;
    // Recorded before UpdateSounds(), which may set the players to 0; in the other order a muted
    // start would make silence the volume of "on".
    if (sfxPlayer) sfxVolume = sfxPlayer->volume();
    if (bgmPlayer) bgmVolume = bgmPlayer->volume();
    UpdateSounds();
    // One subscription each, in this order; events of later systems join at their place in it.
    GameStateManager::OnStartMainMenu.Subscribe([this] { PlayMainBGM(); });
    GameStateManager::OnPlayArea.Subscribe([this] { PlayInGameBGM(); });
    PowerUpsCollectible::OnPowerUp.Subscribe([this] { ChangeMusicPitch(); });
    CharacterPlayAreaAI::OnCharDamaged.Subscribe([this] { CharDamaged(); });
    CharacterPlayAreaAI::OnCharJump.Subscribe([this] { Jump(); });
    CoinScript::OnCoinCollect.Subscribe([this] { CoinGet(); });
    // The second subscription to OnPowerUp: one pickup both raises the music's pitch and plays the
    // coin sound.
    PowerUpsCollectible::OnPowerUp.Subscribe([this] { CoinGet(); });
    EnemyAI::OnEnemyDeath.Subscribe([this] { EnemyDeath(); });
    FeedingManager::OnFoodDrop.Subscribe([this] { FoodDrop(); });
    CharacterAI::OnCharEat.Subscribe([this] { CharEatFood(); });
    EnemyShooting::OnEnemyShoot.Subscribe([this] { EnemyShoot(); });
    PlayAreaManager::OnCharDeath.Subscribe([this] { CharDeath(); });
    TouchManager::OnUITouch.Subscribe([this] { ButtonTap(); });
    CharacterDataManager::OnBuyChar.Subscribe([this] { Shop(); });
    FoodShopManager::OnBuyFood.Subscribe([this] { Shop(); });
    DecorationUIManager::OnPurchaseDeco.Subscribe([this] { Shop(); });
    GameStateManager::OnDailyReward.Subscribe([this] { Shop(); });
    AdsController::OnAdsForCoins.Subscribe([this] { Shop(); });
    InAppsPurchaseController::OnIAPforCoins.Subscribe([this] { Shop(); });
    CharacterInfoUIManager::OnGroom.Subscribe([this] { Shop(); });
    PoopScript::OnPoopClean.Subscribe([this] { Shop(); });
    PoopManager::OnPoop.Subscribe([this] { FoodDrop(); });
    NewBestMoment::OnNewBest.Subscribe([this] { NewBest(); });
}

void SoundManager::OnDestroy() {
    // Clears the pointer only if it still names this object, so a manager created in the meantime
    // stays reachable.
    if (i == this) i = nullptr;
}

// Reads the settings from the store on each call, so it has to be called again after a setting is
// changed for the change to be heard.
void SoundManager::UpdateSounds() {
    const KeyValueStore& store = *services().store;
    if (bgmPlayer) bgmPlayer->SetVolume(IsSettingOn(store, SaveKeys::kMusic) ? bgmVolume : 0.0f);
    if (sfxPlayer) sfxPlayer->SetVolume(IsSettingOn(store, SaveKeys::kSfx) ? sfxVolume : 0.0f);
}

// No timer runs here: the tune stays at 1.3 times its normal pitch until ResetMusicPitch() is
// called.
void SoundManager::ChangeMusicPitch() {
    if (bgmPlayer) bgmPlayer->SetPitch(kPowerUpPitch);
}

void SoundManager::ResetMusicPitch() {
    if (bgmPlayer) bgmPlayer->SetPitch(1.0f);
}

const AudioClip* SoundManager::FindClip(const std::vector<AudioClip>& list, std::string_view name) {
    auto found = std::find_if(list.begin(), list.end(), [&](const AudioClip& c) { return SameIgnoringCase(c.name(), name); });
    // The result points into the list itself, so it holds only while that list is neither changed
    // nor destroyed.
    return found == list.end() ? nullptr : &*found;
}

const AudioClip* SoundManager::GetBGMClip(std::string_view name) const {
    return clips ? FindClip(clips->music(), name) : nullptr;
}

const AudioClip* SoundManager::GetSFXClip(std::string_view name) const {
    return clips ? FindClip(clips->effects(), name) : nullptr;
}

void SoundManager::PlayBGM(std::string_view name) {
    if (!bgmPlayer) return;
    const AudioClip* clip = GetBGMClip(name);
    // Start() and the main menu event both ask for the home tune, and this check makes the second
    // request harmless. Clips are compared by address, not by name.
    if (bgmPlayer->clip() == clip) return;  // the tune goes on without restarting
    bgmPlayer->Stop();
    // An unknown name still gets this far with a null clip: the old tune is stopped and cleared,
    // and silence follows.
    bgmPlayer->SetClip(clip);
    if (clip) bgmPlayer->Play();
}

void SoundManager::PlaySFX(std::string_view name) {
    if (!sfxPlayer) return;
    // A name without a clip is skipped quietly. Effects muted by the setting still play, at volume
    // 0.
    if (const AudioClip* clip = GetSFXClip(name)) sfxPlayer->PlayOneShot(*clip);
}

}  // namespace qb
