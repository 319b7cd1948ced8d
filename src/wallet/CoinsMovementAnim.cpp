/*
 * Start hands the scene a routine that, while the component is active, tweens from the current
 * height, waits, and flips direction on each pass after the first.
 */
#include "wallet/CoinsMovementAnim.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace qb {

void CoinsMovementAnim::Start() { scene().routines().Start(Movement(), gameObject().id()); }

Routine CoinsMovementAnim::Movement() {
    for (bool firstPass = true; isActiveAndEnabled(); firstPass = false) {
        if (!firstPass) isUp = !isUp;
        const float y = transform().position().y;
        scene().tweens().MoveY(gameObject(), isUp ? y + movementRate : y - movementRate, movementLength);
        co_await WaitSeconds(movementRate);
    }
}

}  // namespace qb
