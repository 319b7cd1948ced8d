/*
 * Ages a coin every frame on unscaled time, destroys its object once delay plus flight time has
 * passed, and otherwise places and scales it.
 */
#include "wallet/CoinFlight.h"

#include <algorithm>

#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/UiRect.h"

namespace qb {

void CoinFlight::LateUpdate() {
    elapsed_ += services().time.unscaledDeltaTime;
    if (elapsed_ >= delay + kSeconds) {
        scene().Destroy(gameObject());
        return;
    }
    Fly();
}

void CoinFlight::Fly() {
    const float t = Evaluate(Ease::InOutQuad, std::clamp((elapsed_ - delay) / kSeconds, 0.0f, 1.0f));
    // A quadratic arc whose middle point bows up from the straight line.
    const Vec2 middle = (from + to) * 0.5f - Vec2{0.0f, kBow};
    // Two blends along the legs, then one between them, trace the curve. At t = 0.5 it is kBow / 2
    // = 130 pixels above the straight line.
    const Vec2 a = from + (middle - from) * t;
    const Vec2 b = middle + (to - middle) * t;
    if (auto* rect = gameObject().GetComponent<UiRect>()) rect->anchoredPosition = a + (b - a) * t;
    const float scale = 1.0f + (kLandingScale - 1.0f) * t;
    transform().SetLocalScale({scale, scale});
}

}  // namespace qb
