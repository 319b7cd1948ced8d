/*
 * Replays a saved climb beside the live one. OnEnable loads and decodes the recording, prepares
 * the sprite and its turning point, and leaves the copy inactive. Each frame Update looks up the
 * pose at the recorder's run time and hands it to Place, once the recorder holds a pose of its
 * own.
 */
#include "run/BestRunGhost.h"

#include <algorithm>

#include "pets/PetArt.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "run/PlayAreaManager.h"
#include "run/RunRecorder.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {

void BestRunGhost::OnEnable() {
    hidden_ = !IsSettingOn(*services().store, SaveKeys::kGhost);
    Read();
    if (look) look->gameObject().SetActive(false);
}

void BestRunGhost::Read() {
    recording_.reset();
    const KeyValueStore& store = *services().store;
    if (!store.HasKey(SaveKeys::kBestRunGhost)) return;
    std::string error;
    recording_ = RunRecording::Decode(store.GetString(SaveKeys::kBestRunGhost), error);
    if (!recording_) {
        Log::Warning("The best run's ghost is ignored: ", error);
        return;
    }
    if (!error.empty()) Log::Warning("The best run's ghost ends early: ", error);
    if (recording_->contentStamp != contentStamp)
        Log::Info("The best run's ghost climbed other floors; it is shown as it was recorded");

    const SpriteLibrary* sprites = services().sprites;
    if (!look || !sprites) return;
    SpriteId sprite = sprites->Find(PetArt::GhostName(recording_->petId));
    // A pet the game no longer has leaves its ghost in the runner's look.
    if (!sprite && PlayAreaManager::i)
        sprite = sprites->Find(PetArt::GhostName(PlayAreaManager::i->curZeppaLeaderName));
    look->sprite = sprite;
    // Spun about its middle, as the runner spins.
    const Vec2 size = sprites->WorldSize(sprite), pivot = sprites->Pivot(sprite);
    // Offset from the sprite's pivot to its middle, with the pivot's y counted downward from the
    // top. A sprite 2 by 2 units with its pivot at (0.5, 1), the bottom edge, gives (0, 1) times
    // lookScale.
    spinPivot = Vec2{(0.5f - pivot.x) * size.x, (pivot.y - 0.5f) * size.y} * lookScale;
}

bool BestRunGhost::shown() const {
    return look && look->gameObject().activeSelf();
}

void BestRunGhost::Update() {
    if (!look) return;
    const bool drawable =
        recording_ && !hidden_ && look->sprite && recorder && !recorder->recording().poses.empty();
    if (!drawable) {
        look->gameObject().SetActive(false);
        return;
    }
    const float seconds = recorder->runSeconds();
    const float pastTheEnd = seconds - recording_->Duration();
    // Full strength up to the recording's end, then a straight fall to 0: 0.15 seconds past the
    // end gives 1 - 0.15 / 0.6 = 0.75.
    const float fade = pastTheEnd <= 0.0f ? 1.0f : 1.0f - pastTheEnd / kFadeSeconds;
    look->gameObject().SetActive(fade > 0.0f);
    if (fade > 0.0f) Place(recording_->At(seconds), fade);
}

void BestRunGhost::Place(const RunPose& pose, float alpha) {
    transform().SetPosition(pose.position);
    transform().SetLocalScale({pose.facingRight ? rootScale : -rootScale, rootScale});
    Transform& turned = look->transform();
    turned.SetLocalScale({lookScale, lookScale});
    turned.SetLocalRotation(pose.spin);
    // Rotation alone would swing the sprite about its own pivot; this shift moves it back so that
    // the point at spinPivot stays still.
    turned.SetLocalPosition(spinPivot - Vec2::Rotate(spinPivot, pose.spin));
    look->color = kTint.WithAlpha(kTint.a * std::clamp(alpha, 0.0f, 1.0f));
}

}  // namespace qb
