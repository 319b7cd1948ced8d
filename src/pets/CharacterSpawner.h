// Places the first active pet at a spawn point when its object becomes active, as a leader for the
// run, and lowers that pet's mood once.
#pragma once

#include "platform/Component.h"
#include "platform/ObjectId.h"
#include "platform/Vec2.h"

namespace qb {

class GameObject;

/// Its own one instance is `i`, set when it is created. Reads the roster's active list.
class CharacterSpawner : public Component {
public:
    static inline CharacterSpawner* i = nullptr;

    /// Where the pet is placed, in world units.
    Vec2 spawnPoint;
    /// The pet placed last; stale once it is gone.
    ObjectId curZeppaLeader;

    /// The pet placed last, or nullptr.
    GameObject* leader() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace qb
