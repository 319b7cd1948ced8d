// Adds the game's feedback and direction to the built scene: "+N" popups and flying coins, the runner's squash,
// dust and end burst, the danger edge of the run, "Play again", the title's breathing, the pointer
// to a new player's pet, the bouncing first-run hint and the level-up badge.
#pragma once

namespace qb {

class GameStateManager;
class Scene;

class FeelSceneBuilder {
public:
    /// Runs after the other builders: it dresses what they made, found by name, and skips what a
    /// scene lacks.
    static void Build(Scene& scene, GameStateManager& flow);
};

}  // namespace qb
