// How the runner's moves feel: it stretches as it jumps, squashes and kicks up dust as it lands,
// and pops in a burst when a run ends.
#pragma once

#include "platform/Component.h"
#include "platform/ObjectId.h"

namespace qb {

class ParticleBurst;

/// On an object below the play area, so it lives while a run is on; follows the play area
/// manager's current runner, whichever pet it is.
class RunnerFeedback : public Component {
public:
    /// A jump's stretch (negative: taller) and a landing's squash.
    static constexpr float kJumpStretch = -0.28f;
    static constexpr float kLandSquash = 0.32f;
    /// A landing slower than this (world units per second, falling) raises no dust.
    static constexpr float kDustFallSpeed = 4.0f;

    ParticleBurst* dust = nullptr;
    ParticleBurst* deathBurst = nullptr;

    /// Landings seen this run, for the checks of the moves.
    int landings() const { return landings_; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void OnJump();
    void OnDeath();

    ObjectId runner_;
    bool wasGrounded_ = true;
    float fallSpeed_ = 0.0f;
    int landings_ = 0;
};

}  // namespace qb
