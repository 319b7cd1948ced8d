// The platform's video-advertising client as the game sees it: placements that fill with videos,
// readiness, and showing a video with a result at its end.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qb {

/// How a shown video ended, as the advertising service reports it.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

constexpr std::string_view ShowResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            return "Finished";
    }
    return "Unknown";
}

/// What a placement holds at the moment it is asked.
struct PlacementContent {
    std::string placementId;
    /// The content can be shown as a video advert; the game shows nothing else.
    bool isVideoAd = false;
};

/// A client of the advertising service. The completion of a show arrives on the main thread in a
/// later frame, never inside the call that started it, since the game writes saved state from it.
class AdsClient {
public:
    using ShowCompletion = std::function<void(ShowResult)>;

    virtual ~AdsClient() = default;

    /// Whether adverts can run on this device at all.
    virtual bool IsSupported() const = 0;
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    /// Whether a video of the placement can be shown now.
    virtual bool IsReady(std::string_view placementId) const = 0;
    virtual PlacementContent GetPlacementContent(std::string_view placementId) const = 0;
    /// Shows the content. `done`, when given, is called once with how the show ended.
    virtual void Show(const PlacementContent& content, ShowCompletion done) = 0;
};

}  // namespace qb
