/*
 * Turns changes of the enabled flag and of the object's active state into lifecycle calls, by
 * comparing the state wanted with the state last reported.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace qb {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Services& Component::services() const { return owner_->scene().services(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshLive();
}

void Component::RefreshLive() {
    if (destroyed_) return;
    if (owner_->activeInHierarchy() && !awoken_) {
        // Set before the call, so a SetEnabled inside Awake cannot run Awake again.
        awoken_ = true;
        Awake();
    }
    // Evaluated after Awake, which may have disabled the component.
    const bool shouldLive = enabled_ && owner_->activeInHierarchy();
    if (shouldLive && !live_) {
        live_ = true;
        OnEnable();
        if (!started_) owner_->scene().QueueStart(*this);
    } else if (!shouldLive && live_) {
        live_ = false;
        OnDisable();
    }
}

}  // namespace qb
