// A projectile on the runner's side, such as the shooter gadget's: tagged "PlayerProjectile", it
// knocks out the enemies it touches; this gives it a lifetime, a spin, a random look and the tag of
// the bodies that stop it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/Routine.h"

namespace qb {

class PlayerProjectile : public Component {
public:
    bool isSpinning = false;
    /// Degrees per second, counter-clockwise.
    std::int32_t spinSpeed = 0;
    /// A body with this tag stops it; empty for none.
    std::string destroyWhenCollidedWith;
    /// Seconds until it goes by itself; 0 or less lives on.
    std::int32_t lifeTime = 0;
    /// Shows one of `spriteList`, chosen at random when it starts; an empty list keeps the sprite it has.
    bool useRandomSprite = false;
    std::vector<SpriteId> spriteList;

    /// Plays the shared hit burst where it is.
    void HitEffects() const;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerBegin(const Contact& contact) override;

private:
    Routine Kill();
};

}  // namespace qb
