/*
 * Turns platform events that arrive between frames into one steady picture of touches, pointer,
 * back key and typing for the frame. The feeding calls only queue; BeginFrame ages the old
 * touches, then replays the queue in arrival order, so what the game reads changes there and not
 * midway through a frame.
 */
#include "platform/Input.h"

#include <algorithm>
#include <utility>

namespace qb {

void Input::FingerDown(int fingerId, Vec2 position) { pending_.push_back({Pending::Kind::Down, fingerId, position}); }
void Input::FingerMove(int fingerId, Vec2 position) { pending_.push_back({Pending::Kind::Move, fingerId, position}); }
void Input::FingerUp(int fingerId, Vec2 position) { pending_.push_back({Pending::Kind::Up, fingerId, position}); }

void Input::TypeText(std::string_view utf8) {
    // Text joins the entry before it unless that is an editing key, which keeps the order: "a",
    // "b", Backspace, "c" gives "ab", Backspace, "c".
    if (typingQueued_.empty() || typingQueued_.back().key) typingQueued_.emplace_back();
    typingQueued_.back().text += utf8;
}

// The pointer is into touches_, so adding or erasing a touch may invalidate it.
Touch* Input::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::BeginFrame() {
    // A lifted finger stays listed for the frame that reports it and goes here, before the replay,
    // so a reused id starts a new touch.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.pressedThisFrame = false;
    }
    pointerPressed_ = false;
    pressTakenByControl_ = false;
    backPressed_ = std::exchange(backQueued_, false);
    typing_ = std::exchange(typingQueued_, {});

    for (const Pending& p : pending_) {
        Touch* touch = FindTouch(p.fingerId);
        switch (p.kind) {
            case Pending::Kind::Down:
                // A second Down for a listed finger restarts its touch rather than adding a
                // duplicate.
                if (!touch) {
                    touches_.push_back({p.fingerId, TouchPhase::Began, p.position});
                    touch = &touches_.back();
                }
                touch->phase = TouchPhase::Began;
                touch->position = p.position;
                touch->startPosition = p.position;
                touch->pressedThisFrame = true;
                // Judged now, against the interface as the player saw it when pressing.
                touch->pressedOverInterface = hitTest_ && hitTest_(p.position);
                // Only the finger at the front of touches_ drives the pointer; a second finger's
                // press leaves it alone.
                if (touches_.size() == 1 || touches_.front().fingerId == p.fingerId) {
                    pointerPressed_ = true;
                    pointerPosition_ = p.position;
                    pointerPressedOverInterface_ = touch->pressedOverInterface;
                }
                break;
            case Pending::Kind::Move:
                if (touch) {
                    // A move in the frame of the press keeps Began, so the start is not lost.
                    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
                    touch->position = p.position;
                }
                break;
            case Pending::Kind::Up:
                if (touch) {
                    touch->phase = TouchPhase::Ended;
                    touch->position = p.position;
                }
                break;
        }
    }
    pending_.clear();
    // In a press frame the pointer stays where the press landed, even if the finger has since
    // moved. With no touches it keeps its last position.
    if (!touches_.empty() && !pointerPressed_) pointerPosition_ = touches_.front().position;
}

bool Input::IsPointerOverInterface(int fingerId) const {
    if (!hitTest_) return false;
    if (fingerId < 0) return pointerPressed_ ? pointerPressedOverInterface_ : hitTest_(pointerPosition_);
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    if (it == touches_.end()) return false;
    return it->pressedThisFrame ? it->pressedOverInterface : hitTest_(it->position);
}

}  // namespace qb
