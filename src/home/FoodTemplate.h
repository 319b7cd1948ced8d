// The object template of a food dropped on the floor: tagged "Food", drawn by a sprite, with a
// trigger area pets touch to eat it and the Food component that tells them what it is.
#pragma once

#include <string>

#include "home/Food.h"
#include "platform/Scene.h"

namespace qb {

struct FoodTemplateDef {
    /// The object's name.
    std::string name = "Food";
    Food::FoodType type = Food::FoodType::Meat;
    float moodIncrease = Food::kDefaultMoodIncrease;
    /// Looked up in the scene's sprite library when the object is built.
    std::string sprite;
    /// Radius of the trigger area, in world units.
    float radius = 0.32f;
    /// Drawn above the floor and below the pets.
    int sortingOrder = -1;
};

class FoodTemplate {
public:
    /// A template that builds the food at its parent's origin; the caller places it.
    static ObjectTemplate Make(FoodTemplateDef def);
};

}  // namespace qb
