// A creature's tell: it swells and trembles while the shot it is about to fire grows at its muzzle,
// then lets go; or before it drops or sweeps at the runner.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace qb {

class GameObject;

class EnemyWindUp : public Component {
public:
    /// The swell at the end of the wind-up, as shares of the look's width and height.
    static constexpr Vec2 kSwell{0.14f, -0.1f};
    /// Trembles a second while it swells, and how far, as a share of its size.
    static constexpr float kTrembleHz = 14.0f;
    static constexpr float kTremble = 0.03f;

    /// The drawn creature, which swells (its parts move within it at rest as ever).
    GameObject* look = nullptr;
    /// The shot-to-be at the muzzle, hidden at rest; it grows to its full size.
    GameObject* charge = nullptr;
    /// A sign over the creature, hidden at rest; it pops up as the wind-up starts.
    GameObject* alert = nullptr;
    /// The share of the wind-up the sign takes to pop up to its full size.
    static constexpr float kAlertPop = 0.25f;

    /// The wind-up over `seconds`; the look and the charge are back at rest when it ends.
    Routine Play(float seconds);
    /// The wind-up over `seconds`, `delay` seconds from now, on a routine of its own: a mover's tell,
    /// which must not hold up the move it announces.
    void PlayIn(float delay, float seconds);

protected:
    void Start() override;

private:
    Routine PlayAfter(float delay, float seconds);
    void Pose(float share, float elapsed);
    Vec2 restScale_{1.0f, 1.0f};
};

}  // namespace qb
