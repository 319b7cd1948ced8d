/*
 * Hands the fixed frame rate to the platform's time settings on creation.
 */
#include "shell/FPSLimit.h"

#include "platform/Services.h"

namespace qb {

void FPSLimit::Awake() { services().time.targetFrameRate = kFrameRate; }

}  // namespace qb
