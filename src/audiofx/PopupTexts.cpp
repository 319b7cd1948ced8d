/*
 * Builds each popup as a new child object holding a rect, a label and a FloatingText, which then
 * moves, fades and removes it without further help from here.
 */
#include "audiofx/PopupTexts.h"

#include "audiofx/FloatingText.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"

namespace qb {

void PopupTexts::Awake() { i = this; }

void PopupTexts::OnDestroy() {
    if (i == this) i = nullptr;
}

UiText& PopupTexts::Show(Vec2 worldPoint, std::string text, Color color) {
    GameObject& object = scene().CreateObject("popupText", &gameObject());
    object.AddComponent<UiRect>().Pin({0.0f, 0.0f}, {0.5f, 0.5f}, {}, {420.0f, 110.0f});
    UiText& label = object.AddComponent<UiText>();
    label.text = std::move(text);
    label.fontSize = kFontSize;
    label.bold = true;
    label.color = color;
    label.outline = Palette::kInk.WithAlpha(0.85f);
    label.outlineWidth = 6.0f;
    label.wrap = false;
    label.raycastTarget = false;
    FloatingText& floating = object.AddComponent<FloatingText>();
    floating.worldPoint = worldPoint;
    // Screen y grows downwards here, so a negative offset starts the text above its point.
    floating.screenOffset = {0.0f, -kLift};
    // Must come after the label's colours and the position are set, because the first call stores
    // those colours as the base of the fade. A colour changed later on the returned label is
    // overwritten on the next frame.
    floating.Follow();
    return label;
}

}  // namespace qb
