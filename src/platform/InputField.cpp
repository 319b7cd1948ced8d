/*
 * Edits one line of UTF-8 text in whole characters and reports when editing ends. Typed strokes
 * and script text both go through Append, which enforces the character limit, and both finish in
 * FinishEditing, which gives up focus before running the handlers. ApplyTyping and EndEdit do
 * nothing until Focus has been called, while SetTextFromScript works without focus.
 */
#include "platform/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/Services.h"

namespace qb {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// Bytes of the UTF-8 character that starts with `lead`; 0 for a byte that starts none.
std::size_t CharacterLength(char lead) {
    const auto b = static_cast<unsigned char>(lead);
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}

// Counts the bytes that are not continuation bytes, so "é" (C3 A9) counts as one character.
std::size_t CountCharacters(std::string_view s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuationByte(c); }));
}

bool IsControlCharacter(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// Strips trailing continuation bytes, then the byte that leads them: "aé" (61 C3 A9) loses A9,
// then C3, leaving "a". Empty text stays empty.
void RemoveLastCharacter(std::string& s) {
    while (!s.empty() && IsContinuationByte(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

void InputField::Focus() {
    // A repeated call keeps focusedAt_, so the caret's blink does not start over.
    if (focused_) return;
    focused_ = true;
    focusedAt_ = services().time.unscaledTime;
    services().input.SetTextInputWanted(true);
}

void InputField::EndEdit() {
    if (focused_) FinishEditing();
}

void InputField::DropFocus() {
    if (!focused_) return;
    focused_ = false;
    services().input.SetTextInputWanted(false);
}

void InputField::FinishEditing() {
    // Focus goes first, so a handler that calls EndEdit finds nothing to end instead of recursing,
    // and one that calls Focus keeps it.
    DropFocus();
    const auto handlers = onEndEdit;  // a handler may change the list
    for (const auto& handler : handlers) handler(text);
}

void InputField::Append(std::string_view typed) {
    std::size_t count = CountCharacters(text);
    std::size_t pos = 0;
    bool refused = false;
    while (pos < typed.size()) {
        const std::size_t length = CharacterLength(typed[pos]);
        // The bounds test comes before the scan so that the iterators stay within `typed`: a lone
        // C3 as the last byte wants two bytes and is skipped.
        const bool complete = length > 0 && pos + length <= typed.size() &&
                              std::none_of(typed.begin() + pos + 1, typed.begin() + pos + length,
                                           [](char c) { return !IsContinuationByte(c); });
        if (!complete) {  // a broken sequence: skip the byte
            ++pos;
            continue;
        }
        const bool printable = length > 1 || !IsControlCharacter(typed[pos]);
        // Control characters are dropped without counting as refused. With a limit of 3 and "abc"
        // held, a tab passes silently, but "d" stops the loop and the rest is discarded.
        if (printable && characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) {
            refused = true;
            break;
        }
        if (printable) {
            text.append(typed.substr(pos, length));
            ++count;
        }
        pos += length;
    }
    if (!refused) return;
    const auto handlers = onLettersRefused;  // a handler may change the list
    for (const auto& handler : handlers) handler();
}

std::string InputField::CountText() const {
    if (!focused_ || characterLimit <= 0) return {};
    return std::to_string(CountCharacters(text)) + "/" + std::to_string(characterLimit);
}

std::string InputField::LimitNote() const {
    return std::to_string(characterLimit) + " letters at most";
}

void InputField::ApplyTyping(const Input& input) {
    if (!focused_) return;
    for (const Keystroke& stroke : input.TypingThisFrame()) {
        if (!stroke.key) {
            Append(stroke.text);
        } else if (*stroke.key == EditKey::Backspace) {
            RemoveLastCharacter(text);
        } else if (*stroke.key == EditKey::Enter) {
            FinishEditing();
            // Strokes after Enter in the same frame are dropped, as the field no longer has focus.
            return;
        }
    }
}

bool InputField::SetTextFromScript(std::string_view typed) {
    if (!IsUsable()) return false;
    text.clear();
    Append(typed);
    // Called directly rather than through EndEdit, so onEndEdit runs even when the field was not
    // focused.
    FinishEditing();
    return true;
}

std::vector<TextRun> InputField::DisplayRuns() const {
    if (!focused_) {
        if (text.empty()) return {{placeholder, placeholderColor}};
        return {{text, textColor}};
    }
    const double sinceFocus = services().time.unscaledTime - focusedAt_;
    // With a one-second cycle, 2.3 s after focus leaves 0.3, so the caret shows; 2.7 s leaves 0.7
    // and hides it.
    const bool caretOn =
        std::fmod(sinceFocus, static_cast<double>(kCaretBlinkSeconds)) < kCaretBlinkSeconds * 0.5;
    std::vector<TextRun> runs;
    if (!text.empty()) runs.push_back({text, textColor});
    runs.push_back({kCaret, caretOn ? textColor : textColor.WithAlpha(0.0f)});
    return runs;
}

}  // namespace qb
