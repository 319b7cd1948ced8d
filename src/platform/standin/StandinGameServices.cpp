#include "platform/standin/StandinGameServices.h"

namespace qb {

void StandinGameServices::UnlockAchievement(std::string_view achievementId, Completion done) {
    unlocked_.emplace_back(achievementId);
    if (done) done(true);
}

void StandinGameServices::ReportScore(std::string_view leaderboardId, std::int32_t score, Completion done) {
    scores_.emplace_back(std::string(leaderboardId), score);
    if (done) done(true);
}

}  // namespace qb
