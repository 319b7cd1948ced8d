/*
 * A press runs Flip(), which changes the stored setting and then redraws the label from the store,
 * so the text follows what is stored. On an object without a Button, no press is wired and no
 * label is drawn.
 */
#include "shell/SettingSwitch.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/UiText.h"
#include "shell/SavedState.h"

namespace qb {

void SettingSwitch::Awake() {
    if (auto* button = gameObject().GetComponent<Button>()) button->onClick.push_back([this] { Flip(); });
}

void SettingSwitch::Flip() {
    ToggleSetting(*services().store, key);
    ShowState();
}

void SettingSwitch::ShowState() {
    const auto* button = gameObject().GetComponent<Button>();
    UiText* label = button ? button->label() : nullptr;
    if (label) label->text = caption + ": " + (IsSettingOn(*services().store, key) ? "On" : "Off");
}

}  // namespace qb
