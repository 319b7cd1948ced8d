/*
 * Runs timed changes of object properties. The Move, Scale and Rotate calls each build a getter
 * and setter pair for Start, which stores a record in one shared vector. Advance steps those
 * records and looks targets up by id, since an object can go before its tween ends. A negative
 * duration marks a record as finished; the sweep at the end of Advance removes it, and a Wait ends
 * once IsActive no longer finds the id.
 */
#include "platform/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace qb {

TweenHandle TweenRunner::Start(GameObject& target, Getter get, Setter set, Vec2 to, float duration, Ease ease) {
    const std::uint64_t id = nextId_++;
    // Clamping at zero keeps a negative request from looking like the finished mark. A zero
    // duration still waits for the next Advance, which sets the target value in one step.
    tweens_.push_back({id, target.id(), std::move(set), get(target), to, std::max(duration, 0.0f), 0.0f, ease});
    return {id};
}

TweenHandle TweenRunner::MoveX(GameObject& target, float x, float duration, Ease ease) {
    return Start(
        target, [](GameObject& o) { return Vec2{o.transform().position().x, 0}; },
        [](GameObject& o, Vec2 v) { o.transform().SetPosition({v.x, o.transform().position().y}); }, {x, 0},
        duration, ease);
}

TweenHandle TweenRunner::MoveY(GameObject& target, float y, float duration, Ease ease) {
    // The y coordinate travels in the x component of the Vec2. The setter reads the other
    // coordinate afresh, so MoveX and MoveY can run on one object together.
    return Start(
        target, [](GameObject& o) { return Vec2{o.transform().position().y, 0}; },
        [](GameObject& o, Vec2 v) { o.transform().SetPosition({o.transform().position().x, v.x}); }, {y, 0},
        duration, ease);
}

TweenHandle TweenRunner::MoveLocal(GameObject& target, Vec2 localPosition, float duration, Ease ease) {
    return Start(
        target, [](GameObject& o) { return o.transform().localPosition(); },
        [](GameObject& o, Vec2 v) { o.transform().SetLocalPosition(v); }, localPosition, duration, ease);
}

TweenHandle TweenRunner::ScaleTo(GameObject& target, Vec2 localScale, float duration, Ease ease) {
    return Start(
        target, [](GameObject& o) { return o.transform().localScale(); },
        [](GameObject& o, Vec2 v) { o.transform().SetLocalScale(v); }, localScale, duration, ease);
}

TweenHandle TweenRunner::RotateTo(GameObject& target, float localDegrees, float duration, Ease ease) {
    const float from = target.transform().localRotation();
    // From 350 to 10 the remainder of -340 is 20, so the tween runs up to 370 rather than back
    // through 340 degrees.
    const float delta = std::remainder(localDegrees - from, 360.0f);  // shortest way: -180..180
    return Start(
        target, [](GameObject& o) { return Vec2{o.transform().localRotation(), 0}; },
        [](GameObject& o, Vec2 v) { o.transform().SetLocalRotation(v.x); }, {from + delta, 0}, duration, ease);
}

void TweenRunner::Kill(const GameObject& target) {
    std::erase_if(tweens_, [&](const Tween& t) { return t.target == target.id(); });
}

bool TweenRunner::IsActive(TweenHandle handle) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == handle.id; });
}

WaitAwaiter TweenRunner::Wait(TweenHandle handle) const {
    return WaitUntil([this, handle] { return !IsActive(handle); });
}

void TweenRunner::Advance(float dt) {
    // Index loop: a setter may start or kill tweens.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        GameObject* target = scene_.Resolve(tweens_[i].target);
        if (!target) {
            tweens_[i].duration = -1.0f;
            continue;
        }
        Tween& t = tweens_[i];
        t.elapsed += dt;
        const float progress = t.duration > 0.0f ? std::min(t.elapsed / t.duration, 1.0f) : 1.0f;
        const float k = Evaluate(t.ease, progress);
        // Copied because a setter that starts a tween can reallocate the vector and destroy the
        // stored function while it runs. For the same reason t is not used after the call.
        Setter set = t.set;
        // The last step uses the exact target instead of the eased sum, so rounding leaves no gap.
        Vec2 value = progress >= 1.0f ? t.to : t.from + (t.to - t.from) * k;
        if (progress >= 1.0f) t.duration = -1.0f;  // done: removed below
        set(*target, value);
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.duration < 0.0f; });
}

}  // namespace qb
