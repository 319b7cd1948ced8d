#include "platform/Button.h"

#include "platform/GameObject.h"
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
    const std::vector<std::function<void()>> handlers = onClick;
    for (const auto& handler : handlers) handler();
    return true;
}

std::string Button::LabelText() const {
    const UiText* text = label();
    return text ? text->VisibleText() : std::string{};
}

}  // namespace qb
