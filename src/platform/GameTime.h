// Frame and physics-step time as the game reads it.
#pragma once

namespace qb {

struct GameTime {
    /// The frame rate the game asks for, and the exact frame of headless runs.
    static constexpr int kTargetFrameRate = 30;
    static constexpr float kFrameSeconds = 1.0f / kTargetFrameRate;
    /// What a window aims for until the game sets a target of its own.
    static constexpr int kDefaultFrameRate = 60;
    static constexpr float kFixedStep = 0.02f;
    /// Catch-up cap: a long stall (a debugger, a dragged window) runs at most this many steps.
    static constexpr int kMaxStepsPerFrame = 5;

    float timeScale = 1.0f;          ///< 0 pauses everything that counts scaled time
    float deltaTime = 0.0f;          ///< scaled seconds of this frame (fixedDeltaTime inside a step)
    float unscaledDeltaTime = 0.0f;  ///< real seconds of this frame
    double time = 0.0;               ///< scaled seconds since the scene started
    double unscaledTime = 0.0;
    float fixedDeltaTime = kFixedStep;
    long frameCount = 0;
    long fixedStepCount = 0;
    bool inFixedStep = false;
    /// Frames per second a window paces itself to.
    int targetFrameRate = kDefaultFrameRate;

    /// Real seconds of one frame at the target rate (a rate below 1 counts as 1).
    double TargetFrameSeconds() const { return 1.0 / (targetFrameRate < 1 ? 1 : targetFrameRate); }
};

}  // namespace qb
