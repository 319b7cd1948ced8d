// The pick-ups' object templates: each coin and row of coins of the catalogue, the four power-ups, and
// the magnet sensor the magnet puts round the runner.
#pragma once

#include <map>
#include <string>

#include "pickups/PickupCatalogue.h"
#include "pickups/PowerUpType.h"
#include "platform/Scene.h"

namespace qb {

class SpriteLibrary;

class PickupPrefabs {
public:
    /// Sprites are registered in `sprites` (painted on first use); without a library the pick-ups
    /// draw nothing but behave the same.
    PickupPrefabs(const PickupCatalogue& catalogue, SpriteLibrary* sprites);

    /// A coin: a root tagged "Coins" with its round trigger and CoinScript, its bobbing, turning
    /// picture with a twinkle, and the sparks it leaves when collected.
    ObjectTemplate Coin(const CoinKind& kind) const;
    /// Coins of one kind side by side, the middle ones raised by the row's rise.
    ObjectTemplate Row(const CoinRow& row) const;
    /// A power-up: its sprite (set by the kind when it starts), its round trigger, the burst as its
    /// first child, and a soft glow behind it.
    ObjectTemplate PowerUp(PowerUpType type) const;
    /// The magnet's sensor, tagged "Magnet" (not "Characters", so touching it collects nothing), with
    /// its reach as a faint turning ring.
    ObjectTemplate MagnetSensor() const;
    /// Every coin, row and power-up under the name the floors give it.
    std::map<std::string, ObjectTemplate> ByName() const;

private:
    PickupCatalogue catalogue_;
    SpriteLibrary* sprites_;
};

}  // namespace qb
