// The enemies' object templates: each kind of the catalogue as a creature with its trigger, its
// knock-out rules, its movement and its drawn, idly moving parts.
#pragma once

#include "enemies/EnemyCatalogue.h"
#include "platform/Scene.h"

namespace qb {

class SpriteLibrary;

class EnemyPrefabs {
public:
    /// The object every enemy's drawn parts hang below; it carries their motion at rest.
    static constexpr std::string_view kLookName = "Look";
    /// The drawn creature against its art's own size: large enough to read at a glance on a phone.
    static constexpr float kLookScale = 1.4f;

    /// Sprites are registered in `sprites` (painted on first use); without a library the enemies
    /// draw nothing but behave the same.
    explicit EnemyPrefabs(SpriteLibrary* sprites);

    /// The template of a kind: a root tagged "Enemies" at the creature's middle, with a body without
    /// gravity, the kind's trigger box, EnemyAI, and EnemyMovement or EnemyVertical; a kind that shoots
    /// adds EnemyShooting with its wind-up and the shot growing at its muzzle.
    ObjectTemplate Make(const EnemyKind& kind) const;

private:
    SpriteLibrary* sprites_;
};

}  // namespace qb
