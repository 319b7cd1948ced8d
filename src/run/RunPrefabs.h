// The run's object templates: every floor design as a floor template with walls, ledges, its landing
// trigger and spawn points, the contents the spawn points offer, and the scenery clouds.
#pragma once

#include <memory>
#include <vector>

#include "platform/Scene.h"
#include "run/Floor.h"
#include "run/FloorCatalogue.h"
#include "run/RunTuning.h"

namespace qb {

class SpriteLibrary;

/// The tower as the play area takes it: the initial floor, the base pool and the floor sets, whose
/// entries share the pool's records where a floor is listed in both.
struct TowerPool {
    std::shared_ptr<const FloorTemplate> initialFloor;
    std::vector<std::shared_ptr<Floor>> floors;
    std::vector<FloorSet> floorSets;
};

class RunPrefabs {
public:
    /// Sprites are registered in `sprites` (painted on first use); without a library the objects
    /// draw nothing but behave the same.
    RunPrefabs(const RunTuning& tuning, SpriteLibrary* sprites);

    /// A floor template. Regular floors hang below their origin (the tower stacks each one at the
    /// running height plus its own height); the initial floor stands on its origin. Instances are
    /// made inactive, for the play area to place and activate.
    std::shared_ptr<const FloorTemplate> MakeFloor(const FloorDesign& design, bool standsOnOrigin) const;
    /// What a spawn point places for the kind; an empty template for none and the reserved kinds.
    ObjectTemplate MakeContent(ContentKind kind) const;
    ObjectTemplate MakeCloud() const;
    TowerPool MakeTower(const FloorCatalogue& catalogue) const;

private:
    ObjectTemplate Spikes() const;
    ObjectTemplate Saw() const;
    ObjectTemplate SeedPod() const;
    ObjectTemplate Seed() const;
    ObjectTemplate MovingPlatform() const;

    RunTuning tuning_;
    SpriteLibrary* sprites_;
};

}  // namespace qb
