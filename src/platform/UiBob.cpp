/*
 * Moves and scales an interface object along one sine wave, around the anchored position it had
 * when the wave first ran. Disabling puts that position back and sets the scale to 1.
 */
#include "platform/UiBob.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/UiRect.h"

namespace qb {

void UiBob::LateUpdate() {
    auto* rect = gameObject().GetComponent<UiRect>();
    if (!rect || period <= 0.0f) return;
    if (!rest_) rest_ = rect->anchoredPosition;
    elapsed_ = std::fmod(elapsed_ + services().time.unscaledDeltaTime, period);
    const float wave = std::sin(2.0f * std::numbers::pi_v<float> * (elapsed_ / period + phase));
    // y points down, so subtracting lifts the object while the wave is positive.
    rect->anchoredPosition = *rest_ - Vec2{0.0f, height * wave};
    // With swell 0.1 the scale runs from 1.0 at the bottom of the wave to 1.1 at the top.
    const float size = 1.0f + swell * 0.5f * (1.0f + wave);
    transform().SetLocalScale({size, size});
}

void UiBob::OnDisable() {
    if (auto* rect = gameObject().GetComponent<UiRect>(); rect && rest_) rect->anchoredPosition = *rest_;
    transform().SetLocalScale({1.0f, 1.0f});
}

}  // namespace qb
