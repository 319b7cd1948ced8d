// Haptic feedback as the game gives it: through the platform's vibration motor, and only while the
// player's "Vibration" setting is on.
#pragma once

#include "platform/Haptics.h"

namespace qb {

struct Services;

class HapticFeedback {
public:
    /// Pulses the services' haptics when "Vibration" is on (read each time, so switching it off in
    /// the settings silences the next pulse); nothing where there are no haptics.
    static void Play(const Services& services, HapticPulse pulse);
};

}  // namespace qb
