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
    /// Adds to the driver's state `album`, the page of every owned pet by pet identifier with its
    /// `photos`; `albumShown`, the pet whose page the screen shows; `albumPhotoShown`, the photo the
    /// viewer shows; `albumNotice`, the line screenshot mode shows after keeping a photo (each null
    /// while it is not shown); `albumFiles`, what the album folder holds.
    static void DescribeState(nlohmann::json& state);
};

}  // namespace qb
