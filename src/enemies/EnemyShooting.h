// A shooting enemy: while the runner is within range and below it, it winds up and fires shots aimed
// at the runner, one at a time or in bursts, at a steady beat.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ObjectId.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Vec2.h"

namespace qb {

class EnemyWindUp;
class Transform;

/// Next to the enemy's EnemyAI; it keeps firing while the enemy dies. The shots are hazard
/// projectiles: they hurt the runner by the hazard rules and go when the runner they were aimed at
/// does.
class EnemyShooting : public Component {
public:
    /// Every shot fired.
    static inline Event OnEnemyShoot;
    /// Seconds between the shots of a burst.
    static constexpr float kBurstGap = 0.1f;

    ObjectTemplate Projectile;
    /// Seconds between range checks, and so between shots or bursts.
    float FireRate = 2.0f;
    bool burst = false;
    /// Shots per burst; below 2 fires single shots.
    std::int32_t burstAmount = 0;
    /// Range in world units.
    float Distance = 12.0f;
    /// Applied once to a shot along its aim, as a force over one physics step.
    float ProjectileForce = 400.0f;
    /// The tell before it fires, and how long it lasts; none fires at once.
    EnemyWindUp* windUp = nullptr;
    float windUpTime = 0.0f;
    /// Where the shots leave; the enemy's middle when unset.
    Transform* muzzle = nullptr;
    /// The runner, refreshed every frame; a runner that has gone resolves to nothing.
    ObjectId playerTransform;

    /// A target at `target` is in range of an enemy at `self`: nearer than `distance` in the plane,
    /// and strictly lower.
    static bool InRange(Vec2 self, Vec2 target, float distance);

protected:
    void Start() override;
    void Update() override;

private:
    /// The beat: every FireRate seconds, a shot or a burst at a runner in range.
    Routine ShootProjectile();
    /// One shot or one burst at the runner it was started for, after the wind-up; it stops as soon
    /// as that runner has gone, and a runner that left the range during the wind-up is spared.
    Routine PreShoot(ObjectId target);
    /// Fires one shot at the target; false, firing nothing, when the target has gone.
    bool Shoot(ObjectId target);
    GameObject* Live(ObjectId target) const;
};

}  // namespace qb
