/*
 * Plays a short fade and panel motion when the canvas on the same object changes between drawn and
 * not drawn. LateUpdate compares the canvas with the state it last saw and keeps the clock; the
 * const getters turn that clock into opacity, scale and offset. At most one of opening_ and
 * closing_ is set, and with neither set the getters return their resting values.
 */
#include "platform/UiTransition.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Services.h"

namespace qb {

void UiTransition::SetPanel(const GameObject& panel) { panel_ = panel.id(); }

bool UiTransition::IsPanel(const GameObject& object) const { return panel_ && object.id() == panel_; }

void UiTransition::LateUpdate() {
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    const bool drawn = canvas && canvas->IsDrawn();
    // A change in mid-motion starts the other motion from its beginning: a canvas hidden 0.09 s
    // into its opening fades out from full opacity.
    if (wasDrawn_ && *wasDrawn_ != drawn) {
        opening_ = drawn;
        closing_ = !drawn;
        elapsed_ = 0.0f;
    } else if (opening_ || closing_) {
        elapsed_ += services().time.unscaledDeltaTime;
        if (elapsed_ >= (opening_ ? kInSeconds : kOutSeconds)) opening_ = closing_ = false;
    }
    wasDrawn_ = drawn;
}

float UiTransition::Progress() const {
    if (opening_) return std::clamp(elapsed_ / kInSeconds, 0.0f, 1.0f);
    if (closing_) return std::clamp(elapsed_ / kOutSeconds, 0.0f, 1.0f);
    return 1.0f;
}

float UiTransition::Alpha() const {
    if (opening_) return Evaluate(Ease::OutQuad, Progress());
    if (closing_) return 1.0f - Evaluate(Ease::OutQuad, Progress());
    return 1.0f;
}

float UiTransition::PanelScale() const {
    if (style != Style::Pop) return 1.0f;
    if (opening_) return kPopFromScale + (1.0f - kPopFromScale) * Evaluate(Ease::OutBack, Progress());
    if (closing_) return 1.0f - (1.0f - kPopFromScale) * Evaluate(Ease::OutQuad, Progress());
    return 1.0f;
}

Vec2 UiTransition::PanelOffset() const {
    if (style != Style::Slide) return {};
    if (opening_) return {0.0f, kSlideDistance * (1.0f - Evaluate(Ease::OutCubic, Progress()))};
    if (closing_) return {0.0f, kSlideDistance * Evaluate(Ease::OutQuad, Progress())};
    return {};
}

}  // namespace qb
