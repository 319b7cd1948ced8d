#include "run/FloorScript.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "run/WeightedRanges.h"

namespace qb {

void FloorScript::Awake() {
    if (customHeight > 0.0f) {
        height = customHeight;
        return;
    }
    const SpriteRenderer* wall = leftWall ? leftWall->GetComponent<SpriteRenderer>() : nullptr;
    if (!wall) return;
    const SpriteLibrary* sprites = services().sprites;
    height = wall->size ? wall->size->y : (sprites ? sprites->WorldSize(wall->sprite).y : 0.0f);
}

void FloorScript::SpawnContent() {
    Random& random = services().random;
    for (SpawnPoint& point : spawnPoints) {
        const auto self = [](SpawnPointContent& content) -> SpawnPointContent& { return content; };
        point.totalContentRNG = WeightedRanges::Assign(point.spawnPointContent, self);
        // The content files refuse a point without contents; such a point stays empty.
        if (point.totalContentRNG <= 0 || !point.spawnPointTransform) continue;
        point.chosenSpawnPointRNG = random.Range(1, point.totalContentRNG);
        point.chosenSpawnPointContent =
            WeightedRanges::Find(point.spawnPointContent, point.chosenSpawnPointRNG, self);
        if (!point.chosenSpawnPointContent || !point.chosenSpawnPointContent->objectToSpawn) continue;

        GameObject& content =
            scene().Instantiate(point.chosenSpawnPointContent->objectToSpawn, &gameObject());
        content.transform().SetLocalPosition(point.spawnPointTransform->localPosition());
        content.transform().SetLocalRotation(0.0f);
        UpdateRotation(point, content);
    }
}

void FloorScript::UpdateRotation(const SpawnPoint& spX, GameObject& newContentObject) const {
    // A child of a mirrored floor is mirrored with it through the floor's scale.
    if (auto* sprite = newContentObject.GetComponent<SpriteRenderer>()) {
        if (spX.flipSpawnedObjectX) sprite->flipX = !sprite->flipX;
        if (spX.flipSpawnedObjectY) sprite->flipY = !sprite->flipY;
    }
    // Turned in its own frame: under a mirrored floor the lean is mirrored too.
    if (spX.startingAngle > 0.0f) newContentObject.transform().Rotate(spX.startingAngle);
}

}  // namespace qb
