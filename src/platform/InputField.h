// A one-line text field: tap to edit, type, Backspace, Enter or a tap elsewhere to finish.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/DrawList.h"
#include "platform/UiControl.h"

namespace qb {

class Input;

/// The content is always drawn literally, never as markup: it is whatever the player typed.
/// Its background is the UiImage on the same object, if any.
class InputField : public UiControl {
public:
    /// A full on-and-off cycle of the caret while the field is focused.
    static constexpr float kCaretBlinkSeconds = 1.0f;
    static constexpr char kCaret[] = "|";

    std::string text;
    /// Shown, in placeholderColor, while the text is empty and the field is not being edited.
    std::string placeholder;
    /// Most characters (not bytes) the text may hold; 0 for no limit.
    int characterLimit = 0;
    float fontSize = 48.0f;
    Color textColor = Color::Black();
    Color placeholderColor = Color::Black().WithAlpha(0.5f);
    TextAlign horizontal = TextAlign::Start;
    /// Space between the field's rect and its text, in reference pixels.
    float padding = 16.0f;
    /// Called with the text each time editing ends.
    std::vector<std::function<void(const std::string&)>> onEndEdit;
    /// Called when typed letters are refused for the limit (once for what arrived together).
    std::vector<std::function<void()>> onLettersRefused;

    bool focused() const { return focused_; }
    /// Starts editing and asks the platform for text input.
    void Focus();
    /// Stops editing and runs onEndEdit with the text; nothing happens when not focused.
    void EndEdit();
    /// Gives up editing without running onEndEdit (the field went away).
    void DropFocus();
    /// Applies this frame's typed text, then Backspace (one whole character each) and Enter
    /// (ends editing). Line breaks and control characters are not taken.
    void ApplyTyping(const Input& input);
    /// For the script driver: sets the text (cut to the limit) and ends editing as if typed and
    /// confirmed. Refused (returns false) when the field is not usable.
    bool SetTextFromScript(std::string_view typed);

    /// While focused with a limit, how much of it the text holds ("12/16"); else empty.
    std::string CountText() const;
    /// What the field says when letters are refused: "16 letters at most".
    std::string LimitNote() const;

    /// What the field draws: the literal text and the caret while focused (the caret keeps its
    /// place while it blinks off, so the text does not move), else the text or the placeholder.
    std::vector<TextRun> DisplayRuns() const;

    ControlKind kind() const override { return ControlKind::InputField; }
    std::string LabelText() const override { return text; }

private:
    void Append(std::string_view typed);
    void FinishEditing();

    bool focused_ = false;
    double focusedAt_ = 0.0;  ///< unscaled time of the focus, where the blink starts
};

}  // namespace qb
