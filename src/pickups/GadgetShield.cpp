/*
 * Keeps a shield circling the runner with no stored angle: the shield's own position is the state.
 * Each frame its direction from the runner's middle is scaled to the orbit and turned a little
 * further.
 */
#include "pickups/GadgetShield.h"

#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "run/PlayAreaManager.h"

namespace qb {

Vec2 GadgetShield::Orbit(Vec2 position, Vec2 centre, float radius, float degreesPerSecond, float seconds) {
    const Vec2 away = position - centre;
    // A zero offset has no direction to normalise.
    if (away.LengthSquared() == 0.0f) return position;
    // For example, 3 units right of the centre with radius 5, 200 degrees per second and 0.02
    // seconds: out to (5, 0), then turned by 4 degrees.
    return centre + Vec2::Rotate(away.Normalized() * radius, degreesPerSecond * seconds);
}

void GadgetShield::LateUpdate() {
    const PlayAreaManager* area = PlayAreaManager::i;
    const GameObject* runner = area ? area->runner() : nullptr;
    if (!runner) return;
    // The runner's position is at its feet; the shield circles its middle.
    const Transform& pet = runner->transform();
    const auto* box = runner->GetComponent<BoxCollider2D>();
    const Vec2 middle = box ? pet.TransformPoint(box->offset()) : pet.position();
    transform().SetPosition(Orbit(transform().position(), middle, orbitDistance,
                                  static_cast<float>(spinSpeed), services().time.deltaTime));
}

}  // namespace qb
