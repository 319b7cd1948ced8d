#include "pickups/GadgetShooter.h"

#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "run/PlayAreaManager.h"

namespace qb {

void GadgetShooter::Update() {
    if (!canFire || !projectilePrefab) return;
    canFire = false;
    // In the play area rather than on the shooter, so a shot flies on its own.
    GameObject* area = PlayAreaManager::i ? &PlayAreaManager::i->gameObject() : nullptr;
    GameObject& shot = scene().Instantiate(projectilePrefab, area);
    shot.transform().SetPosition(transform().position());
    shot.transform().SetRotation(0.0f);
    if (auto* body = shot.GetComponent<Rigidbody2D>()) body->AddForce({0.0f, projectileThrust});
    scene().routines().Start(FiringCooldown(), gameObject().id());
}

Routine GadgetShooter::FiringCooldown() {
    co_await WaitSeconds(firingCooldown);
    canFire = true;
}

}  // namespace qb
