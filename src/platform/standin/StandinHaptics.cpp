/*
 * Keeps one counter per pulse kind, indexed by the enum's value, which must therefore stay below
 * three.
 */
#include "platform/standin/StandinHaptics.h"

#include <numeric>

#include "platform/Log.h"

namespace qb {

void StandinHaptics::Pulse(HapticPulse pulse) {
    ++counts_[static_cast<std::size_t>(pulse)];
    Log::Info("Haptic pulse: ", HapticPulseName(pulse));
}

int StandinHaptics::Total() const {
    return std::accumulate(counts_.begin(), counts_.end(), 0);
}

}  // namespace qb
