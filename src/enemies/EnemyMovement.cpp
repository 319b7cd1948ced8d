/*
 * Moves an enemy sideways in one of two ways that share `isLeft`. A patroller is stepped each
 * frame and reverses in the trigger callback; an oscillator is carried by world-x tweens, launched
 * one leg at a time by the routine Start begins. The per-frame step runs for both, so an
 * oscillator needs a MovementSpeed of 0 for its tweens alone to move it.
 */
#include "enemies/EnemyMovement.h"

#include <cmath>

#include "enemies/EnemyStep.h"
#include "enemies/EnemyWindUp.h"
#include "platform/Contact.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "run/RunLayers.h"

namespace qb {

void EnemyMovement::Start() {
    const Vec2 scale = transform().localScale();
    isLeft = isToLeft;
    transform().SetLocalScale({isToLeft ? -scale.x : std::fabs(scale.x), scale.y});
    if (isNotFullHorizontal) scene().routines().Start(IsNotFullHorizontalBehavior(), gameObject().id());
}

void EnemyMovement::Update() {
    EnemyStep::Along(transform(), {isLeft ? -1.0f : 1.0f, 0.0f}, MovementSpeed * services().time.deltaTime);
}

void EnemyMovement::OnTriggerBegin(const Contact& contact) {
    if (isNotFullHorizontal || !contact.other) return;
    const bool turns = verticalMovement ? EnemyStep::IsFloor(*contact.other)
                                        : contact.other->CompareTag(RunLayers::kBoundTag);
    if (!turns) return;
    isLeft = !isLeft;
    if (flipOnDirection) {
        const Vec2 scale = transform().localScale();
        transform().SetLocalScale({-scale.x, scale.y});
    }
}

void EnemyMovement::FaceOnScreen(bool left) {
    // Signs multiply down the hierarchy: facing left under a floor with a negative x scale takes a
    // positive local scale, as the floor's mirror already turns the sprite.
    const Transform* floor = transform().parent();
    const bool mirrored = floor && floor->lossyScale().x < 0.0f;
    const Vec2 scale = transform().localScale();
    const float size = std::fabs(scale.x);
    transform().SetLocalScale({left != mirrored ? -size : size, scale.y});
}

Routine EnemyMovement::IsNotFullHorizontalBehavior() {
    for (bool firstLeg = true;; firstLeg = false) {
        if (!firstLeg) isLeft = !isLeft;
        const float x = transform().position().x;
        scene().tweens().MoveX(gameObject(), isLeft ? x - length : x + length, duration);
        FaceOnScreen(isLeft);
        // With a duration of 2 and a warning of 0.5, the tell starts 1.5 seconds into this leg and
        // ends with it, announcing the next one; the first leg goes unannounced.
        auto* tell = warning > 0.0f ? gameObject().GetComponent<EnemyWindUp>() : nullptr;
        if (tell) tell->PlayIn(duration - warning, warning);
        co_await WaitSeconds(duration);
    }
}

}  // namespace qb
