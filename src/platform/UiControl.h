// Base of the interface controls the player and the script driver use: buttons and text fields.
#pragma once

#include <string>

#include "platform/Component.h"

namespace qb {

enum class ControlKind { Button, InputField };

class UiControl : public Component {
public:
    /// The look of a control that cannot be used; the colours it was given stay as they are.
    static constexpr float kUnusableImageAlpha = 0.5f;
    static constexpr float kUnusableLabelAlpha = 0.7f;

    bool interactable() const { return interactable_; }
    /// `whyNot`: what a tap on the control says while it cannot be used ("130 more coins"); empty
    /// says nothing.
    void SetInteractable(bool interactable, std::string whyNot = {}) {
        interactable_ = interactable;
        whyNot_ = interactable ? std::string() : std::move(whyNot);
    }
    const std::string& whyNotInteractable() const { return whyNot_; }
    /// Enabled, on an active object, on a shown canvas.
    bool IsShown() const;
    /// Shown and interactable: taps and the script driver may use it.
    bool IsUsable() const { return interactable_ && IsShown(); }

    virtual ControlKind kind() const = 0;
    /// What the control reads as: a button's label, a field's content.
    virtual std::string LabelText() const = 0;

private:
    bool interactable_ = true;
    std::string whyNot_;
};

}  // namespace qb
