// The video adverts: the rewarded videos that pay coins (twice a day) or revive the runner (once a
// run), and the interstitial video shown after every fifth game over.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AdsClient.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace qb {

class Button;

/// The one instance is `Instance`, set when it starts. The ads client is the platform's; without
/// one no placement is ever ready. No video starts at the title or while a runner is climbing.
class AdsController : public Component {
public:
    static inline AdsController* Instance = nullptr;
    /// A coin video was watched to the end and paid.
    static inline Event OnAdsForCoins;

    /// The purpose the coin button passes; any other purpose is a revive.
    static constexpr std::string_view kCoinsPurpose = "coins";
    static constexpr std::string_view kRevivePurpose = "revive";
    static constexpr std::int32_t kCoinsPerVideo = 200;
    static constexpr std::int32_t kCoinVideosPerDay = 2;
    /// How often a waiting interstitial asks whether its video is ready.
    static constexpr float kReadyPollSeconds = 0.25f;
    static constexpr std::string_view kImBack = "achievement_im_back";

    /// The advertising service's id of the game (configuration).
    std::string gameId;
    bool testMode = true;
    std::string placementIdNormal = "video";
    std::string placementId = "rewardedVideo";
    /// The coin-video button and the revive-video button; either may be left unset.
    Button* AdButton1 = nullptr;
    Button* AdButton2 = nullptr;

    /// Shows the interstitial as soon as it is ready. At most one request waits at a time.
    void ShowAdNormal();
    /// Shows a rewarded video: "coins" pays coins, any other purpose revives.
    void ShowAd(std::string_view purpose);
    void HandleShowResultCoins(ShowResult result);
    /// A finished video revives only while a game over waits for a revive.
    void HandleShowResultLife(ShowResult result);
    /// The routine behind ShowAdNormal: polls until the video is ready and may start, then shows it.
    Routine ShowAdWhenReady();

    bool interstitialWaiting() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Not at the title or the agreement, and not while a runner is climbing.
    bool VideoMayStartNow() const;
    /// A game over is on and no revive was used in this run.
    bool RevivePending() const;
    /// The ads client's answer to a rewarded show: only the first answer to the last show counts.
    void Answer(std::uint64_t request, ShowResult result);

    /// The rewarded show whose result is awaited.
    struct Awaited {
        std::uint64_t request = 0;
        bool coins = false;
        /// The game over a revive video was asked at.
        int gameOver = 0;
    };
    std::optional<Awaited> awaited_;
    std::uint64_t lastRequest_ = 0;
    /// Game overs since the game started.
    int gameOvers_ = 0;
    RoutineHandle interstitial_;
};

}  // namespace qb
