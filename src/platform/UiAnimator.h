// Timed motion of an interface object: moves its UiRect's anchored position to a target.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace qb {

/// Needs a UiRect on the same object. Advances in Update, so it pauses while the object is
/// inactive; on unscaled time it also runs while the game is paused (time scale 0).
class UiAnimator : public Component {
public:
    /// Starts moving to `target` over `seconds` (at once when 0), replacing a running motion.
    /// The result can be awaited from a routine: `co_await animator.MoveTo(...)` resumes in the
    /// frame the motion ends, is replaced or stopped, or its object goes.
    WaitAwaiter MoveTo(Vec2 target, float seconds, Ease ease = kDefaultEase, bool unscaledTime = false);
    /// Stops where it is.
    void Stop() { motion_.reset(); }
    bool IsMoving() const { return motion_.has_value(); }

protected:
    void Update() override;

private:
    struct Motion {
        Vec2 from, to;
        float duration;
        float elapsed = 0.0f;
        Ease ease;
        bool unscaledTime;
    };

    WaitAwaiter WaitForMotion(std::uint64_t serial) const;

    std::optional<Motion> motion_;
    std::uint64_t serial_ = 0;  ///< counts motions, so a wait ends when its motion is replaced
};

}  // namespace qb
