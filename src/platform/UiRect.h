// Interface layout, like a rect transform: where an object lies within its parent's rect.
//
// Interface coordinates are reference pixels measured like the screen: x to the right and y DOWN
// from the top left. Anchors and pivots follow suit: (0, 0) is the parent's top left corner and
// (1, 1) its bottom right. A Canvas object's rect is the whole 1080 x 1920 reference screen; an
// object with no UiRect fills its parent's rect. Interface objects ignore their transform's
// position; their local scale applies about their pivot, and to their children. Their rotation turns
// their pictures only, each about its own middle (a turning ray, an arrow that flips), and adds up down
// the hierarchy; the layout and the places children take are not turned.
#pragma once

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace qb {

class GameObject;

/// An axis-aligned rectangle in reference pixels.
struct ScreenRect {
    Vec2 position;  ///< top left corner
    Vec2 size;

    constexpr Vec2 max() const { return position + size; }
    constexpr Vec2 center() const { return position + size * 0.5f; }
    /// Left and top edges are inside, right and bottom edges outside.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    constexpr bool operator==(const ScreenRect&) const = default;
};

/// An object's rect before scaling (in the unscaled pixels every rect is laid out in), and the
/// map from those pixels to the screen, which holds the scales of the object and its ancestors.
struct UiPlacement {
    ScreenRect layout;
    Vec2 mapScale{1.0f, 1.0f};
    Vec2 mapOffset;
    /// Degrees counter-clockwise, as transforms count them: the object's and its ancestors'.
    float rotation = 0.0f;

    constexpr Vec2 ToScreen(Vec2 p) const { return mapOffset + Vec2::Scale(mapScale, p); }
    /// The rect as drawn; a negative scale mirrors it, but the rect keeps a positive size.
    ScreenRect Screen() const;
};

class UiRect : public Component {
public:
    /// Corners of the anchor region, as fractions of the parent's rect (0..1, y down).
    /// Equal corners pin the object to a point; different ones stretch it with the parent.
    Vec2 anchorMin{0.0f, 0.0f};
    Vec2 anchorMax{1.0f, 1.0f};
    /// The point the object is positioned and scaled about, as a fraction of its own rect.
    Vec2 pivot{0.5f, 0.5f};
    /// Offset of the pivot from its place in the anchor region, in pixels.
    Vec2 anchoredPosition;
    /// Size added to the anchor region's size: the whole size when the anchors meet at a point.
    Vec2 sizeDelta;

    /// Pins the object at `anchor` of its parent with the given pivot, offset and size.
    void Pin(Vec2 anchor, Vec2 pivotPoint, Vec2 position, Vec2 size);

    /// The object's rect on screen, scales applied.
    ScreenRect RectOnScreen() const { return PlacementOf(gameObject()).Screen(); }

    /// Places an object within its parent's placement; `extraScale` multiplies its own scale
    /// (the press feedback of buttons) and `extraOffset` moves it, in its parent's pixels (a panel
    /// coming and going).
    static UiPlacement Place(const GameObject& object, const UiPlacement& parent, float extraScale = 1.0f,
                             Vec2 extraOffset = {});
    /// Places an object by walking up to its canvas (or the top of its hierarchy).
    static UiPlacement PlacementOf(const GameObject& object);
    /// The whole reference screen, where canvases start.
    static UiPlacement Root();
};

}  // namespace qb
