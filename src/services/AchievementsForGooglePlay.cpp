/*
 * Passes unlocks, step progress and scores on to the platform's game-services client. Each report
 * asks SignedInClient for the client and does nothing when it gets nullptr, so callers need no
 * sign-in check of their own. ReportEverythingUnlocked rebuilds its reports from the manager's
 * list and the save store, through the same methods that report single events.
 */
#include "services/AchievementsForGooglePlay.h"

#include "platform/GameServices.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "services/AchievementsManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {

void AchievementsForGooglePlay::Awake() {
    Instance = this;
}

void AchievementsForGooglePlay::OnDestroy() {
    // An instance that has already been replaced leaves the newer one registered.
    if (Instance == this) Instance = nullptr;
}

GameServices* AchievementsForGooglePlay::SignedInClient() const {
    GameServices* client = services().gameServices;
    return client && client->IsSignedIn() ? client : nullptr;
}

void AchievementsForGooglePlay::ActivateAchievement(std::string_view AchievementName) {
    if (GameServices* client = SignedInClient()) {
        client->UnlockAchievement(AchievementName, [](bool) { Log::Info("Achievement Unlocks"); });
    }
}

void AchievementsForGooglePlay::UpdateLeaderBoard(std::string_view LeaderBoardKey, std::int32_t Score) {
    if (GameServices* client = SignedInClient()) {
        client->ReportScore(LeaderBoardKey, Score, [](bool) { Log::Info("Leaderboards Updated"); });
    }
}

void AchievementsForGooglePlay::DescribeAchievements(const std::vector<achievement>& list) {
    GameServices* client = services().gameServices;
    // Needs a client but no signed-in player, unlike the reports.
    if (!client) return;
    std::vector<GameServices::Achievement> described;
    for (const achievement& record : list)
        described.push_back({record.achievementID, record.title, record.description, record.neededAmount});
    client->DescribeAchievements(described);
}

void AchievementsForGooglePlay::ReportProgress(const achievement& record) {
    // An achievement of one step has no partial progress; its completion goes through
    // ActivateAchievement alone.
    if (record.neededAmount <= 1) return;
    if (GameServices* client = SignedInClient()) client->ReportSteps(record.achievementID, record.progressAmount);
}

void AchievementsForGooglePlay::ReportEverythingUnlocked() {
    if (!SignedInClient()) return;
    const KeyValueStore& store = *services().store;
    if (const AchievementsManager* progress = AchievementsManager::i) {
        for (const achievement& record : progress->achievementList) {
            ReportProgress(record);
            // The saved mark decides here, not isDone, so an unlock made while signed out is found
            // again.
            if (HasPresenceFlag(store, SaveKeys::UnlockedKey(record.achievementName)))
                ActivateAchievement(record.achievementID);
        }
    }
    const std::int32_t best = store.GetInt(SaveKeys::kHighScore);
    if (best > 0 && !highScoreLeaderboard.empty()) UpdateLeaderBoard(highScoreLeaderboard, best);
}

}  // namespace qb
