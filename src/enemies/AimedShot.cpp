/*
 * Looks its target up by id on each update and, once that is missing or destroyed, bursts and
 * destroys its own object.
 */
#include "enemies/AimedShot.h"

#include "audiofx/ParticleEffectsManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace qb {

void AimedShot::Update() {
    const GameObject* aimedAt = scene().Resolve(target);
    if (aimedAt && !aimedAt->IsDestroyed()) return;
    if (ParticleEffectsManager::i) ParticleEffectsManager::i->PlayProjectileHit(transform().position());
    scene().Destroy(gameObject());
}

}  // namespace qb
