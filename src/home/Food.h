// The component on every food lying on the floor: its type, which pets compare with their favourite,
// and the mood it gives. A food left on the floor goes away when a run starts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace qb {

class Food : public Component {
public:
    enum class FoodType { Meat = 0, Seafood = 1, Pastry = 2, Vegetable = 3, Fruit = 4 };
    /// The type names by value, spelled as pets store their favourite.
    static constexpr std::array<std::string_view, 5> kTypeNames{"Meat", "Seafood", "Pastry", "Vegetable",
                                                                "Fruit"};
    /// Mood a pet gains from a food whose template sets no other value.
    static constexpr float kDefaultMoodIncrease = 0.1f;
    /// The tag of every food object lying on the floor.
    static constexpr std::string_view kTag = "Food";

    static std::string_view TypeName(FoodType type);
    /// The type spelled `name`; nullopt for any other text.
    static std::optional<FoodType> TypeFromName(std::string_view name);

    explicit Food(FoodType type = FoodType::Meat, float moodIncrease = kDefaultMoodIncrease);

    FoodType foodtype;
    /// The type name of `foodtype`.
    std::string chosenFoodtype;
    /// Mood a pet gains by eating it.
    float charMoodIncrease;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace qb
