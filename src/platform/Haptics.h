// The device's vibration motor as the game sees it: a few short pulses of set strengths.
#pragma once

#include <string_view>

namespace qb {

/// The pulses a phone's haptics service offers.
enum class HapticPulse { Medium, Heavy, Warning };

/// A pulse's name in diagnostics: "medium", "heavy", "warning".
constexpr std::string_view HapticPulseName(HapticPulse pulse) {
    switch (pulse) {
        case HapticPulse::Medium:
            return "medium";
        case HapticPulse::Heavy:
            return "heavy";
        case HapticPulse::Warning:
            return "warning";
    }
    return "unknown";
}

/// Emits a pulse at once; callers check the "Vibration" setting first.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Pulse(HapticPulse pulse) = 0;
};

}  // namespace qb
