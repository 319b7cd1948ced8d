// One interface screen: everything under it is drawn and takes input only while it is shown.
#pragma once

#include <optional>

#include "platform/Component.h"

namespace qb {

class GameObject;

/// Hiding a canvas stops drawing and input below it but keeps every object's active flag and
/// state, so it shows again as it was. Canvases draw by sortingOrder (higher on top), then in
/// creation order; within a canvas, objects draw in hierarchy order, children after parents.
/// A canvas below another starts a screen of its own, drawn by its own sortingOrder, and is
/// shown only while the canvases above it are shown too.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    /// Set: the canvas is drawn among the world's sprites, under those of this sorting layer and the
    /// layers above it (a run's popups stay under the runner); unset: over the whole world.
    std::optional<int> worldLayer;

    bool shown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }

    /// The object is active and on a shown canvas: itself or an ancestor is a canvas, and every
    /// canvas from it up is shown and enabled.
    static bool IsOnShownCanvas(const GameObject& object);
    /// Shown, enabled, on an active object, and below no hidden canvas.
    bool IsDrawn() const { return IsOnShownCanvas(gameObject()); }

private:
    bool shown_ = true;
};

}  // namespace qb
