// The floor pool's records: a floor template with the heights it stacks by, a weighted pool entry,
// and a set of entries unlocked by score.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.h"

namespace qb {

/// What the play area instantiates for one floor design. The heights are the template's own, read
/// without placing it.
struct FloorTemplate {
    std::string name;
    ObjectTemplate build;
    /// The drawn height of the floor's left wall.
    float height = 0.0f;
    /// When positive, the height used for stacking instead.
    float customHeight = 0.0f;

    /// What the tower rises by when this floor is stacked.
    float StackHeight() const { return customHeight > 0.0f ? customHeight : height; }
};

/// One entry of the floor pool. The same record may be held by a floor set and by the pool.
struct Floor {
    std::shared_ptr<const FloorTemplate> floorObject;
    std::int32_t spawnChance = 1;
    /// The entry's draw range, computed by the pool update.
    std::int32_t minRNGRange = 0;
    std::int32_t maxRNGRange = 0;
};

/// Extra pool entries unlocked once the score reaches the threshold.
struct FloorSet {
    std::int32_t requireScoreToSpawn = 0;
    std::vector<std::shared_ptr<Floor>> additionalFloors;
};

}  // namespace qb
