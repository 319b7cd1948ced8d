/*
 * Places a short note beside a control and takes it away again on a timer. Show fills in the text,
 * places the pill and stamps the time; Update compares that stamp with the unscaled clock and
 * hides the canvas.
 */
#include "shell/RefusalNote.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"

namespace qb {
namespace {

constexpr float kGap = 16.0f;         ///< between the control and the note
constexpr float kEdgeMargin = 24.0f;  ///< between the note and the screen's edges

}  // namespace

void RefusalNote::Show(const std::string& why, const ScreenRect& control) {
    if (text) text->text = why;
    if (UiRect* rect = pill ? pill->GetComponent<UiRect>() : nullptr) {
        const Vec2 size = rect->sizeDelta;
        const float halfWidth = size.x * 0.5f;
        // x is the pill's middle: a pill 300 wide by a control centred at 60 moves to 150 + 24 =
        // 174. std::clamp needs the pill no wider than the reference width less 48.
        const float x = std::clamp(control.center().x, halfWidth + kEdgeMargin,
                                   Input::kReferenceSize.x - halfWidth - kEdgeMargin);
        const bool roomBelow = control.max().y + kGap + size.y + kEdgeMargin <= Input::kReferenceSize.y;
        const float y = roomBelow ? control.max().y + kGap : control.position.y - kGap - size.y;
        rect->Pin({0.0f, 0.0f}, {0.5f, 0.0f}, {x, y}, size);
    }
    if (canvas) canvas->SetShown(true);
    shownAt_ = services().time.unscaledTime;
}

void RefusalNote::ShowIn(const Scene& scene, const std::string& why, const GameObject& control) {
    if (RefusalNote* note = scene.FindComponent<RefusalNote>(true))
        note->Show(why, UiRect::PlacementOf(control).Screen());
}

void RefusalNote::Update() {
    // The stamp is cleared on expiry, so the canvas is hidden once per note; another Show restarts
    // the full time.
    if (!shownAt_ || services().time.unscaledTime - *shownAt_ < kShowSeconds) return;
    shownAt_.reset();
    if (canvas) canvas->SetShown(false);
}

}  // namespace qb
