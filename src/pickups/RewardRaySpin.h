// Turns the ray shown behind a reward slowly and for ever: one clockwise turn every 25 seconds.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace qb {

/// Only the object's own local rotation changes; it works on a world sprite and on an interface
/// image alike.
class RewardRaySpin : public Component {
public:
    static constexpr float kSpinSeconds = 25.0f;
    static constexpr float kTurnDegrees = -360.0f;

    /// Tag of the spin routine: the object's id in decimal, then "Spin"; set when it wakes.
    std::string spinTag;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine Spin();
};

}  // namespace qb
