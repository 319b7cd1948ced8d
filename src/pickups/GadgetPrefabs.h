// The gadgets' object templates and records: the orbiting leaf shield, the acorn popper riding beside
// the runner, and the player projectiles it pops.
#pragma once

#include <memory>
#include <vector>

#include "pickups/GadgetCatalogue.h"
#include "pickups/GadgetData.h"

namespace qb {

class SpriteLibrary;

class GadgetPrefabs {
public:
    /// Sprites are registered in `sprites` (painted on first use); without a library the gadgets draw
    /// nothing but behave the same.
    explicit GadgetPrefabs(SpriteLibrary* sprites);

    /// A record per kind of the catalogue, in its order. A shield is a player projectile on a body
    /// of its own (so its contacts are its own, not the runner's) with GadgetShield; a shooter has
    /// GadgetShooter, whose shots are player projectiles stopped by the first enemy they meet.
    std::vector<std::shared_ptr<const GadgetData>> MakeRecords(const GadgetCatalogue& catalogue) const;

private:
    SpriteLibrary* sprites_;
};

}  // namespace qb
