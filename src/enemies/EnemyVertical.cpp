/*
 * The vertical twin of EnemyMovement: `isDown` steers both the per-frame patrol step and the
 * tweened legs, and Start sets it before the routine reads it. The step follows rotation and not
 * scale, so mirroring the creature at a turn does not reverse its way.
 */
#include "enemies/EnemyVertical.h"

#include "enemies/EnemyStep.h"
#include "enemies/EnemyWindUp.h"
#include "platform/Contact.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace qb {

void EnemyVertical::Start() {
    isDown = isToDown;
    if (IsNotFullVertical) scene().routines().Start(IsNotFullHorizontalBehavior(), gameObject().id());
}

void EnemyVertical::Update() {
    EnemyStep::Along(transform(), {0.0f, isDown ? -1.0f : 1.0f}, MovementSpeed * services().time.deltaTime);
}

void EnemyVertical::OnTriggerBegin(const Contact& contact) {
    if (IsNotFullVertical || !contact.other || !EnemyStep::IsFloor(*contact.other)) return;
    isDown = !isDown;
    const Vec2 scale = transform().localScale();
    transform().SetLocalScale({scale.x, -scale.y});
}

Routine EnemyVertical::IsNotFullHorizontalBehavior() {
    for (bool firstLeg = true;; firstLeg = false) {
        if (!firstLeg) isDown = !isDown;
        const float y = transform().position().y;
        scene().tweens().MoveY(gameObject(), isDown ? y - length : y + length, duration);
        auto* tell = warning > 0.0f ? gameObject().GetComponent<EnemyWindUp>() : nullptr;
        // Only a rising leg plays the tell, since a drop comes next. An enemy that starts
        // downwards makes its first drop without one.
        if (tell && !isDown) tell->PlayIn(duration - warning, warning);
        co_await WaitSeconds(duration);
    }
}

}  // namespace qb
