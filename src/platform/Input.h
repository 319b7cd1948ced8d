// Pointer, touches and the back key as the game reads them, fed by the window or the script driver.
// Positions are in reference pixels: 1080 x 1920 portrait, origin at the top left, y down.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Vec2.h"

namespace qb {

enum class EditKey { Backspace, Enter };

/// A piece of typing: a run of text (UTF-8), or an editing key.
struct Keystroke {
    std::string text;
    std::optional<EditKey> key;  ///< set for an editing key, whose text is empty
    bool operator==(const Keystroke&) const = default;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Where the finger went down.
    Vec2 startPosition;
    /// The finger went down in this frame (it may have lifted in it too: a quick tap).
    bool pressedThisFrame = false;
    /// Whether the interface was under the finger when it went down.
    bool pressedOverInterface = false;
};

class Input {
public:
    static constexpr Vec2 kReferenceSize{1080.0f, 1920.0f};

    // --- fed by the platform, between frames ---
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId, Vec2 position);
    void BackKey() { backQueued_ = true; }
    /// Takes a back key that arrived since the last frame, before the game sees it: for what the
    /// platform shows in front of the game. True when there was one.
    bool TakeQueuedBackKey() { return std::exchange(backQueued_, false); }
    /// Text typed on the keyboard (UTF-8) and editing keys, for a focused text field.
    void TypeText(std::string_view utf8);
    void PressEditKey(EditKey key) { typingQueued_.push_back({{}, key}); }
    /// Applies what arrived since the last frame; called once at the start of every frame.
    void BeginFrame();

    // --- read by the game ---
    /// The primary pointer (the first finger down) went down in this frame.
    bool PointerPressedThisFrame() const { return pointerPressed_; }
    bool PointerHeld() const { return !touches_.empty(); }
    Vec2 PointerPosition() const { return pointerPosition_; }
    const std::vector<Touch>& Touches() const { return touches_; }
    bool BackPressedThisFrame() const { return backPressed_; }
    /// What was typed since the last frame, in the order it came: a slow frame may gather keys and
    /// text typed after them.
    const std::vector<Keystroke>& TypingThisFrame() const { return typing_; }
    /// A text field asks for the on-screen keyboard (or desktop text input) while it has focus.
    void SetTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
    bool TextInputWanted() const { return textInputWanted_; }
    /// Whether the given finger (or, with -1, the primary pointer) is over an interface element.
    /// For a press made in this frame the answer is the one of the moment it landed, all frame
    /// long: a button that acts on the press and hides itself does not hand the press on to
    /// whatever lies beneath it.
    bool IsPointerOverInterface(int fingerId = -1) const;
    /// The interface marks this frame's press as taken by one of its controls (a button or a
    /// field), which nothing else may act on; cleared at the start of every frame.
    void MarkPressTakenByControl() { pressTakenByControl_ = true; }
    bool PressTakenByControl() const { return pressTakenByControl_; }

    /// The interface registers its hit test here.
    void SetInterfaceHitTest(std::function<bool(Vec2)> hitTest) { hitTest_ = std::move(hitTest); }

private:
    struct Pending {
        enum class Kind { Down, Move, Up } kind;
        int fingerId;
        Vec2 position;
    };
    Touch* FindTouch(int fingerId);

    std::vector<Pending> pending_;
    std::vector<Touch> touches_;
    Vec2 pointerPosition_;
    bool pointerPressed_ = false;
    bool pointerPressedOverInterface_ = false;
    bool pressTakenByControl_ = false;
    bool backQueued_ = false;
    bool backPressed_ = false;
    std::vector<Keystroke> typingQueued_, typing_;
    bool textInputWanted_ = false;
    std::function<bool(Vec2)> hitTest_;
};

}  // namespace qb
