// The run's score: the runner's best height as the altitude score, the bonus for knocked-out enemies,
// the bonus popups, and at game over the high score, the leaderboard report and the result texts.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace qb {

class UiText;

/// Belongs to the play area: each run start resets the run's counters. The one instance is `i`, set
/// when it starts.
class ScoreManager : public Component {
public:
    static inline ScoreManager* i = nullptr;
    static inline Event OnNewHighscore;

    static constexpr float kSkyScore = 1000.0f;
    static constexpr float kHeavensScore = 2000.0f;

    float startingAltitudeOffset = 0.0f;
    float curPlayerAltitude = 0.0f;
    float playerAltitude = 0.0f;
    float altitudeScore = 0.0f;
    float knockedEnemyScore = 0.0f;
    float finalScore = 0.0f;
    std::int32_t highScore = 0;
    /// The coins the run put in the wallet, as the game-over card shows them.
    std::int32_t collectedCoins = 0;
    UiText* collectedCoinsCounter = nullptr;
    UiText* expGainedCounter = nullptr;
    UiText* extraScoreInfo = nullptr;
    std::int32_t extraScoreInfoShowTime = 1;
    std::int32_t expGained = 0;
    /// The leaderboard's service id.
    std::string leaderboard = "leaderboard_tower_high_score";

    /// The bonus popup: the text, then "+<score> Score", hidden again after the show time.
    void ShowExtraScoreInfo(const std::string& deathText, std::int32_t extraScore);
    /// At game over: a new high score is kept, saved and reported; the result texts are filled.
    void PlayResult();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine HideExtraScoreInfo();
};

}  // namespace qb
