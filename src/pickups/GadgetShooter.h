// The shooter gadget: it fires a player projectile straight up once every cooldown, aiming at nothing.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

namespace qb {

class GadgetShooter : public Component {
public:
    ObjectTemplate projectilePrefab;
    /// Applied once to each projectile, straight up, as a force over one physics step.
    float projectileThrust = 600.0f;
    /// Seconds between shots.
    float firingCooldown = 1.0f;
    /// Ready to fire; a shooter that starts with it clear never fires.
    bool canFire = true;

protected:
    void Update() override;

private:
    Routine FiringCooldown();
};

}  // namespace qb
