/*
 * Runs two rewarded videos, one for coins and one for a revive, and an interstitial that waits for
 * a fitting moment. ShowAd numbers each rewarded request and keeps it in awaited_; its result
 * comes back through Answer, which accepts only the awaited number and passes it to the coin or
 * the revive handler. gameOvers_ counts runner deaths and ties a revive video to the game over it
 * was asked at.
 */
#include "services/AdsController.h"

#include <utility>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "run/GameOverUI.h"
#include "run/PlayAreaManager.h"
#include "services/AchievementsManager.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"
#include "wallet/CoinCounter.h"

namespace qb {
namespace {

constexpr const char* kBackTomorrowNote = "Back tomorrow";
constexpr const char* kNoVideoNote = "No video right now";

bool IsActive(const GameObject* object) {
    return object && object->activeInHierarchy();
}

/// The failed and skipped lines, the same for both rewarded videos; true when the video finished.
bool Finished(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            Log::Error("Video failed to show");
            return false;
        case ShowResult::Skipped:
            Log::Warning("The player skipped the video - DO NOT REWARD!");
            return false;
        case ShowResult::Finished:
            return true;
    }
    // A value outside the three cases counts as not finished, so it grants nothing.
    return false;
}

}  // namespace

void AdsController::Start() {
    Instance = this;
    if (AdsClient* ads = services().ads; ads && ads->IsSupported()) ads->Initialize(gameId, testMode);
    PlayAreaManager::OnCharDeath.Subscribe([this] { ++gameOvers_; });
}

void AdsController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AdsController::Update() {
    const AdsClient* ads = services().ads;
    const bool ready = ads && ads->IsReady(placementId);
    if (AdButton1) {
        const bool videosLeft =
            services().store->GetInt(SaveKeys::kDailyAdsCountForCoins) < kCoinVideosPerDay;
        // The daily limit's note wins over the missing video's when both apply.
        AdButton1->SetInteractable(videosLeft && ready, videosLeft ? kNoVideoNote : kBackTomorrowNote);
    }
    if (AdButton2) AdButton2->SetInteractable(ready, kNoVideoNote);
}

bool AdsController::VideoMayStartNow() const {
    const GameStateManager* flow = GameStateManager::i;
    if (!flow) return true;
    if (flow->gameState == GameState::titlescreenMode || IsActive(flow->titleScreen) ||
        IsActive(flow->agreement))
        return false;
    const PlayAreaManager* run = PlayAreaManager::i;
    // In play mode a video may start only while no runner is present, so it does not cover live
    // play.
    return flow->gameState != GameState::playMode || !run || !run->runner();
}

bool AdsController::RevivePending() const {
    const GameStateManager* flow = GameStateManager::i;
    const PlayAreaManager* run = PlayAreaManager::i;
    // An enabled play area without a runner in play mode is a game over still open; a revive
    // already used rules out another.
    return flow && flow->gameState == GameState::playMode && run && run->isActiveAndEnabled() &&
           !run->runner() && GameOverUI::i && !GameOverUI::i->alreadyUseRevive;
}

void AdsController::ShowAd(std::string_view purpose) {
    AdsClient* ads = services().ads;
    if (!ads || !VideoMayStartNow()) return;
    const PlacementContent content = ads->GetPlacementContent(placementId);
    // Leaving before a number is taken keeps an earlier awaited request valid.
    if (!content.isVideoAd) return;
    const std::uint64_t request = ++lastRequest_;
    // Stored before Show, so a result delivered during that call is recognised. It replaces any
    // earlier request: once 5 is asked, a late result for 4 is refused.
    awaited_ = Awaited{request, purpose == kCoinsPurpose, gameOvers_};
    // Captures the number and not this, because the result may arrive after the controller is
    // destroyed; Instance is looked up at that moment.
    ads->Show(content, [request](ShowResult result) {
        if (Instance) Instance->Answer(request, result);
    });
}

void AdsController::Answer(std::uint64_t request, ShowResult result) {
    if (!awaited_ || awaited_->request != request) {
        Log::Warning("A video result came for no video the game waits for; it grants nothing");
        return;
    }
    // Emptied before the result is handled, so a second result for the same request grants
    // nothing.
    const Awaited asked = *std::exchange(awaited_, std::nullopt);
    if (asked.coins) {
        HandleShowResultCoins(result);
    } else if (asked.gameOver == gameOvers_) {
        // An equal count means no runner has died since the request. Asked at count 3, a video
        // that ends after another death finds 4 and revives nothing.
        HandleShowResultLife(result);
    } else {
        Log::Warning("A revive video ended after its game over was left; it revives nothing");
    }
}

void AdsController::HandleShowResultCoins(ShowResult result) {
    if (!Finished(result)) return;
    KeyValueStore& store = *services().store;
    // Counted only for a finished video, so a failed or skipped one does not use up the day's
    // allowance.
    store.SetInt(SaveKeys::kDailyAdsCountForCoins, store.GetInt(SaveKeys::kDailyAdsCountForCoins) + 1);
    AddCoins(store, kCoinsPerVideo);
    if (CoinCounter::i) CoinCounter::i->UpdateCounter();
    Log::Info("200 coins received from watching ads");
    OnAdsForCoins.Raise();
}

void AdsController::HandleShowResultLife(ShowResult result) {
    if (!Finished(result)) return;
    if (!RevivePending()) {
        Log::Warning("A revive video ended with no game over waiting for it; it revives nothing");
        return;
    }
    // Set before Respawn, so RevivePending already refuses another revive for this game over.
    GameOverUI::i->alreadyUseRevive = true;
    if (PlayAreaManager::i) PlayAreaManager::i->Respawn();
    if (AchievementsManager::i) AchievementsManager::i->AdvanceUnlessDone(kImBack, 1);
}

void AdsController::ShowAdNormal() {
    // Repeated calls while one interstitial waits do not queue more.
    if (interstitialWaiting()) return;
    interstitial_ = scene().routines().Start(ShowAdWhenReady(), gameObject().id());
}

bool AdsController::interstitialWaiting() const {
    return scene().routines().IsRunning(interstitial_);
}

Routine AdsController::ShowAdWhenReady() {
    AdsClient* ads = services().ads;
    // All conditions are tested again after each wait, since a video may become ready while a
    // runner is alive. The content is fetched only after the loop, when it is about to be shown.
    while (!ads || !ads->IsReady(placementIdNormal) || !VideoMayStartNow())
        co_await WaitSeconds(kReadyPollSeconds);
    const PlacementContent content = ads->GetPlacementContent(placementIdNormal);
    if (content.isVideoAd) ads->Show(content, nullptr);
}

}  // namespace qb
