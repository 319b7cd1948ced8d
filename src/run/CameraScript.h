// The camera during a run: follows the runner upward and shakes when it is hurt.
#pragma once

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace qb {

/// Sits on the game's one camera, which also serves the home. The one instance is `i`, set when it is
/// created.
class CameraScript : public Component {
public:
    static inline CameraScript* i = nullptr;

    /// The share of the way to the runner's height the camera moves each physics step: the
    /// smooth-step 3t² − 2t³ at t = 0.3.
    static constexpr float kFollowShare = 0.216f;
    /// What TriggerShake sets.
    static constexpr float kShakeSeconds = 0.3f;

    /// Clamp the position to the rectangle minCamPos..maxCamPos.
    bool bounds = false;
    Vec2 minCamPos;
    Vec2 maxCamPos;
    /// The camera's size when the game started (the home's).
    float defaultCamSize = 0.0f;
    float shakeMagnitude = 0.3f;
    /// Shake time left, in seconds.
    float shakeDuration = 0.0f;
    float dampingSpeed = 1.0f;
    /// The camera's local position before this step's shake.
    Vec2 initialPosition;
    /// The share of the screen's height the HUD band covers at the top: the camera keeps the runner
    /// in the middle of the rest, so the floors above it are never under the band.
    float hudBandShare = 0.0f;

    void TriggerShake() { shakeDuration = kShakeSeconds; }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Follow();
    void Shake();
};

}  // namespace qb
