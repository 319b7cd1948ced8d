/*
 * Tells whether a control can be seen, from its own state and its canvas.
 */
#include "platform/UiControl.h"

#include "platform/Canvas.h"

namespace qb {

bool UiControl::IsShown() const {
    return isActiveAndEnabled() && Canvas::IsOnShownCanvas(gameObject());
}

}  // namespace qb
