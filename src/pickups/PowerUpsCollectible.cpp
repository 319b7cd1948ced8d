/*
 * Handles one power-up from its first frame to its removal: Start fetches the manager and the
 * kind's picture, and the first touch by a character grants the effect through that manager, plays
 * the burst, hides the sprites and raises OnPowerUp. The object itself lives on for kBurstSeconds,
 * since destroying it at once would take the burst child with it.
 */
#include "pickups/PowerUpsCollectible.h"

#include "pickups/PowerUpsManager.h"
#include "platform/CircleCollider2D.h"
#include "platform/Contact.h"
#include "platform/GameObject.h"
#include "platform/ParticleBurst.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "run/RunLayers.h"

namespace qb {

void PowerUpsCollectible::Start() {
    PM = PowerUpsManager::Instance;
    if (auto* sprite = gameObject().GetComponent<SpriteRenderer>(); sprite && PM)
        sprite->sprite = PM->SpriteOf(PowerUp);
}

void PowerUpsCollectible::OnTriggerBegin(const Contact& contact) {
    if (alreadyGot || !contact.other || !contact.other->CompareTag(RunLayers::kCharactersTag)) return;
    // Set before the effect is granted, so that a further touch arriving meanwhile returns at the
    // check above.
    alreadyGot = true;
    if (auto* trigger = gameObject().GetComponent<CircleCollider2D>()) trigger->SetEnabled(false);
    if (PM) PM->Activate(PowerUp, *contact.other);
    const auto& children = transform().children();
    if (!children.empty()) {
        if (auto* burst = children.front()->gameObject().GetComponent<ParticleBurst>()) burst->Play();
    }
    // Everything the pick-up shows goes dark; the burst flies on.
    for (SpriteRenderer* sprite : gameObject().GetComponentsInChildren<SpriteRenderer>())
        sprite->SetEnabled(false);
    scene().routines().Start(RemoveAfterBurst(), gameObject().id());
    OnPowerUp.Raise();
}

Routine PowerUpsCollectible::RemoveAfterBurst() {
    co_await WaitSeconds(kBurstSeconds);
    scene().Destroy(gameObject());
}

}  // namespace qb
