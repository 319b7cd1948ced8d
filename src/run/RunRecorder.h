// Records the run as it is played: the runner's pose at a fixed rate and the hits it takes, on the
// run's own clock; when the run sets a new best, its recording is saved as the next runs' ghost.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "run/RunRecording.h"

namespace qb {

/// Belongs to the play area: each run start begins a new recording. The run clock counts scaled
/// seconds while a runner is alive, so it holds through a pause and the game-over screen and goes on
/// after a revive; the ghost plays on the same clock.
class RunRecorder : public Component {
public:
    /// Milliseconds between two recorded poses.
    static constexpr std::int32_t kSampleMilliseconds = 80;
    /// Longer runs are recorded up to here; their ghost ends at this point.
    static constexpr float kMaxRecordedSeconds = 45.0f * 60.0f;

    /// Fingerprint of the floors the runs climb (RunRecording::Stamp), written into each recording.
    std::uint32_t contentStamp = 0;

    /// Scaled seconds the runner has been alive in this run.
    float runSeconds() const { return runSeconds_; }
    /// This run so far.
    const RunRecording& recording() const { return recording_; }
    /// Saves this run as the best run's ghost: one store write.
    void SaveAsBest() const;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void MarkHit();
    /// The poses due up to the clock, blended between the last frame's pose and this one's.
    void SampleUpTo(const RunPose& now);

    RunRecording recording_;
    float runSeconds_ = 0.0f;
    RunPose lastPose_;
    float lastSeconds_ = 0.0f;
};

}  // namespace qb
