// Up and down: an enemy that patrols at a constant speed and turns at floors (mirrored upside down at
// each turn), or one that oscillates over a fixed leg in a fixed time, ignoring contacts.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace qb {

/// All fields but `isDown` are the template's.
class EnemyVertical : public Component {
public:
    /// Patrol speed in world units per second.
    float MovementSpeed = 0.0f;
    /// Starts downwards.
    bool isToDown = false;
    /// Set: oscillation; clear: patrol.
    bool IsNotFullVertical = false;
    /// Oscillation leg length in world units, and leg time in seconds (also the wait between legs).
    float length = 0.0f;
    float duration = 0.0f;
    /// The current direction.
    bool isDown = false;
    /// An oscillator's tell before each drop, in seconds; 0 for none. It plays at the end of the rise
    /// before, so the drop keeps its time.
    float warning = 0.0f;

    /// The oscillation, for ever: each leg moves the world y by `length` over `duration`, and the
    /// next leg goes back.
    Routine IsNotFullHorizontalBehavior();

protected:
    /// The wake-up, once the spawn point has placed the enemy: direction and oscillation.
    void Start() override;
    void Update() override;
    void OnTriggerBegin(const Contact& contact) override;
};

}  // namespace qb
