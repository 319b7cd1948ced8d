// Desktop stand-in for the advertising service: placements that fill after a moment, and a video
// overlay that plays for a few seconds with a countdown and a close control, ending Finished when
// closed after the countdown, Skipped before it, and Failed when it cannot play.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/AdsClient.h"
#include "platform/standin/DeferredCalls.h"

namespace qb {

class StandinAds final : public AdsClient {
public:
    /// Length of every stand-in video, in real seconds.
    static constexpr float kVideoSeconds = 5.0f;
    /// A placement fills this long after initialisation and after each show.
    static constexpr float kFillSeconds = 0.5f;
    /// A scripted skip closes the video this far in, as a player would.
    static constexpr float kScriptedSkipSeconds = 1.0f;
    static constexpr float kTimeSlack = 1e-3f;

    /// The video on screen.
    struct Showing {
        std::string placementId;
        float elapsed = 0.0f;
        /// Someone waits for the result (a rewarded video).
        bool rewarded = false;
        /// Seconds left; frame times summed in floats may fall a hair short of the length.
        float remaining() const {
            return elapsed < kVideoSeconds - kTimeSlack ? kVideoSeconds - elapsed : 0.0f;
        }
        bool over() const { return remaining() <= 0.0f; }
    };
    /// One show asked for, and how it ended once it has.
    struct Request {
        std::string placementId;
        bool rewarded = false;
        std::optional<ShowResult> result;
    };
    /// What the next show does without a player: ends this way, its result reported once or twice.
    struct Answer {
        ShowResult result = ShowResult::Finished;
        bool twice = false;
    };

    bool IsSupported() const override { return true; }
    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsReady(std::string_view placementId) const override;
    PlacementContent GetPlacementContent(std::string_view placementId) const override;
    void Show(const PlacementContent& content, ShowCompletion done) override;

    /// Runs the video's clock and delivers the results due; called at the start of every frame.
    void Advance(float realSeconds);
    /// What a new process starts with: not initialised, nothing on screen, no result on its way.
    void NewLaunch();

    // --- the overlay's controls ---
    const Showing* showing() const { return showing_ ? &*showing_ : nullptr; }
    /// The player closes the video: Finished once the countdown is over, Skipped before.
    void Close();

    // --- the script driver's handles ---
    void SetNextAnswer(Answer answer) { nextAnswer_ = answer; }
    /// With no fill, no placement is ever ready.
    void SetFill(bool fills) { fills_ = fills; }
    bool fills() const { return fills_; }
    bool initialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }
    const std::vector<Request>& requests() const { return requests_; }

private:
    void End(ShowResult result);

    DeferredCalls calls_;
    bool initialized_ = false;
    bool fills_ = true;
    std::string gameId_;
    /// Seconds until the placements are filled again.
    float untilFilled_ = 0.0f;
    std::optional<Showing> showing_;
    ShowCompletion done_;
    std::optional<Answer> nextAnswer_;
    /// The scripted answer of the video on screen.
    std::optional<Answer> answer_;
    std::vector<Request> requests_;
};

}  // namespace qb
