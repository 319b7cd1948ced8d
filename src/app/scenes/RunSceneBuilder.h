// Builds the run into the game's scene: the play area with its managers, the tower's floors and
// contents, the death line, the backdrop layers and scenery, the run HUD, the score and the
// game-over screen with its revive, and which operation each run control calls.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/ContentFile.h"

namespace qb {

class GameStateManager;
class Scene;

class RunSceneBuilder {
public:
    static constexpr const char* kReviveButton = "reviveByCoinsButton";

    /// Reads "run.json" and "floors.json" first (a bad file throws ContentError before any run
    /// object exists), then fills the spine's run objects and canvases and wires its links.
    static void Build(Scene& scene, GameStateManager& flow, const ContentPaths& content);
    /// Adds the run as the script driver's state shows it: the runner's position, hit points and
    /// floor, the score, the tower's size and the death line's height (nothing between runs).
    static void DescribeState(nlohmann::json& state);
};

}  // namespace qb
