// Tweens: move one world coordinate, scale or rotate an object to a target over a duration.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Ease.h"
#include "platform/ObjectId.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace qb {

class GameObject;
class Scene;

struct TweenHandle {
    std::uint64_t id = 0;
    constexpr explicit operator bool() const { return id != 0; }
};

class TweenRunner {
public:
    /// Reads the current value of a tweened property / writes an interpolated one.
    using Getter = std::function<Vec2(GameObject&)>;
    using Setter = std::function<void(GameObject&, Vec2)>;

    explicit TweenRunner(Scene& scene) : scene_(scene) {}

    TweenHandle MoveX(GameObject& target, float x, float duration, Ease ease = kDefaultEase);
    TweenHandle MoveY(GameObject& target, float y, float duration, Ease ease = kDefaultEase);
    TweenHandle MoveLocal(GameObject& target, Vec2 localPosition, float duration, Ease ease = kDefaultEase);
    TweenHandle ScaleTo(GameObject& target, Vec2 localScale, float duration, Ease ease = kDefaultEase);
    /// Turns the local rotation to the angle the shortest way round.
    TweenHandle RotateTo(GameObject& target, float localDegrees, float duration, Ease ease = kDefaultEase);
    /// Any two-component property; the start value is read when the tween starts.
    TweenHandle Start(GameObject& target, Getter get, Setter set, Vec2 to, float duration, Ease ease);

    /// Stops the object's tweens where they are.
    void Kill(const GameObject& target);
    bool IsActive(TweenHandle handle) const;
    /// A wait for a routine: `co_await scene.tweens().Wait(handle)`.
    WaitAwaiter Wait(TweenHandle handle) const;

    /// Advances every tween by scaled seconds; tweens of destroyed objects end.
    void Advance(float dt);
    std::size_t ActiveCount() const { return tweens_.size(); }

private:
    struct Tween {
        std::uint64_t id;
        ObjectId target;
        Setter set;
        Vec2 from, to;
        float duration, elapsed = 0.0f;
        Ease ease;
    };

    Scene& scene_;
    std::vector<Tween> tweens_;
    std::uint64_t nextId_ = 1;
};

}  // namespace qb
