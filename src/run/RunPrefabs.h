// The run's object templates: every floor design as a floor template with walls, ledges, its landing
// trigger, the bounds patrolling enemies turn at and its spawn points, the contents the spawn points
// offer, and the scenery clouds.
#pragma once

#include <functional>
#include <memory>
#include <string>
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
    std::vector<std::shared_ptr<const FloorTemplate>> warmUpFloors;
    std::vector<std::shared_ptr<Floor>> floors;
    std::vector<FloorSet> floorSets;
};

class RunPrefabs {
public:
    /// The template of a named content of another catalogue: an enemy, a coin or a power-up.
    using NamedContent = std::function<ObjectTemplate(ContentKind kind, const std::string& name)>;

    /// Sprites are registered in `sprites` (painted on first use); without a library the objects
    /// draw nothing but behave the same. Named contents come from `named`; without it they place
    /// nothing.
    RunPrefabs(const RunTuning& tuning, SpriteLibrary* sprites, NamedContent named = {});

    /// A floor template. Regular floors hang below their origin (the tower stacks each one at the
    /// running height plus its own height); the initial floor stands on its origin. Instances are
    /// made inactive, for the play area to place and activate.
    std::shared_ptr<const FloorTemplate> MakeFloor(const FloorDesign& design, bool standsOnOrigin) const;
    /// What a spawn point places for the choice; an empty template for none.
    ObjectTemplate MakeContent(const ContentChoice& choice) const;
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
    NamedContent named_;
};

}  // namespace qb
