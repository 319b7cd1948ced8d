/*
 * Recycles a scenery object by moving it back above the runner once it falls behind, using the
 * spawner's range and distance; it stays put while there is no spawner or runner.
 */
#include "run/LevelObjectScript.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "run/LevelObjectSpawner.h"
#include "run/PlayAreaManager.h"

namespace qb {

void LevelObjectScript::Update() {
    const LevelObjectSpawner* spawner = LevelObjectSpawner::i;
    const GameObject* runner = PlayAreaManager::i ? PlayAreaManager::i->runner() : nullptr;
    if (!spawner || !runner) return;
    const float runnerY = runner->transform().position().y;
    // With the runner at 300 and a distance of 100, an object below 200 moves to between 330 and
    // 399.
    if (transform().position().y >= runnerY - spawner->distanceForObjectRespawn) return;
    const float x = spawner->RandomX();
    const int above =
        services().random.Range(LevelObjectSpawner::kReplaceAboveMin, LevelObjectSpawner::kReplaceAboveMax);
    transform().SetPosition({x, runnerY + static_cast<float>(above)});
}

}  // namespace qb
