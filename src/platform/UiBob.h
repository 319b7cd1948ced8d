// A gentle, endless breathing of an interface object: it bobs up and down and swells a little.
#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace qb {

/// Needs a UiRect on the same object; moves it about the anchored position it had when the bob
/// first ran. Runs on unscaled time.
class UiBob : public Component {
public:
    /// Reference pixels up and down from the rest position, and seconds of one whole bob.
    float height = 16.0f;
    float period = 2.4f;
    /// Share of the size it swells by at the top of each bob (0 keeps its size).
    float swell = 0.0f;
    /// Share of a period to start at, so things bobbing side by side do not move as one.
    float phase = 0.0f;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::optional<Vec2> rest_;
    float elapsed_ = 0.0f;
};

}  // namespace qb
