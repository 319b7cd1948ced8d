// Builds the run's records into the game's scene: the recorder of every run, the ghost of the best
// one, the record marks in the tower, the "New best!" moment, the game-over picture of the climb,
// and the settings switch that hides the ghost.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace qb {

class GameStateManager;
class Scene;
struct RunTuning;

class BestRunSceneBuilder {
public:
    /// Needs the run built (RunSceneBuilder) first: it adds to the play area, the run's controls, the
    /// game-over panel and the settings panel. `contentStamp` fingerprints the floors runs climb now.
    static void Build(Scene& scene, GameStateManager& flow, const RunTuning& tuning,
                      std::uint32_t contentStamp);
    /// Adds the records as the script driver's state shows them, during a run: the ghost (whether
    /// it is drawn, where, and the poses it holds), the marks' scores and whether each was passed,
    /// and whether the "New best!" moment came.
    static void DescribeState(nlohmann::json& state);
};

}  // namespace qb
