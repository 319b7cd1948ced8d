/*
 * Keeps the score of the current run and settles it when the runner dies. OnEnable clears the
 * counters, Update raises the score from the runner's height each frame, and PlayResult compares
 * the final score with the saved high score and fills the result texts. Other code reaches the
 * instance through `i`, which is null before Start and after the instance is destroyed.
 */
#include "run/ScoreManager.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/UiText.h"
#include "run/PlayAreaManager.h"
#include "services/AchievementsForGooglePlay.h"
#include "services/AchievementsManager.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

constexpr std::string_view kReachForTheSky = "achievement_reach_for_the_sky";
constexpr std::string_view kReachForTheHeavens = "achievement_reach_for_the_heavens";

void ShowText(UiText* text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

}  // namespace

void ScoreManager::Start() {
    i = this;
    ShowText(extraScoreInfo, false);
    KeyValueStore& store = *services().store;
    // A saved high score replaces the field's value; without one, the field's value is written so
    // that the key exists from then on.
    if (store.HasKey(SaveKeys::kHighScore)) {
        highScore = store.GetInt(SaveKeys::kHighScore);
    } else {
        store.SetInt(SaveKeys::kHighScore, highScore);
    }
    PlayAreaManager::OnCharDeath.Subscribe([this] { PlayResult(); });
}

void ScoreManager::OnDestroy() {
    // Cleared only if it still points here, so a newer instance that has taken over `i` is kept.
    if (i == this) i = nullptr;
}

void ScoreManager::OnEnable() {
    // The high score is left out of this reset because it outlasts the run.
    altitudeScore = 0.0f;
    knockedEnemyScore = 0.0f;
    finalScore = 0.0f;
    collectedCoins = 0;
    expGained = 0;
}

void ScoreManager::Update() {
    const GameObject* runner = PlayAreaManager::i ? PlayAreaManager::i->runner() : nullptr;
    // Without a runner the scores keep their last values, so they are still there for PlayResult.
    if (!runner) return;
    curPlayerAltitude = runner->transform().position().y;
    playerAltitude = curPlayerAltitude - startingAltitudeOffset;
    // Falling never lowers the score: after a climb to 80, a drop to 60 still counts 80. It starts
    // at 0, so heights below the offset count as 0.
    altitudeScore = std::max(altitudeScore, playerAltitude);
    finalScore = altitudeScore + knockedEnemyScore;
    if (AchievementsManager* progress = AchievementsManager::i) {
        if (finalScore >= kSkyScore)
            progress->AdvanceUnlessDone(kReachForTheSky, static_cast<std::int32_t>(kSkyScore));
        if (finalScore >= kHeavensScore)
            progress->AdvanceUnlessDone(kReachForTheHeavens, static_cast<std::int32_t>(kHeavensScore));
    }
}

void ScoreManager::PlayResult() {
    if (finalScore > static_cast<float>(highScore)) {
        // The score is a float but is kept as a whole number, so 250.6 is saved as 251. The field
        // and the store are both updated before OnNewHighscore is raised, so its listeners find
        // the new value in either.
        highScore = static_cast<std::int32_t>(std::nearbyint(finalScore));
        services().store->SetInt(SaveKeys::kHighScore, highScore);
        if (AchievementsForGooglePlay::Instance)
            AchievementsForGooglePlay::Instance->UpdateLeaderBoard(leaderboard, highScore);
        Log::Info("New Highscore!");
        OnNewHighscore.Raise();
    }
    // Filled at every game over, with or without a new high score.
    if (collectedCoinsCounter) collectedCoinsCounter->text = std::to_string(collectedCoins);
    if (expGainedCounter) expGainedCounter->text = std::to_string(expGained);
}

void ScoreManager::ShowExtraScoreInfo(const std::string& deathText, std::int32_t extraScore) {
    if (!extraScoreInfo) return;
    extraScoreInfo->text = deathText + "\n+" + std::to_string(extraScore) + " Score";
    ShowText(extraScoreInfo, true);
    Log::Info("Extra Score Info: Shown");
    scene().routines().Start(HideExtraScoreInfo(), gameObject().id());
}

Routine ScoreManager::HideExtraScoreInfo() {
    co_await WaitSeconds(static_cast<float>(extraScoreInfoShowTime));
    ShowText(extraScoreInfo, false);
    Log::Info("Extra Score Info: Hidden");
}

}  // namespace qb
