/*
 * Slides an interface object to the right and wraps it round.
 */
#include "platform/UiDrift.h"

#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/UiRect.h"

namespace qb {

void UiDrift::LateUpdate() {
    auto* rect = gameObject().GetComponent<UiRect>();
    if (!rect) return;
    const float width = rect->sizeDelta.x;
    float x = rect->anchoredPosition.x + speed * services().time.unscaledDeltaTime;
    // With span 1080 and width 200, x = 1290 becomes -190: the overshoot of 10 is kept, so the
    // pace stays even.
    if (x > span + width) x -= span + 2.0f * width;
    rect->anchoredPosition.x = x;
}

}  // namespace qb
