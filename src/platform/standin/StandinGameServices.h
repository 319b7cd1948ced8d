// Desktop stand-in for the game-services account: records what the game reports, signed out by default.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameServices.h"

namespace qb {

/// Signed out until something signs it in; while signed in it accepts every report at once and
/// keeps it, so tests and the desktop build can see what would have reached the service.
class StandinGameServices final : public GameServices {
public:
    bool IsSignedIn() const override { return signedIn_; }
    void UnlockAchievement(std::string_view achievementId, Completion done) override;
    void ReportScore(std::string_view leaderboardId, std::int32_t score, Completion done) override;

    void SetSignedIn(bool signedIn) { signedIn_ = signedIn; }
    /// Service ids of the achievements reported, in order.
    const std::vector<std::string>& unlockedAchievements() const { return unlocked_; }
    /// Leaderboard ids and scores reported, in order.
    const std::vector<std::pair<std::string, std::int32_t>>& reportedScores() const { return scores_; }

private:
    bool signedIn_ = false;
    std::vector<std::string> unlocked_;
    std::vector<std::pair<std::string, std::int32_t>> scores_;
};

}  // namespace qb
