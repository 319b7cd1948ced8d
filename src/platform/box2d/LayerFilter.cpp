/*
 * Keeps a symmetric matrix, one mask of partner layers per layer, and answers from it whether
 * Box2D may let two fixtures touch. FilterFor stamps a layer number on a fixture; ShouldCollide
 * reads both stamps back and looks the pair up.
 */
#include "platform/box2d/LayerFilter.h"

namespace qb {
namespace {

// Stamped on fixtures whose object's layer is outside 0..31: such a fixture touches nothing.
constexpr uint16 kNoLayer = 0xFFFF;

int StampedLayer(const b2Fixture& fixture) {
    const uint16 stamp = fixture.GetFilterData().categoryBits;
    return stamp == kNoLayer ? -1 : stamp;
}

}  // namespace

LayerFilter::LayerFilter() {
    collidesWith_.fill(kAllLayers);
}

void LayerFilter::SetCollide(int layerA, int layerB, bool collide) {
    if (!LayerBit(layerA) || !LayerBit(layerB)) return;
    if (collide) {
        collidesWith_[layerA] |= LayerBit(layerB);
        collidesWith_[layerB] |= LayerBit(layerA);
    } else {
        collidesWith_[layerA] &= ~LayerBit(layerB);
        collidesWith_[layerB] &= ~LayerBit(layerA);
    }
}

bool LayerFilter::Collide(int layerA, int layerB) const {
    // The first test also guards the array index: a stamp read as -1 has no bit, so the lookup is
    // skipped.
    return LayerBit(layerA) && (collidesWith_[layerA] & LayerBit(layerB)) != 0;
}

b2Filter LayerFilter::FilterFor(int layer) {
    b2Filter filter;
    filter.categoryBits = LayerBit(layer) ? static_cast<uint16>(layer) : kNoLayer;
    return filter;
}

bool LayerFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    return Collide(StampedLayer(*fixtureA), StampedLayer(*fixtureB));
}

}  // namespace qb
