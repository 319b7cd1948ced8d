/*
 * Changes the radius by handing SetOutline a changed copy of the outline.
 */
#include "platform/CircleCollider2D.h"

namespace qb {

void CircleCollider2D::SetRadius(float radius) {
    ColliderOutline changed = outline();
    changed.radius = radius;
    SetOutline(changed);
}

}  // namespace qb
