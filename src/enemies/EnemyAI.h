// What happens when something touches an enemy: a runner from above (or spinning) knocks it out, a
// runner from below or the side is hurt, a player projectile knocks it out. A knock-out pays a score
// bonus with a popup, plays the hit burst, advances two achievements and plays the exit animation.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace qb {

class SpriteRenderer;

/// On every enemy, next to its box-shaped trigger and its movement. How the enemy moves and shoots
/// is not its business: those components keep running while it dies.
class EnemyAI : public Component {
public:
    /// Last step of an enemy's death.
    static inline Event OnEnemyDeath;

    static constexpr std::int32_t kExtraScore = 20;
    /// The exit: half transparent, shrinking to nothing while it flies off to this local point.
    static constexpr Color kExitTint{1.0f, 1.0f, 1.0f, 0.5f};
    static constexpr float kShrinkSeconds = 1.0f;
    static constexpr float kExitSeconds = 2.0f;
    static constexpr Vec2 kExitTarget{0.0f, 99.0f};

    std::int32_t damagePoints = 1;
    std::string deathInfoText = "Boop!";
    /// Tag of this enemy's exit routine: its id in decimal, then "Death"; set when it wakes.
    std::string deathTag;
    /// Set when the enemy starts to die; never cleared.
    bool dying = false;
    /// The creature's face and the knocked-out face it shows while it dies; none keeps the face.
    SpriteRenderer* face = nullptr;
    SpriteId knockedOutFace;

    /// A touch by the runner is a stomp when its feet are strictly higher than the enemy's middle
    /// while it rises or falls, or whenever it spins.
    static bool IsStomp(Vec2 runnerPosition, Vec2 enemyPosition, float runnerVerticalSpeed, bool spinning);
    /// The knock-out: bonus and popup, hit burst, exit animation, achievements, OnEnemyDeath.
    void Die();

protected:
    void Awake() override;
    void OnTriggerBegin(const Contact& contact) override;

private:
    /// Sets `dying`, switches the trigger off (no further contacts reach the enemy) and dies.
    void KnockOut();
    /// Fades, shrinks and flies off, then destroys the enemy. It belongs to the enemy as well as to
    /// its tag, so an enemy removed first (its floor dropped, the run left) ends it.
    Routine ExitAnimation();
};

}  // namespace qb
