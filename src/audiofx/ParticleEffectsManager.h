// The shared particle effects: one hit burst and one small poof, each a single object moved to where
// it is needed and replayed.
#pragma once

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace qb {

class ParticleBurst;

/// The one instance is `i`, set when it is created.
class ParticleEffectsManager : public Component {
public:
    static inline ParticleEffectsManager* i = nullptr;

    /// Where something is hit: the runner's end, hazards, projectiles, knocked-out enemies, grooming.
    ParticleBurst* projectileHitEffects = nullptr;
    /// Where a poop is cleaned.
    ParticleBurst* smolPoofEffects = nullptr;

    /// Plays an effect at a world point: activates its object, moves it there and restarts the burst
    /// (a burst still flying from an earlier use is cleared). Does nothing without an effect.
    static void PlayAt(ParticleBurst* effect, Vec2 position);
    void PlayProjectileHit(Vec2 position) { PlayAt(projectileHitEffects, position); }
    void PlaySmolPoof(Vec2 position) { PlayAt(smolPoofEffects, position); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qb
