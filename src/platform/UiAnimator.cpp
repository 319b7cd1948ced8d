#include "platform/UiAnimator.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/UiRect.h"

namespace qb {
namespace {

// Frame times summed in float fall a hair short of a duration they should meet exactly.
constexpr float kEndTolerance = 1e-4f;

}  // namespace

WaitAwaiter UiAnimator::MoveTo(Vec2 target, float seconds, Ease ease, bool unscaledTime) {
    ++serial_;
    motion_.reset();
    UiRect* rect = gameObject().GetComponent<UiRect>();
    if (!rect) {
        Log::Error("UiAnimator on '", gameObject().name(), "' has no UiRect to move; add one to the object");
    } else if (seconds <= 0.0f) {
        rect->anchoredPosition = target;
    } else {
        motion_ = Motion{rect->anchoredPosition, target, seconds, 0.0f, ease, unscaledTime};
    }
    return WaitForMotion(serial_);
}

WaitAwaiter UiAnimator::WaitForMotion(std::uint64_t serial) const {
    // The wait may outlive this component, so it looks the animator up again each frame.
    return WaitUntil([&scene = scene(), id = gameObject().id(), serial] {
        const GameObject* object = scene.Resolve(id);
        const UiAnimator* animator = object ? object->GetComponent<UiAnimator>() : nullptr;
        return !animator || animator->serial_ != serial || !animator->motion_;
    });
}

void UiAnimator::Update() {
    if (!motion_) return;
    UiRect* rect = gameObject().GetComponent<UiRect>();
    if (!rect) {
        motion_.reset();
        return;
    }
    Motion& m = *motion_;
    m.elapsed += m.unscaledTime ? services().time.unscaledDeltaTime : services().time.deltaTime;
    if (m.elapsed >= m.duration - kEndTolerance) {
        rect->anchoredPosition = m.to;
        motion_.reset();
        return;
    }
    rect->anchoredPosition = m.from + (m.to - m.from) * Evaluate(m.ease, m.elapsed / m.duration);
}

}  // namespace qb
