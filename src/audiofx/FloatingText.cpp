/*
 * Ages a popup by unscaled time, so it keeps moving while the game's time scale is zero, and
 * destroys its own object at the end. Follow() derives place, size and fade from that age without
 * advancing it, so an extra call right after creation costs the popup no time.
 */
#include "audiofx/FloatingText.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"

namespace qb {

void FloatingText::LateUpdate() {
    elapsed_ += services().time.unscaledDeltaTime;
    if (elapsed_ >= kSeconds) {
        scene().Destroy(gameObject());
        return;
    }
    Follow();
}

void FloatingText::Follow() {
    auto* text = gameObject().GetComponent<UiText>();
    // The colours are taken once, before the first fade is written back. Read again later they
    // would already be faded, and the alpha would shrink twice over.
    if (text && !styled_) {
        styled_ = true;
        color_ = text->color;
        outline_ = text->outline;
    }
    const float t = std::clamp(progress(), 0.0f, 1.0f);
    const Camera* camera = scene().mainCamera();
    const Vec2 base = (camera ? camera->WorldToScreen(worldPoint) : worldPoint) + screenOffset;
    if (auto* rect = gameObject().GetComponent<UiRect>()) {
        rect->anchoredPosition = base - Vec2{0.0f, kRise * Evaluate(Ease::OutCubic, t)};
    }
    // A quick swell as it appears, then its natural size.
    const float swell = 1.0f + 0.35f * std::max(0.0f, 1.0f - t * 6.0f);
    transform().SetLocalScale({swell, swell});
    // Opaque until 0.55 of the time, then linear down to 0: at t = 0.775 it is 1 - 0.225 / 0.45 =
    // 0.5.
    const float alpha = t < kFadeFrom ? 1.0f : 1.0f - (t - kFadeFrom) / (1.0f - kFadeFrom);
    if (text) {
        text->color = color_.WithAlpha(color_.a * alpha);
        text->outline = outline_.WithAlpha(outline_.a * alpha);
    }
}

}  // namespace qb
