// Adds home life to the game's scene: the borders of the home area, the feeding menu, the pet info
// panel, the poop manager with its pools, and the tuning every pet takes at home.
#pragma once

#include "platform/ContentFile.h"

namespace qb {

class GameStateManager;
class Scene;

class HomeLifeSceneBuilder {
public:
    /// Reads content/home.json first (a bad file throws ContentError before any object exists),
    /// registers the home-life art in the services' sprite library when there is one, fills the flow's
    /// feedMenu and characterInfo canvases, rings houseAreaBounds with its four borders, plugs the
    /// feeding menu into the food inventory and shop, sends the panel's pet on runs, and registers the
    /// poop step of deleting all data. Build it after the food and the run.
    static void Build(Scene& scene, GameStateManager& flow, const ContentPaths& content);
};

}  // namespace qb
