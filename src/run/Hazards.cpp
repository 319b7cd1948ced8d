/*
 * Drives a harmful object's spin, its timed end and, for projectiles, its end on contact; damage
 * is not applied here.
 */
#include "run/Hazards.h"

#include "audiofx/ParticleEffectsManager.h"
#include "platform/Contact.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "run/RunLayers.h"

namespace qb {

void Hazards::Start() {
    // A lifetime of 0 or less starts no routine, so time alone doesn't end the object.
    if (lifeTime > 0) scene().routines().Start(DestroyAfterLifeTime(), gameObject().id());
}

Routine Hazards::DestroyAfterLifeTime() {
    co_await WaitSeconds(static_cast<float>(lifeTime));
    scene().Destroy(gameObject());
}

void Hazards::Update() {
    if (isSpinning) transform().Rotate(services().time.deltaTime * static_cast<float>(spinSpeed));
}

void Hazards::OnTriggerBegin(const Contact& contact) {
    // The destroyed test keeps a second contact from playing the hit effect again.
    if (!isProjectile || !contact.other || gameObject().IsDestroyed()) return;
    const bool hitsRunner = contact.other->CompareTag(RunLayers::kCharactersTag);
    const bool hitsTarget =
        !destroyWhenCollidedWith.empty() && contact.other->CompareTag(destroyWhenCollidedWith);
    if (!hitsRunner && !hitsTarget) return;
    if (ParticleEffectsManager::i) ParticleEffectsManager::i->PlayProjectileHit(transform().position());
    scene().Destroy(gameObject());
}

}  // namespace qb
