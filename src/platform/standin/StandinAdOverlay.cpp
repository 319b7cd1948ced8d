#include "platform/standin/StandinAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/UiText.h"
#include "platform/standin/StandinAds.h"

namespace qb {
namespace {

constexpr float kPulseAmount = 0.06f;
constexpr float kPulsesPerSecond = 1.2f;

}  // namespace

void StandinAdOverlay::Update() {
    const StandinAds::Showing* video = ads ? ads->showing() : nullptr;
    if (canvas) canvas->SetShown(video != nullptr);
    if (!video) return;
    const float remaining = video->remaining();
    const bool over = video->over();
    // Rounded up, so 4.2 seconds left reads "5" and "0" appears only once the video is over.
    if (countdown) countdown->text = over ? "0" : std::to_string(static_cast<int>(std::ceil(remaining)));
    // The clock runs on until the video is closed, hence the cap: 2.5 of 5 seconds gives 0.5, 7
    // seconds still gives 1.
    if (progress)
        progress->transform().SetLocalScale(
            {std::min(video->elapsed / StandinAds::kVideoSeconds, 1.0f), 1.0f});
    if (picture) {
        // Swings between 0.94 and 1.06 of full size.
        const float pulse = 1.0f + kPulseAmount * std::sin(2.0f * std::numbers::pi_v<float> *
                                                           kPulsesPerSecond * video->elapsed);
        picture->transform().SetLocalScale({pulse, pulse});
    }
    if (!line) return;
    if (video->rewarded) {
        line->text =
            over ? "Reward earned! Close the video to collect it." : "Watch to the end to earn your reward.";
    } else {
        line->text =
            over ? "Thanks for watching! Close the video to go on." : "Your game goes on after this video.";
    }
}

}  // namespace qb
