// Mirrors unlocked achievements and high scores to the game-services account while the player is signed in.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/Component.h"
#include "platform/GameServices.h"

namespace qb {

/// The one instance is `Instance`, set when it is created. Without a client, or while the player
/// is signed out, reports are skipped silently.
class AchievementsForGooglePlay : public Component {
public:
    static inline AchievementsForGooglePlay* Instance = nullptr;

    /// The game-services client the reports go to (set by the scene).
    std::unique_ptr<GameServices> client;

    /// Reports the achievement with this service id as complete.
    void ActivateAchievement(std::string_view AchievementName);
    /// Reports a score to the leaderboard with this service id.
    void UpdateLeaderBoard(std::string_view LeaderBoardKey, std::int32_t Score);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool SignedIn() const { return client && client->IsSignedIn(); }
};

}  // namespace qb
