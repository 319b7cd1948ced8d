// A rectangular collider, axis-aligned in its object's frame.
#pragma once

#include "platform/Collider.h"

namespace qb {

class BoxCollider2D : public Collider {
public:
    /// `size` is the width and height in the object's local units.
    explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f}, ColliderDef def = {})
        : Collider(ColliderOutline{ColliderOutline::Kind::Box, size, 0.0f}, def) {}

    Vec2 size() const { return outline().size; }
    void SetSize(Vec2 size);
};

}  // namespace qb
