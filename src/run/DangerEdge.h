// The bottom edge of the run screen glows as the rising goo closes in on the runner.
#pragma once

#include "platform/Component.h"

namespace qb {

/// On an interface image along the bottom edge. Its alpha follows the gap between the runner and
/// the death line: nothing beyond kCalmGap world units, full and throbbing faster near kAlarmGap.
/// For a player who reduces motion it glows steadily, without throbbing.
class DangerEdge : public Component {
public:
    static constexpr float kCalmGap = 28.0f;
    static constexpr float kAlarmGap = 6.0f;
    /// Throbs per second when calm and when the goo is at the runner's feet.
    static constexpr float kSlowThrob = 1.0f;
    static constexpr float kFastThrob = 3.5f;

    /// 0 (no danger) to 1 (the goo is at the runner), from the gap in world units.
    static float DangerFor(float gap);
    float danger() const { return danger_; }

protected:
    void LateUpdate() override;

private:
    float danger_ = 0.0f;
    float phase_ = 0.0f;
};

}  // namespace qb
