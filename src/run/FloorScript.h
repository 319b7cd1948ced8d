// One floor of the tower: its height, and the spawn points it fills with weighted contents once placed.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "run/SpawnPoint.h"

namespace qb {

class GameObject;

class FloorScript : public Component {
public:
    /// The floor's left wall; the drawn height of its sprite is the floor's natural height.
    GameObject* leftWall = nullptr;
    /// When positive, the floor's height instead of the natural height.
    float customHeight = 0.0f;
    /// Computed when the floor comes to life.
    float height = 0.0f;
    /// Processed in list order.
    std::vector<SpawnPoint> spawnPoints;

    /// Places one content, drawn by weight, at every spawn point; called once, right after the
    /// floor is placed (mirrored or not) in the tower.
    void SpawnContent();
    /// Orients a content just placed at the spawn point: mirrored with a mirrored floor, its sprite
    /// flipped as the point asks, and leaned by the point's starting angle.
    void UpdateRotation(const SpawnPoint& spX, GameObject& newContentObject) const;

protected:
    void Awake() override;
};

}  // namespace qb
