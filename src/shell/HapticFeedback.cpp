/*
 * Forwards a pulse only when haptics and a store both exist and the stored vibration setting is
 * on.
 */
#include "shell/HapticFeedback.h"

#include "platform/Services.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {

void HapticFeedback::Play(const Services& services, HapticPulse pulse) {
    if (!services.haptics || !services.store || !IsSettingOn(*services.store, SaveKeys::kVibration)) return;
    services.haptics->Pulse(pulse);
}

}  // namespace qb
