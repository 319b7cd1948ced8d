// Left and right: an enemy that patrols at a constant speed and turns at the bodies that turn it, or
// one that oscillates over a fixed leg in a fixed time, ignoring contacts.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace qb {

/// Faces right at a positive horizontal scale. All fields but `isLeft` are the template's.
class EnemyMovement : public Component {
public:
    /// Patrol speed in world units per second.
    float MovementSpeed = 0.0f;
    /// Which bodies turn a patroller: set, floors ("Ground" and "Untagged"); clear, level bounds ("Bound").
    bool verticalMovement = false;
    /// A patroller mirrors its sprite at each turn.
    bool flipOnDirection = false;
    /// Starts leftwards.
    bool isToLeft = false;
    /// Set: oscillation; clear: patrol.
    bool isNotFullHorizontal = false;
    /// Oscillation leg length in world units, and leg time in seconds (also the wait between legs).
    float length = 0.0f;
    float duration = 0.0f;
    /// The current direction.
    bool isLeft = false;
    /// An oscillator's tell before each sweep, in seconds; 0 for none. It plays at the end of the sweep
    /// before, so the next keeps its time.
    float warning = 0.0f;

    /// The oscillation, for ever: each leg moves the world x by `length` over `duration`, facing
    /// where it goes, and the next leg goes back.
    Routine IsNotFullHorizontalBehavior();

protected:
    /// The wake-up, once the spawn point has placed the enemy: direction, facing, oscillation.
    void Start() override;
    void Update() override;
    void OnTriggerBegin(const Contact& contact) override;

private:
    /// Faces left or right on screen, whichever way the floor it stands on is mirrored.
    void FaceOnScreen(bool left);
};

}  // namespace qb
