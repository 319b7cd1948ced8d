// Turns its object about the depth axis by a fixed angle every frame.
#pragma once

#include "platform/Component.h"

namespace qb {

class spinScript : public Component {
public:
    /// Degrees per frame, counter-clockwise: the rate follows the frame rate.
    float speed = 25.0f;

protected:
    void Update() override;
};

}  // namespace qb
