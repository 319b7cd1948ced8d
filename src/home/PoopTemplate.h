// The object template of a poop: drawn by its sprite on the floor, with a round tap area and the
// PoopScript that cleans it.
#pragma once

#include <string>

#include "platform/Scene.h"
#include "platform/Vec2.h"

namespace qb {

struct PoopTemplateDef {
    std::string name = "Poop";
    /// Looked up in the scene's sprite library when the object is built.
    std::string sprite;
    /// Radius of the tap area, in world units: a little larger than the poop, for fingers.
    float tapRadius = 0.42f;
    /// Centre of the tap area from the poop's foot, where it stands.
    Vec2 tapOffset{0.0f, 0.22f};
    /// Drawn on the floor, below the food and the pets.
    int sortingOrder = -2;
    /// The physics layer: above the pets' (CharacterTemplate::kLayer), so a tap on a poop lying at a
    /// pet's feet cleans it instead of opening the pet's panel.
    int layer = 9;
};

class PoopTemplate {
public:
    static ObjectTemplate Make(PoopTemplateDef def);
};

}  // namespace qb
