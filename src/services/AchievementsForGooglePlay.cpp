#include "services/AchievementsForGooglePlay.h"

#include "platform/Log.h"

namespace qb {

void AchievementsForGooglePlay::Awake() { Instance = this; }

void AchievementsForGooglePlay::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AchievementsForGooglePlay::ActivateAchievement(std::string_view AchievementName) {
    if (!SignedIn()) return;
    client->UnlockAchievement(AchievementName, [](bool) { Log::Info("Achievement Unlocks"); });
}

void AchievementsForGooglePlay::UpdateLeaderBoard(std::string_view LeaderBoardKey, std::int32_t Score) {
    if (!SignedIn()) return;
    client->ReportScore(LeaderBoardKey, Score, [](bool) { Log::Info("Leaderboards Updated"); });
}

}  // namespace qb
