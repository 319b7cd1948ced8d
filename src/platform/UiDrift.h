// An interface object that drifts sideways across its parent and comes round again: clouds.
#pragma once

#include "platform/Component.h"

namespace qb {

/// Needs a UiRect on the same object, pinned by its left edge's anchor. Once it has left the
/// parent's right edge by its own width it comes back in from beyond the left edge. Runs on
/// unscaled time.
class UiDrift : public Component {
public:
    /// Reference pixels per second to the right.
    float speed = 30.0f;
    /// The width it travels across before coming round, in reference pixels.
    float span = 1080.0f;

protected:
    void LateUpdate() override;
};

}  // namespace qb
