// The pet records: one catalogue record per pet kind, and one row of the pet shop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Scene.h"

namespace qb {

class Button;
struct GadgetData;

/// One pet kind, shared by every instance of it and never changed while the game runs.
struct CharacterData {
    /// The pet identifier: the prefix of all the pet's saved keys and its default display name.
    std::string name;
    /// The name the shop shows.
    std::string displayName;
    /// The pet as placed in the world, tagged "Characters" and carrying its CharacterScript.
    ObjectTemplate characterPrefab;
    /// The whole pet, for the shop and the purchase confirmation.
    SpriteId charSprite;
    /// The pet's head, for panels.
    SpriteId headIcon;
    std::int32_t price = 0;
    /// Offered as a first pet.
    bool starter = false;
    /// What the pet brings to its runs.
    std::vector<std::shared_ptr<const GadgetData>> gadgets;
};

/// One row of the pet shop: the pet and the row's buy button (whose label is a child text).
struct Character {
    std::shared_ptr<const CharacterData> characterData;
    Button* buyButton = nullptr;
};

}  // namespace qb
