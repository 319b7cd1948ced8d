#include "BrowserHaptics.h"

#include <array>
#include <span>

extern "C" {
// quillby-library.js
void quillby_vibrate(const int* pattern, int count);
}

namespace qb {
namespace {

// Milliseconds on, off, on: a tap for a bite, a thump for a hit, a double buzz for a run's end.
constexpr std::array kMedium{20};
constexpr std::array kHeavy{45};
constexpr std::array kWarning{30, 60, 30};

std::span<const int> PatternOf(HapticPulse pulse) {
    switch (pulse) {
        case HapticPulse::Medium:
            return kMedium;
        case HapticPulse::Heavy:
            return kHeavy;
        case HapticPulse::Warning:
            return kWarning;
    }
    return {};
}

}  // namespace

void BrowserHaptics::Pulse(HapticPulse pulse) {
    const std::span<const int> pattern = PatternOf(pulse);
    quillby_vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

}  // namespace qb
