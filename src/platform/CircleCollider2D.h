// A round collider; its radius grows with the larger of its object's two world scales.
#pragma once

#include "platform/Collider.h"

namespace qb {

class CircleCollider2D : public Collider {
public:
    /// `radius` is in the object's local units.
    explicit CircleCollider2D(float radius = 0.5f, ColliderDef def = {})
        : Collider(ColliderOutline{ColliderOutline::Kind::Circle, {}, radius}, def) {}

    float radius() const { return outline().radius; }
    void SetRadius(float radius);
};

}  // namespace qb
