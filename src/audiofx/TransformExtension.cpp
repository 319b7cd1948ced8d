#include "audiofx/TransformExtension.h"

#include <cmath>

#include "platform/Transform.h"

namespace qb {

void TransformExtension::LookAt2D(Transform& tr, const Transform& target) {
    LookAt2D(tr, target.position());
}

void TransformExtension::LookAt2D(Transform& tr, Vec2 pos) {
    const Vec2 local = tr.InverseTransformPoint(pos);
    // The angle of the target from the up axis, clockwise; turning back by it faces the target.
    tr.Rotate(-std::atan2(local.x, local.y) * kRadToDeg);
}

}  // namespace qb
