// The game-services account as the game sees it: sign-in, achievement unlocks, leaderboard scores,
// and the service's own achievements and leaderboard screens.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace qb {

/// A client of the platform's game-services account. Completion callbacks arrive on the main
/// thread in a later frame, never inside the call that asked, since the game writes saved state and
/// changes the scene from them.
class GameServices {
public:
    /// Called once an attempt or a report is done, with whether it succeeded.
    using Completion = std::function<void(bool succeeded)>;

    virtual ~GameServices() = default;

    /// Makes this client the platform's social service; done before the first sign-in.
    virtual void Activate() = 0;
    /// Whether the local player is signed in; reports are only made while this holds.
    virtual bool IsSignedIn() const = 0;
    /// Asks the local player to sign in.
    virtual void Authenticate(Completion done) = 0;
    virtual void SignOut() = 0;
    /// Reports the achievement with this service id as complete. Reporting it again changes nothing.
    virtual void UnlockAchievement(std::string_view achievementId, Completion done) = 0;
    /// Reports a score to the leaderboard with this service id; the board keeps the player's best.
    virtual void ReportScore(std::string_view leaderboardId, std::int32_t score, Completion done) = 0;
    /// Opens the service's own screens over the game.
    virtual void ShowAchievementsScreen() = 0;
    virtual void ShowLeaderboardScreen() = 0;
};

}  // namespace qb
