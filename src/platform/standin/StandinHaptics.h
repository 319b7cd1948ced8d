// Desktop stand-in for the phone's haptics: logs each pulse and counts them, so tests can see them.
#pragma once

#include <array>
#include <cstddef>

#include "platform/Haptics.h"

namespace qb {

class StandinHaptics final : public Haptics {
public:
    /// Logs "Haptic pulse: <name>" and counts the pulse.
    void Pulse(HapticPulse pulse) override;

    /// Pulses of this kind emitted so far.
    int Count(HapticPulse pulse) const { return counts_[static_cast<std::size_t>(pulse)]; }
    /// Pulses of every kind emitted so far.
    int Total() const;

private:
    std::array<int, 3> counts_{};
};

}  // namespace qb
