#include "audiofx/spinScript.h"

#include <cmath>

#include "platform/Transform.h"

namespace qb {

void spinScript::Update() {
    // Kept within one turn, so a long session does not wear away the angle's precision.
    transform().SetLocalRotation(std::remainder(transform().localRotation() + speed, 360.0f));
}

}  // namespace qb
