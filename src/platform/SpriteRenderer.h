// Draws one sprite at its object's world position, rotation and scale.
#pragma once

#include <optional>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/Vec2.h"

namespace qb {

/// Drawn while live (enabled on an active object). Drawing order: sortingLayer, then sortingOrder,
/// then the order the objects were created in; later draws on top.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpriteId sprite) : sprite(sprite) {}

    SpriteId sprite;
    /// Multiplies the sprite's colours and alpha.
    Color color = Color::White();
    /// Mirror the image about its pivot.
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Drawn size in world units before the object's scale; the sprite's own size when unset.
    std::optional<Vec2> size;
};

}  // namespace qb
