// Decides which fixtures may touch, from their objects' layers and the layer collision matrix.
#pragma once

#include <box2d/box2d.h>

#include <array>

#include "platform/PhysicsSystem.h"

namespace qb {

class LayerFilter final : public b2ContactFilter {
public:
    LayerFilter();

    void SetCollide(int layerA, int layerB, bool collide);
    bool Collide(int layerA, int layerB) const;

    /// Filter data that carries the layer: our rule replaces Box2D's category bits, so those hold
    /// the layer number instead.
    static b2Filter FilterFor(int layer);

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

private:
    std::array<LayerMask, kLayerCount> collidesWith_;
};

}  // namespace qb
