/*
 * Samples the runner's pose on a clock that advances just while a runner exists, and stores the
 * encoded recording when a new highscore is announced. OnEnable starts an empty recording, the
 * first Update with a runner fixes pose 0 at time zero, and later Updates advance the clock and
 * add the poses that came due. Hits and saves do nothing until pose 0 exists.
 */
#include "run/RunRecorder.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/PlayAreaManager.h"
#include "run/ScoreManager.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

RunPose PoseOf(const GameObject& runner) {
    RunPose pose{runner.transform().position()};
    if (const auto* run = runner.GetComponent<CharacterPlayAreaAI>()) {
        pose.facingRight = run->facingRight;
        if (run->look) pose.spin = std::fmod(run->look->transform().localRotation(), 360.0f);
    }
    return pose;
}

}  // namespace

void RunRecorder::Start() {
    // The subscriptions outlast a disabling, so each handler checks the component's state itself.
    CharacterPlayAreaAI::OnCharDamaged.Subscribe([this] {
        if (isActiveAndEnabled()) MarkHit();
    });
    ScoreManager::OnNewHighscore.Subscribe([this] {
        if (isActiveAndEnabled()) SaveAsBest();
    });
}

void RunRecorder::OnEnable() {
    recording_ = RunRecording{.contentStamp = contentStamp, .sampleMilliseconds = kSampleMilliseconds};
    runSeconds_ = 0.0f;
    lastSeconds_ = 0.0f;
}

void RunRecorder::Update() {
    const PlayAreaManager* area = PlayAreaManager::i;
    const GameObject* runner = area ? area->runner() : nullptr;
    if (!runner) return;
    const RunPose now = PoseOf(*runner);
    if (recording_.poses.empty()) {
        recording_.petId = area->curZeppaLeaderName;
        recording_.poses.push_back(now);
        lastPose_ = now;
        return;
    }
    runSeconds_ += services().time.deltaTime;
    // SampleUpTo divides by the time passed, so a frame that adds none must not reach it.
    if (runSeconds_ > lastSeconds_) SampleUpTo(now);
}

void RunRecorder::SampleUpTo(const RunPose& now) {
    const float span = runSeconds_ - lastSeconds_;
    while (recording_.poses.size() < RunRecording::kMaxPoses) {
        // At 80 ms, a step from 0.07 to 0.17 s adds the poses due at 0.08 and 0.16, blended at 0.1
        // and 0.9.
        const float due = recording_.TimeOf(static_cast<std::int32_t>(recording_.poses.size()));
        if (due > runSeconds_ || due > kMaxRecordedSeconds) break;
        recording_.poses.push_back(lastPose_.Blend(now, (due - lastSeconds_) / span));
    }
    lastPose_ = now;
    lastSeconds_ = runSeconds_;
}

void RunRecorder::MarkHit() {
    if (recording_.poses.empty()) return;
    // Stored as the nearest sample's index: 1.02 s at 80 ms is 12.75, so 13.
    recording_.hits.push_back(
        static_cast<std::int32_t>(std::lround(runSeconds_ / recording_.sampleSeconds())));
}

void RunRecorder::SaveAsBest() const {
    if (recording_.poses.empty()) return;
    const std::string text = recording_.Encode();
    services().store->SetString(SaveKeys::kBestRunGhost, text);
    Log::Info("Best run's ghost saved: ", recording_.poses.size(), " poses in ", text.size(), " bytes");
}

}  // namespace qb
