/*
 * Tells whether an object is on screen by walking its parent chain.
 */
#include "platform/Canvas.h"

#include "platform/GameObject.h"

namespace qb {

bool Canvas::IsOnShownCanvas(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    bool underCanvas = false;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (const Canvas* canvas = o->GetComponent<Canvas>()) {
            if (!canvas->shown_ || !canvas->isActiveAndEnabled()) return false;
            underCanvas = true;
        }
    }
    // Still false if the walk met no canvas at all.
    return underCanvas;
}

}  // namespace qb
