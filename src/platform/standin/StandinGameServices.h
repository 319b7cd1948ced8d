// Desktop stand-in for the game-services account: sign-in and sign-out, a short banner as the
// service shows one, and the service's own achievements and leaderboard screens listing what the
// game reported, kept in a file beside the save.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameServices.h"
#include "platform/standin/DeferredCalls.h"
#include "platform/standin/JsonFile.h"

namespace qb {

class StandinGameServices final : public GameServices {
public:
    /// The desktop player's name on the account.
    static constexpr const char* kPlayerName = "Player";
    /// How long a sign-in takes, and how long its banner stays after.
    static constexpr float kSignInSeconds = 0.6f;
    static constexpr float kBannerSeconds = 2.5f;

    enum class Screen { None, Achievements, Leaderboard };
    /// The banner at the top of the screen.
    struct Banner {
        std::string text;
        float remaining = 0.0f;
    };
    /// One report the game made, as the driver reads it.
    struct Report {
        std::string id;
        /// A leaderboard score; none for an achievement.
        std::optional<std::int32_t> score;
        bool accepted = false;
    };

    /// `record` keeps the unlocked achievements and the best scores between launches; with none, the
    /// record lives in memory.
    explicit StandinGameServices(JsonFile record = JsonFile());

    void Activate() override { activated_ = true; }
    bool IsSignedIn() const override { return signedIn_; }
    void Authenticate(Completion done) override;
    void SignOut() override;
    void UnlockAchievement(std::string_view achievementId, Completion done) override;
    void ReportScore(std::string_view leaderboardId, std::int32_t score, Completion done) override;
    void DescribeAchievements(const std::vector<Achievement>& achievements) override { described_ = achievements; }
    /// Kept while signed in, for this process (the game reports its progress again at each sign-in).
    void ReportSteps(std::string_view achievementId, std::int32_t steps) override;
    void ShowAchievementsScreen() override;
    void ShowLeaderboardScreen() override;

    /// Moves sign-ins and the banner on and delivers the answers due; called at the start of every frame.
    void Advance(float realSeconds);
    /// What a new process starts with: signed out, not activated, nothing on screen, nothing on its way.
    void NewLaunch();

    // --- the screens' handles ---
    Screen screen() const { return screen_; }
    void CloseScreen() { screen_ = Screen::None; }
    const Banner* banner() const { return banner_ ? &*banner_ : nullptr; }
    /// Service ids of the achievements unlocked on the account, in the order they were first reported.
    std::vector<std::string> UnlockedAchievements() const;
    /// Each leaderboard's best score on the account.
    std::map<std::string, std::int32_t> BestScores() const;
    /// The game's achievements, as it described them, in its order.
    const std::vector<Achievement>& DescribedAchievements() const { return described_; }
    /// The steps reported toward an achievement; 0 when none were.
    std::int32_t StepsOf(std::string_view achievementId) const;

    // --- the script driver's handles ---
    /// Whether the next sign-in succeeds (it does unless told otherwise).
    void SetNextSignIn(bool succeeds) { nextSignIn_ = succeeds; }
    /// Sign-in attempts in this process.
    int signInAttempts() const { return signInAttempts_; }
    /// Every report of this process, in order.
    const std::vector<Report>& reports() const { return reports_; }

private:
    void Answer(const Completion& done, bool succeeded);
    void FinishSignIn();

    JsonFile file_;
    /// The account's record as last saved to the file.
    nlohmann::json record_;
    DeferredCalls calls_;
    bool activated_ = false;
    bool signedIn_ = false;
    /// The completions of the sign-in under way, and the time it still takes.
    std::vector<Completion> signingIn_;
    float signInLeft_ = 0.0f;
    std::optional<bool> nextSignIn_;
    Screen screen_ = Screen::None;
    std::optional<Banner> banner_;
    int signInAttempts_ = 0;
    std::vector<Report> reports_;
    std::vector<Achievement> described_;
    std::map<std::string, std::int32_t, std::less<>> steps_;
};

}  // namespace qb
