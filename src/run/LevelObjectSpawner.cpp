/*
 * Fills the run with scenery once per activation, when the altitude score reaches the threshold.
 * Place tops the pool of ids up to its maximum, and the objects then recycle themselves with
 * RandomX and the respawn distance of the one instance. RemoveAll destroys them and empties the
 * pool, which lets a later activation fill it again.
 */
#include "run/LevelObjectSpawner.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "run/ScoreManager.h"

namespace qb {

void LevelObjectSpawner::OnEnable() {
    i = this;
    camera = scene().mainCamera();
    MeasureRange();
    // Lets Update place scenery again after this activation; ids still in the pool count towards
    // the maximum.
    initialSpawningDone = false;
}

void LevelObjectSpawner::OnDestroy() {
    // Another instance may have taken over since, and must not be cleared.
    if (i == this) i = nullptr;
}

void LevelObjectSpawner::MeasureRange() {
    const float half = camera ? camera->HalfWidth() : 0.0f;
    horizontalMin = -half;
    horizontalMax = half;
}

float LevelObjectSpawner::RandomX() const {
    return services().random.Range(horizontalMin, horizontalMax);
}

void LevelObjectSpawner::Update() {
    const float altitude = ScoreManager::i ? ScoreManager::i->altitudeScore : 0.0f;
    if (altitude < altitudeConditionToSpawn || initialSpawningDone) return;
    Place();
    Log::Info("Let there be clouds");
    initialSpawningDone = true;
}

void LevelObjectSpawner::Place() {
    if (levelObjects.empty()) return;
    // The run is under way by now, so the camera shows the run's width; at activation it still had
    // the home's size, which would crowd the scenery into the middle of the tower.
    MeasureRange();
    Random& random = services().random;
    const float cameraY = camera ? camera->transform().position().y : 0.0f;
    while (static_cast<std::int32_t>(levelObjectsActivePool.size()) < maxLiveObjects) {
        // Range includes its upper bound, hence the - 1 to stop at the last index.
        const auto pick =
            static_cast<std::size_t>(random.Range(0, static_cast<int>(levelObjects.size()) - 1));
        GameObject& object = scene().Instantiate(levelObjects[pick], parent);
        const float x = RandomX();
        object.transform().SetPosition(
            {x, cameraY + static_cast<float>(random.Range(kPlaceAboveMin, kPlaceAboveMax))});
        object.transform().SetLocalRotation(0.0f);
        levelObjectsActivePool.push_back(object.id());
        if (random.Range(0, 1) == 1) {
            const Vec2 scale = object.transform().localScale();
            object.transform().SetLocalScale({-scale.x, scale.y});
        }
    }
}

void LevelObjectSpawner::RemoveAll() {
    for (ObjectId id : levelObjectsActivePool) {
        // An id that no longer resolves to an object is skipped.
        if (GameObject* object = scene().Resolve(id)) scene().Destroy(*object);
    }
    levelObjectsActivePool.clear();
}

}  // namespace qb
