/*
 * Resizes the box by handing SetOutline a changed copy of its outline.
 */
#include "platform/BoxCollider2D.h"

namespace qb {

void BoxCollider2D::SetSize(Vec2 size) {
    ColliderOutline changed = outline();
    changed.size = size;
    SetOutline(changed);
}

}  // namespace qb
