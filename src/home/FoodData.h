// One kind of food in the catalogue: its name (also the saved key of the owned count), the object it
// drops as, its price and its pictures.
#pragma once

#include <cstdint>
#include <string>

#include "home/Food.h"
#include "platform/Scene.h"

namespace qb {

struct FoodData {
    /// The record name: shown in the feeding menu and the key of the owned count in the store.
    std::string name;
    /// Builds the food object dropped on the floor.
    ObjectTemplate food;
    /// In-memory copy of the owned count; 0 until the store is read, as a freshly created count key.
    std::int32_t foodAmount = 0;
    /// Price in coins in the food shop.
    std::int32_t price = 0;
    Food::FoodType type = Food::FoodType::Meat;
    float moodIncrease = Food::kDefaultMoodIncrease;
    /// The sprite the dropped food shows, and the picture the interface shows.
    std::string sprite;
    std::string icon;
};

}  // namespace qb
