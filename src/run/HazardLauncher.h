// A seed pod on a floor that shoots projectile hazards straight ahead at a steady beat.
#pragma once

#include "platform/Component.h"
#include "platform/Scene.h"

namespace qb {

/// The projectiles are created beside the pod, as children of its parent (so they go with the floor),
/// and flown at `speed` along the pod's facing, which follows its mirroring.
class HazardLauncher : public Component {
public:
    ObjectTemplate projectile;
    /// Units per second.
    float speed = 9.0f;
    /// Seconds between shots; the first comes one interval after the pod appears.
    float interval = 2.5f;
    /// Where a shot leaves, in world units ahead of the pod's centre.
    float muzzle = 1.0f;

protected:
    void Update() override;

private:
    void Shoot();
    float untilNextShot_ = -1.0f;
};

}  // namespace qb
