// Marks a harmful object on a floor: still, spinning, or a projectile that vanishes when it hits.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace qb {

/// The object carries a trigger tagged "Hazards"; the runner reads damagePoints when it enters it.
class Hazards : public Component {
public:
    std::int32_t damagePoints = 1;
    bool isProjectile = false;
    bool isSpinning = false;
    /// Degrees per second, counter-clockwise.
    std::int32_t spinSpeed = 0;
    /// A projectile also vanishes in an object with this tag; empty for none.
    std::string destroyWhenCollidedWith;
    /// Seconds until it destroys itself; 0 lives on.
    std::int32_t lifeTime = 0;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerBegin(const Contact& contact) override;

private:
    Routine DestroyAfterLifeTime();
};

}  // namespace qb
