// Mirrors unlocked achievements and high scores to the game-services account while the player is
// signed in, and catches up on what was reached while signed out once the player signs in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace qb {

class GameServices;
struct achievement;

/// The one instance is `Instance`, set when it is created. The client is the platform's; without
/// one, or while the player is signed out, reports are skipped silently.
class AchievementsForGooglePlay : public Component {
public:
    static inline AchievementsForGooglePlay* Instance = nullptr;

    /// The leaderboard the high score goes to (configuration, the score manager's).
    std::string highScoreLeaderboard;

    /// Reports the achievement with this service id as complete.
    void ActivateAchievement(std::string_view AchievementName);
    /// Tells the account what each achievement is called and asks, for its screens.
    void DescribeAchievements(const std::vector<achievement>& list);
    /// Reports the progress toward an achievement of more than one step.
    void ReportProgress(const achievement& record);
    /// Reports a score to the leaderboard with this service id.
    void UpdateLeaderBoard(std::string_view LeaderBoardKey, std::int32_t Score);
    /// Reports every achievement unlocked so far, the progress toward the others and the saved high score. The service keeps an
    /// unlock and a best score only once, so reporting them again after each sign-in is harmless,
    /// and brings over what was reached while signed out.
    void ReportEverythingUnlocked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The client, when the player is signed in to it.
    GameServices* SignedInClient() const;
};

}  // namespace qb
