#include "home/Food.h"

#include <cstddef>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "shell/GameStateManager.h"

namespace qb {

std::string_view Food::TypeName(FoodType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kTypeNames.size() ? kTypeNames[index] : std::string_view{};
}

std::optional<Food::FoodType> Food::TypeFromName(std::string_view name) {
    for (std::size_t index = 0; index < kTypeNames.size(); ++index) {
        if (kTypeNames[index] == name) return static_cast<FoodType>(index);
    }
    return std::nullopt;
}

// The name is filled at once as well as at Start: a pet looking for food in the frame the food is
// dropped must already see its type.
Food::Food(FoodType type, float moodIncrease)
    : foodtype(type), chosenFoodtype(TypeName(type)), charMoodIncrease(moodIncrease) {}

void Food::Start() {
    chosenFoodtype = TypeName(foodtype);
}

void Food::Update() {
    const GameStateManager* flow = GameStateManager::i;
    if (flow && flow->gameState == GameState::playMode) scene().Destroy(gameObject());
}

}  // namespace qb
