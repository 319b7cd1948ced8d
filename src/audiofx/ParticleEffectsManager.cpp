#include "audiofx/ParticleEffectsManager.h"

#include "platform/GameObject.h"
#include "platform/ParticleBurst.h"

namespace qb {

void ParticleEffectsManager::PlayAt(ParticleBurst* effect, Vec2 position) {
    if (!effect) return;
    GameObject& object = effect->gameObject();
    object.SetActive(true);
    // Moved before playing: the burst emits where its object is.
    object.transform().SetPosition(position);
    effect->Play();
}

void ParticleEffectsManager::Awake() {
    i = this;
}

void ParticleEffectsManager::OnDestroy() {
    if (i == this) i = nullptr;
}

}  // namespace qb
