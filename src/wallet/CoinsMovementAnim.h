// The gentle up-and-down bob of a coin pick-up in the run.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace qb {

/// Bobs from its start for as long as it is on: a move of movementRate world units up (then down,
/// alternately) over movementLength seconds, one move every movementRate seconds. Switching the
/// component off starts no further move.
class CoinsMovementAnim : public Component {
public:
    /// Height of one bob in world units, and the seconds from the start of one bob to the next.
    float movementRate = 0.5f;
    /// Seconds one bob's move lasts.
    float movementLength = 0.4f;
    /// Direction of the next bob.
    bool isUp = true;

protected:
    void Start() override;

private:
    Routine Movement();
};

}  // namespace qb
