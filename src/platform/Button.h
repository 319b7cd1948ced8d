// A pressable interface button: click handlers, the unusable look and a small press feedback.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/UiControl.h"

namespace qb {

class UiImage;
class UiText;

/// A tap clicks the button when it is released over the button it was pressed on. While it is
/// held the button draws slightly smaller, and a click makes it spring back with a little wobble,
/// so even a press and release within one frame shows; when it is not interactable its image
/// draws at half alpha and its label at 0.7 alpha.
class Button : public UiControl {
public:
    /// Drawn scale of a button while the finger holds it, and where the spring after a click starts.
    static constexpr float kPressedScale = 0.9f;
    /// Unscaled seconds of the spring after a click.
    static constexpr float kClickSpringSeconds = 0.25f;

    /// Called in order on each click.
    std::vector<std::function<void()>> onClick;
    /// Unscaled seconds the button must have been usable before a tap clicks it: a button that
    /// appears under a finger still tapping, or in answer to a click, ignores the taps of that
    /// moment. 0 lets taps through at once.
    float settleSeconds = 0.0f;

    /// The image on the button's own object, if any.
    UiImage* targetImage() const;
    /// The first text on the button's object or below it, if any, active or not.
    UiText* label() const;

    /// Runs the click handlers, as a tap does. Refused (returns false, runs nothing) when the
    /// button is not usable: hidden, inactive or not interactable.
    bool Click();
    /// Usable for at least settleSeconds, so a tap may click it.
    bool IsSettled() const;
    /// The drawn scale: pressed while `held`, springing back for a moment after a click, else 1.
    float FeedbackScale(bool held) const;

    ControlKind kind() const override { return ControlKind::Button; }
    std::string LabelText() const override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::optional<double> clickedAt_;    ///< unscaled time of the last click
    std::optional<double> usableSince_;  ///< unscaled time it was first seen usable since it last was not
};

}  // namespace qb
