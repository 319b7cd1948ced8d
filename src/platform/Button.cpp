#include "platform/Button.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"

namespace qb {

UiImage* Button::targetImage() const {
    return gameObject().GetComponent<UiImage>();
}

UiText* Button::label() const {
    // Inactive ones too: a label set while its screen is switched off must not be lost.
    return gameObject().GetComponentInChildren<UiText>(true);
}

bool Button::Click() {
    if (!IsUsable()) return false;
    // A copy: a handler may add, remove or replace handlers.
    clickedAt_ = services().time.unscaledTime;
    const std::vector<std::function<void()>> handlers = onClick;
    for (const auto& handler : handlers) handler();
    return true;
}

bool Button::IsSettled() const {
    if (settleSeconds <= 0.0f) return true;
    return usableSince_ && services().time.unscaledTime - *usableSince_ >= settleSeconds;
}

void Button::LateUpdate() {
    if (settleSeconds <= 0.0f) return;
    if (!IsUsable()) {
        usableSince_.reset();
    } else if (!usableSince_) {
        usableSince_ = services().time.unscaledTime;
    }
}

void Button::OnDisable() {
    usableSince_.reset();
}

float Button::FeedbackScale(bool held) const {
    if (held) return kPressedScale;
    if (!clickedAt_) return 1.0f;
    const float t = static_cast<float>(services().time.unscaledTime - *clickedAt_) / kClickSpringSeconds;
    if (t < 0.0f || t >= 1.0f) return 1.0f;
    // From the pressed scale past 1 and back, settling as it goes.
    const float fade = (1.0f - t) * (1.0f - t);
    return 1.0f - (1.0f - kPressedScale) * fade * std::cos(3.0f * std::numbers::pi_v<float> * t);
}

std::string Button::LabelText() const {
    const UiText* text = label();
    return text ? text->VisibleText() : std::string{};
}

}  // namespace qb
