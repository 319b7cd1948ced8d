// The game-services account as the game sees it: signed-in state, achievement unlocks, leaderboard scores.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace qb {

/// A client of the platform's game-services account. Completion callbacks arrive on the main thread,
/// since the game writes saved state and changes the scene from them.
class GameServices {
public:
    /// Called once a report is done, with whether the service accepted it.
    using Completion = std::function<void(bool accepted)>;

    virtual ~GameServices() = default;

    /// Whether the local player is signed in; reports are only made while this holds.
    virtual bool IsSignedIn() const = 0;
    /// Reports the achievement with this service id as complete.
    virtual void UnlockAchievement(std::string_view achievementId, Completion done) = 0;
    /// Reports a score to the leaderboard with this service id.
    virtual void ReportScore(std::string_view leaderboardId, std::int32_t score, Completion done) = 0;
};

}  // namespace qb
