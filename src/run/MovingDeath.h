// The death line: a rising trigger below the runner that waits at the start of each run, speeds up in
// steps as the altitude score grows and races to catch up when left far behind.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace qb {

class Rigidbody2D;

/// Sits on the hazard object with a kinematic body and a trigger tagged "Death". The one instance is
/// `i`, set when it is created.
class MovingDeath : public Component {
public:
    static inline MovingDeath* i = nullptr;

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
    float distanceFromPlayer = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Routine Delay();
};

}  // namespace qb
