// An interface picture: a sprite tinted by a colour, filling its rect.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/DrawList.h"

namespace qb {

class UiImage : public Component {
public:
    /// A sprite with 9-slice borders in the library draws as a panel whose corners keep their
    /// size. With no sprite the image draws nothing but still takes taps as a raycast target.
    SpriteId sprite;
    Color color = Color::White();
    /// Whether taps on the image belong to the interface (and do not reach the world below).
    bool raycastTarget = true;
    /// Fit the sprite inside the rect at its own aspect ratio, placed by the rect's pivot.
    bool preserveAspect = false;
};

}  // namespace qb
