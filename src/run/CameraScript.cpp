/*
 * Moves the camera once per physics step, in play mode only. Follow closes part of the gap to the
 * runner's height and sets x back to 0, then Shake adds a random offset on top. The order matters:
 * Follow after Shake would wipe the sideways offset and shrink the upward one.
 */
#include "run/CameraScript.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "run/PlayAreaManager.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {

void CameraScript::Awake() {
    i = this;
    if (const auto* camera = gameObject().GetComponent<Camera>()) defaultCamSize = camera->orthographicSize;
}

void CameraScript::OnDestroy() {
    // A newer instance may have taken `i` by now; its pointer is left alone.
    if (i == this) i = nullptr;
}

void CameraScript::FixedUpdate() {
    const bool playing = GameStateManager::i && GameStateManager::i->gameState == GameState::playMode;
    if (!playing) return;
    Follow();
    Shake();
}

void CameraScript::Follow() {
    const PlayAreaManager* area = PlayAreaManager::i;
    const GameObject* target = area && area->isActiveAndEnabled() ? area->runner() : nullptr;
    if (!target) return;
    const auto* camera = gameObject().GetComponent<Camera>();
    // At size 10 and a band share of 0.1 the camera aims 1 unit above the runner.
    const float lead = camera ? camera->orthographicSize * hudBandShare : 0.0f;
    const float y = transform().position().y;
    Vec2 next{0.0f, y + (target->transform().position().y + lead - y) * kFollowShare};
    if (bounds) {
        next.x = std::clamp(next.x, minCamPos.x, maxCamPos.x);
        next.y = std::clamp(next.y, minCamPos.y, maxCamPos.y);
    }
    transform().SetPosition(next);
}

void CameraScript::Shake() {
    initialPosition = transform().localPosition();
    // Players who reduce motion get no shake at all.
    if (shakeDuration <= 0.0f || ReducesMotion(*services().store)) {
        shakeDuration = 0.0f;
        return;
    }
    // A point inside the unit circle, drawn by rejection so every direction is as likely.
    Random& random = services().random;
    Vec2 offset;
    do {
        offset = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    } while (offset.LengthSquared() > 1.0f);
    transform().SetLocalPosition(initialPosition + offset * shakeMagnitude);
    // At dampingSpeed 1 this counts real step time; at 2 a 0.3 s shake ends in 0.15 s.
    shakeDuration -= services().time.fixedDeltaTime * dampingSpeed;
}

}  // namespace qb
