// Adds the pet album to the game's scene: the recorder that keeps every pet's page, the album screen,
// its button in the home's right column and its button beside the name on the pet panel.
#pragma once

#include <nlohmann/json.hpp>

namespace qb {

class GameStateManager;
class Scene;

class AlbumSceneBuilder {
public:
    /// Build it after the pets and the pet panel.
    static void Build(Scene& scene, GameStateManager& flow);
    /// Adds `album` to the driver's state, the page of every owned pet by pet identifier, and
    /// `albumShown`, the pet whose page the screen shows (null while it is closed).
    static void DescribeState(nlohmann::json& state);
};

}  // namespace qb
