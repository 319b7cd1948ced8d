// A floor's spawn point and its weighted contents: one of them is placed there when the floor is filled.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Scene.h"

namespace qb {

class Transform;

/// One possible content. A content without a template is the empty choice: it places nothing.
struct SpawnPointContent {
    ObjectTemplate objectToSpawn;
    std::int32_t spawnChance = 1;
    /// The content's draw range, computed when the floor is filled.
    std::int32_t minRNGRange = 0;
    std::int32_t maxRNGRange = 0;
};

/// A placed floor holds its own copies of its spawn points.
struct SpawnPoint {
    /// Where the content goes: a child of the floor.
    Transform* spawnPointTransform = nullptr;
    bool flipSpawnedObjectX = false;
    bool flipSpawnedObjectY = false;
    /// Degrees; when positive the content is turned by this about its own depth axis.
    float startingAngle = 0.0f;
    std::vector<SpawnPointContent> spawnPointContent;
    std::int32_t totalContentRNG = 0;
    std::int32_t chosenSpawnPointRNG = 0;
    /// The content drawn last; nullptr before the first draw.
    const SpawnPointContent* chosenSpawnPointContent = nullptr;
};

}  // namespace qb
