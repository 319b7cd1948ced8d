/*
 * Turns the recorded run into height-over-time curves and gives the sprite library a painter for
 * them. The runner's death leads to PaintPicture, which takes its data from Climb, sets the
 * caption to match and registers the sprite. Both curves are measured from the height of this
 * run's first pose, so they share one zero.
 */
#include "run/RunSummary.h"

#include <algorithm>

#include "platform/Services.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "run/BestRunGhost.h"
#include "run/PlayAreaManager.h"
#include "run/RunRecorder.h"

namespace qb {
namespace {

constexpr const char* kRunCaption = "<color=#E0905A><b>Your climb</b></color>";
constexpr const char* kGhostCaption = "<color=#9C8BD9>the best run</color>";

std::vector<Vec2> Heights(const RunRecording& recording, float ground) {
    std::vector<Vec2> points;
    points.reserve(recording.poses.size());
    for (std::size_t n = 0; n < recording.poses.size(); ++n) {
        points.push_back(
            {recording.TimeOf(static_cast<std::int32_t>(n)), recording.poses[n].position.y - ground});
    }
    return points;
}

}  // namespace

void RunSummary::Start() {
    // Subscribed once the screen first starts: the first game over comes later.
    PlayAreaManager::OnCharDeath.Subscribe([this] { PaintPicture(); });
}

RecordArt::Climb RunSummary::Climb() const {
    RecordArt::Climb climb;
    // An empty climb is returned here because front() and the clamp below both need at least one
    // pose.
    if (!recorder || recorder->recording().poses.empty()) return climb;
    const RunRecording& run = recorder->recording();
    const float ground = run.poses.front().position.y;
    climb.run = Heights(run, ground);
    // An index outside the poses is pulled to the nearest end: with 50 poses, a hit at 50 marks
    // point 49.
    for (const std::int32_t hit : run.hits) {
        const auto index = static_cast<std::size_t>(
            std::clamp<std::int32_t>(hit, 0, static_cast<std::int32_t>(run.poses.size()) - 1));
        climb.hits.push_back(climb.run[index]);
    }
    if (ghost && ghost->recording()) climb.ghost = Heights(*ghost->recording(), ground);
    return climb;
}

void RunSummary::PaintPicture() {
    SpriteLibrary* sprites = services().sprites;
    if (!sprites || !picture) return;
    const RecordArt::Climb climb = Climb();
    if (caption) {
        caption->text = climb.ghost.empty() ? kRunCaption : std::string(kRunCaption) + "   " + kGhostCaption;
    }
    // The painter owns a copy of the climb, since it can run after this method has returned.
    picture->sprite =
        sprites->Register(kSprite, {[climb] { return RecordArt::Summary(climb, kWidth, kHeight); }, 1.0f});
}

}  // namespace qb
