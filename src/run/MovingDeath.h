// The death line: a rising trigger below the runner that waits at the start of each run, speeds up in
// steps as the altitude score grows and races to catch up when left far behind. A runner that stays in
// the goo, or gets below it, is out.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace qb {

class CharacterScript;
class Rigidbody2D;

/// Sits on the hazard object with a kinematic body and a trigger tagged "Death". The one instance is
/// `i`, set when it is created.
class MovingDeath : public Component {
public:
    static inline MovingDeath* i = nullptr;
    /// Longest a runner may stay in the goo, however many hit points it has.
    static constexpr float kMostSecondsInGoo = 3.0f;

    /// Where every run starts it: its position when it was created.
    Vec2 initialPos;
    bool moveNow = false;
    std::int32_t damagePoints = 1;
    std::int32_t spawnDelay = 3;
    std::int32_t startingMoveSpeed = 3;
    std::int32_t curMoveSpeed = 3;
    std::int32_t maxMoveSpeed = 8;
    std::int32_t scoreIntervalforNextSpeed = 500;
    std::int32_t scoreNeededToActiveNextSpeed = 500;
    std::int32_t catchUpSpeed = 18;
    float maxDistanceFromPlayer = 50.0f;
    Rigidbody2D* rb2D = nullptr;
    /// How far the runner is above the line (below it: negative).
    float distanceFromPlayer = 0.0f;
    /// How far the goo reaches down from the line.
    float depth = 60.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Routine Delay();
    /// Puts the runner out once it has been in the goo too long or is below it.
    void TakeLingeringRunner(CharacterScript& runner);
    float secondsInGoo_ = 0.0f;
};

}  // namespace qb
