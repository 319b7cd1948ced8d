// The game-services account as the game sees it: sign-in, achievement unlocks, leaderboard scores,
// and the service's own achievements and leaderboard screens.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

/// A client of the platform's game-services account. Completion callbacks arrive on the main
/// thread in a later frame, never inside the call that asked, since the game writes saved state and
/// changes the scene from them.
class GameServices {
public:
    /// One of the game's achievements as the service's screen shows it.
    struct Achievement {
        std::string id;
        std::string title;
        std::string description;
        /// Steps to unlock it; above 1 the screen shows the progress reported.
        std::int32_t steps = 1;
    };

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
    /// What the service's screens show of the game's achievements. A phone's service holds them in its
    /// own configuration of the game and needs no telling; the desktop's is told at start.
    virtual void DescribeAchievements(const std::vector<Achievement>&) {}
    /// The steps made toward an achievement with more than one; the service keeps the highest.
    virtual void ReportSteps(std::string_view /*achievementId*/, std::int32_t /*steps*/) {}
    /// Opens the service's own screens over the game.
    virtual void ShowAchievementsScreen() = 0;
    virtual void ShowLeaderboardScreen() = 0;
};

}  // namespace qb
