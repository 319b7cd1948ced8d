// Adds the pet album to the game's scene: the recorder that keeps every pet's page.
#pragma once

#include <nlohmann/json.hpp>

namespace qb {

class Scene;

class AlbumSceneBuilder {
public:
    /// Build it after the pets and the pet panel.
    static void Build(Scene& scene);
    /// Adds `album` to the driver's state: the page of every owned pet, by pet identifier.
    static void DescribeState(nlohmann::json& state);
};

}  // namespace qb
