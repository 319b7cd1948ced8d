/*
 * Ends a projectile by whichever comes first, its lifetime or a body with the stopping tag, and
 * both ways play the hit burst before destroying the object. Start picks the random sprite and
 * launches the lifetime routine; Update applies the spin.
 */
#include "enemies/PlayerProjectile.h"

#include "audiofx/ParticleEffectsManager.h"
#include "platform/Contact.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/SpriteRenderer.h"

namespace qb {

void PlayerProjectile::Start() {
    if (useRandomSprite && !spriteList.empty()) {
        if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) {
            // The index is drawn from 0 to size - 1, which is why an empty list is ruled out
            // first: it would give -1.
            const int last = static_cast<int>(spriteList.size()) - 1;
            renderer->sprite = spriteList[static_cast<std::size_t>(services().random.Range(0, last))];
        }
    }
    if (lifeTime > 0) scene().routines().Start(Kill(), gameObject().id());
}

Routine PlayerProjectile::Kill() {
    co_await WaitSeconds(static_cast<float>(lifeTime));
    Log::Info("Player Projectile destroyed by lifetime");
    HitEffects();
    scene().Destroy(gameObject());
}

void PlayerProjectile::OnTriggerBegin(const Contact& contact) {
    // A contact after destruction is ignored, so the burst isn't played twice.
    if (destroyWhenCollidedWith.empty() || !contact.other || gameObject().IsDestroyed()) return;
    if (!contact.other->CompareTag(destroyWhenCollidedWith)) return;
    Log::Info("Player Projectile destroyed by collision");
    HitEffects();
    scene().Destroy(gameObject());
}

void PlayerProjectile::Update() {
    if (isSpinning) transform().Rotate(static_cast<float>(spinSpeed) * services().time.deltaTime);
}

void PlayerProjectile::HitEffects() const {
    if (ParticleEffectsManager::i) ParticleEffectsManager::i->PlayProjectileHit(transform().position());
}

}  // namespace qb
