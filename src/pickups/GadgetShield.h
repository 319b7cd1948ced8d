// The orbiting shield gadget: it circles the runner at a fixed radius, re-anchored on the runner every
// frame; as a player projectile it knocks out the enemies it touches and pops their shots.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace qb {

class GadgetShield : public Component {
public:
    /// World units.
    float orbitDistance = 5.0f;
    /// Degrees per second, counter-clockwise for positive speeds.
    std::int32_t spinSpeed = 200;

    /// Where a shield at `position` goes in a frame of `seconds` round a runner whose middle is `centre`:
    /// out (or in) to the orbit along its direction from the runner, then on round it. A shield on the
    /// centre stays there.
    static Vec2 Orbit(Vec2 position, Vec2 centre, float radius, float degreesPerSecond, float seconds);

protected:
    /// After every other frame step, so it circles where the runner is now; with no runner it stays.
    void LateUpdate() override;
};

}  // namespace qb
