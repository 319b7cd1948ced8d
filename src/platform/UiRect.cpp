/*
 * Works out where interface objects land on the reference screen. Place lays one object out in its
 * parent's unscaled rect and chains the scale map and rotation onto the parent's; PlacementOf
 * recurses up to a canvas or the top of the hierarchy and applies Place on the way back down.
 */
#include "platform/UiRect.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace qb {

ScreenRect UiPlacement::Screen() const {
    const Vec2 a = ToScreen(layout.position), b = ToScreen(layout.max());
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)}, high{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {low, high - low};
}

void UiRect::Pin(Vec2 anchor, Vec2 pivotPoint, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    anchoredPosition = position;
    sizeDelta = size;
}

UiPlacement UiRect::Root() {
    return {{{0.0f, 0.0f}, Input::kReferenceSize}, {1.0f, 1.0f}, {}};
}

UiPlacement UiRect::Place(const GameObject& object, const UiPlacement& parent, float extraScale, Vec2 extraOffset) {
    // A canvas starts afresh: the parent's placement, the extras and its own transform have no
    // effect.
    if (object.GetComponent<Canvas>()) return Root();
    UiPlacement placed = parent;
    Vec2 pivotPoint = parent.layout.center();
    if (const UiRect* rect = object.GetComponent<UiRect>()) {
        const ScreenRect& area = parent.layout;
        const Vec2 anchorLow = area.position + Vec2::Scale(rect->anchorMin, area.size);
        const Vec2 anchorHigh = area.position + Vec2::Scale(rect->anchorMax, area.size);
        const Vec2 size = anchorHigh - anchorLow + rect->sizeDelta;
        pivotPoint = anchorLow + Vec2::Scale(rect->pivot, anchorHigh - anchorLow) + rect->anchoredPosition +
                     extraOffset;
        // Steps back from the pivot to the top left corner: pivot point 500, pivot 0.5 and size
        // 200 give 400.
        placed.layout = {pivotPoint - Vec2::Scale(rect->pivot, size), size};
    }
    // Scaling about the pivot, then mapping as the parent does.
    const Vec2 scale = object.transform().localScale() * extraScale;
    placed.mapScale = Vec2::Scale(parent.mapScale, scale);
    // Keeps the pivot fixed under scaling. With an unscaled parent, pivot 100 and scale 2, the
    // offset is -100, so 100 maps to -100 + 2 * 100 = 100.
    placed.mapOffset = parent.ToScreen(pivotPoint - Vec2::Scale(scale, pivotPoint));
    placed.rotation = parent.rotation + object.transform().localRotation();
    return placed;
}

UiPlacement UiRect::PlacementOf(const GameObject& object) {
    const GameObject* parent = object.GetComponent<Canvas>() ? nullptr : object.parent();
    return Place(object, parent ? PlacementOf(*parent) : Root());
}

}  // namespace qb
