// Fixes the frame rate the game runs at.
#pragma once

#include "platform/Component.h"

namespace qb {

/// Sets the application's target frame rate when it is created.
class FPSLimit : public Component {
public:
    static constexpr int kFrameRate = 30;

protected:
    void Awake() override;
};

}  // namespace qb
