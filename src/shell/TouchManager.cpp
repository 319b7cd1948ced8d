/*
 * Presses are noticed in both Update() and FixedUpdate() but dispatched only in the latter, with a
 * short waiting list between them. Dispatch() then sorts each press into an interface touch or a
 * world touch. Listeners get no arguments and read the results from the instance, so these are
 * stored before OnTouch is raised.
 */
#include "shell/TouchManager.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PhysicsSystem.h"
#include "platform/Scene.h"
#include "shell/GameStateManager.h"

namespace qb {

void TouchManager::Start() {
    i = this;
}

void TouchManager::OnDestroy() {
    if (i == this) i = nullptr;
}

GameObject* TouchManager::touchedObject() const {
    return scene().Resolve(touchedObject_);
}

void TouchManager::TakeNewPress() {
    const Services& platform = services();
    const Input& input = platform.input;
    // Several steps and an Update() can share one frame, and each would see the same press; the
    // frame number lets only the first of them record it.
    if (takenFrame_ == platform.time.frameCount) return;
    const std::vector<Touch>& touches = input.Touches();
    const bool touchBegan = !touches.empty() && touches.front().phase == TouchPhase::Began;
    if (!input.PointerPressedThisFrame() && !touchBegan) return;

    takenFrame_ = platform.time.frameCount;
    // The pointer is the first finger: its position and the finger's are the same point.
    const int finger = input.PointerPressedThisFrame() || touches.empty() ? -1 : touches.front().fingerId;
    // With four presses waiting, a fifth pushes out the oldest.
    if (waiting_.size() == kMaxWaitingPresses) waiting_.erase(waiting_.begin());
    // Position and interface hit are captured now, since the pointer may have moved by the time a
    // step dispatches the press.
    waiting_.push_back({input.PointerPosition(), input.IsPointerOverInterface(finger)});
}

void TouchManager::FixedUpdate() {
    TakeNewPress();
    std::vector<Press> presses;
    // The swap empties the waiting list before any listener runs, so each press is dispatched once
    // and the loop walks a list nothing else touches.
    presses.swap(waiting_);
    for (const Press& press : presses) Dispatch(press);
}

// A frame that held no step keeps its press for the next step.
void TouchManager::Update() {
    TakeNewPress();
}

void TouchManager::Dispatch(const Press& press) {
    if (press.overInterface) {
        OnUITouch.Raise();
        return;
    }
    const Camera* camera = scene().mainCamera();
    if (!camera) return;
    touchPosWorld = camera->ScreenToWorld(press.screen);

    const GameStateManager* flow = GameStateManager::i;
    // In room mode a press that hits nothing raises no event, although touchPosWorld has already
    // moved. In other states OnTouch is raised without a lookup, and touchedObject() still gives
    // the earlier hit.
    if (flow && flow->gameState == GameState::roomMode) {
        PhysicsSystem* physics = services().physics;
        GameObject* hit = physics ? physics->PickObjectAt(touchPosWorld) : nullptr;
        if (!hit) return;
        // The id is kept instead of the pointer and resolved at each read, so no pointer to a
        // destroyed object is held.
        touchedObject_ = hit->id();
        Log::Info("Touched ", hit->name());
    }
    OnTouch.Raise();
}

}  // namespace qb
