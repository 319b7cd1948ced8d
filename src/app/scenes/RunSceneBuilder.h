// Builds the run into the game's scene: the play area with its managers, the tower's floors and
// contents, the death line, the backdrop layers and scenery, the run HUD, the score and the
// game-over screen with its revive, and which operation each run control calls.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/ContentFile.h"
#include "platform/Vec2.h"

namespace qb {

class GameObject;
class GameStateManager;
class Scene;

class RunSceneBuilder {
public:
    static constexpr const char* kReviveButton = "reviveByCoinsButton";
    static constexpr const char* kReviveVideoButton = "reviveByAdsButton";

    /// Places a named run content (an enemy kind, a coin or row of coins, a power-up, a hazard) at an
    /// offset in world units from the runner (x ahead, the way it faces; y up), on the floor there,
    /// and returns it; nullptr with `error` saying why when it cannot.
    using Spawner =
        std::function<GameObject*(const std::string& name, Vec2 offsetFromRunner, std::string& error)>;

    /// Reads "run.json", "enemies.json", "pickups.json" and "floors.json" first (a bad file throws
    /// ContentError before any run object exists), then fills the spine's run objects and canvases and wires
    /// its links. Returns the spawner of the run's contents, for the script driver and the tests.
    static Spawner Build(Scene& scene, GameStateManager& flow, const ContentPaths& content);
    /// Adds the run as the script driver's state shows it: the runner's position, hit points,
    /// invincibility, jumps, facing and power-ups, the floor, the score with its enemy bonus, the coins
    /// collected, the tower's size and the death line's height (nothing between runs).
    static void DescribeState(nlohmann::json& state);
};

}  // namespace qb
