// The ghost of the best run: a faint copy of the pet that climbs beside the runner as the best run
// climbed, read from the save store once at each run's start.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Color.h"
#include "platform/Component.h"
#include "run/RunRecording.h"

namespace qb {

class RunRecorder;
class SpriteRenderer;

/// Sits on an object of its own below the play area, so each run start reads the ghost again. The
/// drawn copy is a child object with the pet's ghost sprite: no body, no collider, nothing it touches.
class BestRunGhost : public Component {
public:
    /// Over this many seconds after its recording ends, the ghost fades where its run ended.
    static constexpr float kFadeSeconds = 0.6f;
    static constexpr Color kTint{1.0f, 1.0f, 1.0f, 0.55f};

    /// The run's clock: the ghost plays at the recorder's run time.
    const RunRecorder* recorder = nullptr;
    /// Fingerprint of today's floors (RunRecording::Stamp); a ghost made on others is still shown.
    std::uint32_t contentStamp = 0;
    /// The drawn copy; it takes the ghost's pet's sprite, and turns about `spinPivot` (pet units).
    SpriteRenderer* look = nullptr;
    Vec2 spinPivot;
    /// The runner's own scale, and the size of its drawn pet against the sprite (its look scale).
    float rootScale = 1.0f;
    float lookScale = 1.0f;

    /// The best run as it was read at this run's start; nullopt when there is none or it could not
    /// be read.
    const std::optional<RunRecording>& recording() const { return recording_; }
    /// Whether the copy is drawn this frame.
    bool shown() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Read();
    void Place(const RunPose& pose, float alpha);

    std::optional<RunRecording> recording_;
    bool hidden_ = false;
};

}  // namespace qb
