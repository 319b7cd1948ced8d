// The run's scenery: once the runner is high enough, clouds and the like are placed around and above
// it; each recycles itself upward when it falls far below (LevelObjectScript).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectId.h"
#include "platform/Scene.h"

namespace qb {

class Camera;
class GameObject;

/// Belongs to the play area, so each run start activates it. The one instance is `i`, set each time
/// it becomes active.
class LevelObjectSpawner : public Component {
public:
    static inline LevelObjectSpawner* i = nullptr;

    /// Heights above the camera at which the scenery is first placed, and above the runner at which
    /// an object is placed again.
    static constexpr int kPlaceAboveMin = 50, kPlaceAboveMax = 199;
    static constexpr int kReplaceAboveMin = 30, kReplaceAboveMax = 99;

    float altitudeConditionToSpawn = 40.0f;
    std::int32_t maxLiveObjects = 6;
    std::vector<ObjectTemplate> levelObjects;
    std::vector<ObjectId> levelObjectsActivePool;
    Camera* camera = nullptr;
    float horizontalMin = 0.0f;
    float horizontalMax = 0.0f;
    bool initialSpawningDone = false;
    float distanceForObjectRespawn = 100.0f;
    /// Where the scenery objects are placed (the play area).
    GameObject* parent = nullptr;

    /// Destroys every scenery object of this run (the return home).
    void RemoveAll();
    /// A uniform x across the camera's width.
    float RandomX() const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Place();
    /// Takes the camera's half width as it is now.
    void MeasureRange();
};

}  // namespace qb
