// Turns new presses on the screen into two events: OnTouch for a press in the game world, after
// finding which object was pressed, and OnUITouch for a press on an interface element.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ObjectId.h"
#include "platform/Vec2.h"

namespace qb {

class GameObject;

/// The one instance is `i`, set when it starts. Presses are dispatched in physics steps: each press
/// exactly once, in the first step of the frame it began in, or in the next step when that frame
/// held none.
class TouchManager : public Component {
public:
    static inline TouchManager* i = nullptr;
    /// A press in the game world; listeners read touchedObject and touchPosWorld.
    static inline Event OnTouch;
    /// A press on an interface element.
    static inline Event OnUITouch;

    /// Presses kept for the next step while time stands still (a pause holds every step); the
    /// oldest give way beyond this.
    static constexpr std::size_t kMaxWaitingPresses = 4;

    /// World position of the last world press.
    Vec2 touchPosWorld;

    /// The object pressed by the last world press made at home that hit one; nullptr before the
    /// first and once that object is gone.
    GameObject* touchedObject() const;

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Press {
        Vec2 screen;  ///< reference pixels
        bool overInterface = false;
    };
    /// Takes this frame's new press, once per frame, into the waiting list.
    void TakeNewPress();
    void Dispatch(const Press& press);

    std::vector<Press> waiting_;
    long takenFrame_ = -1;
    ObjectId touchedObject_;
};

}  // namespace qb
