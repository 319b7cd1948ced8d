// Adds food and the shared effects to the game's scene: the food catalogue and inventory, the food
// shop tab's rows, the shared particle effects and the tap burst.
#pragma once

#include "platform/ContentFile.h"

namespace qb {

class GameStateManager;
class Scene;

class FoodSceneBuilder {
public:
    /// Reads the food catalogue first (a bad file throws ContentError before any object exists),
    /// registers the food and effect art in the services' sprite library when there is one, fills the
    /// flow's foodShop canvas and registers the food step of deleting all data.
    static void Build(Scene& scene, GameStateManager& flow, const ContentPaths& content);
};

}  // namespace qb
