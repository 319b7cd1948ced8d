// The phone's vibration motor through the browser's Vibration API (navigator.vibrate); browsers
// without one (iOS Safari, desktops) stay still.
#pragma once

#include "platform/Haptics.h"

namespace qb {

class BrowserHaptics final : public Haptics {
public:
    void Pulse(HapticPulse pulse) override;
};

}  // namespace qb
