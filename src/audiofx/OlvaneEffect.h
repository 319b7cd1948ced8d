// A gentle pulse and wobble for decorative objects: rounds of growing back to the object's own scale
// and shrinking a little, each with a small random tilt, on scaled time.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace qb {

class Random;

class OlvaneEffect : public Component {
public:
    /// The shortest tween and the shortest pause of a round, in seconds.
    static constexpr float kShortestTween = 0.5f;
    static constexpr float kShortestPause = 0.3f;
    /// How much smaller the object gets on each axis while shrinking.
    static constexpr float kShrink = 0.1f;
    /// The largest tilt of a round, in whole degrees.
    static constexpr int kMaxTilt = 4;

    /// The longest step of the motion, in seconds: every tween and pause lasts at most this long.
    float movementLength = 1.0f;
    /// The phase of the next round: growing back to startingScale, else shrinking.
    bool isUp = true;
    /// The local scale the object had when the component was added.
    Vec2 startingScale{1.0f, 1.0f};

    /// One round of the motion: where scale and tilt go, how long each tween takes, and the pause
    /// before the next round.
    struct Round {
        Vec2 scale;
        float scaleSeconds = 0.0f;
        float tilt = 0.0f;  ///< degrees, counter-clockwise
        float tiltSeconds = 0.0f;
        float pauseSeconds = 0.0f;
    };
    /// The round for the current phase, drawn from `random`.
    Round PlanRound(Random& random) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Wobble();

    RoutineHandle wobble_;
};

}  // namespace qb
