// Base of every scene component: behaviour attached to a GameObject, driven by the scene.
#pragma once

#include <cstddef>

#include "platform/Contact.h"

namespace qb {

class GameObject;
class Transform;
class Scene;
struct Services;

/// Lifecycle, in the order the scene calls it (see Scene.h for the whole frame):
///  - Awake: once, when the component exists on an object active in the hierarchy (at once when
///    added to an active object, else at the object's first activation).
///  - OnEnable / OnDisable: each time the component becomes live (enabled on an active object)
///    or stops being live. OnEnable follows Awake.
///  - Start: once, before the component's first FixedUpdate or Update.
///  - FixedUpdate every physics step, Update every frame, LateUpdate after all Updates.
///  - OnContactBegin/Persist, OnTriggerBegin/Persist: after the physics step that found them.
///  - OnTapped: a press this frame hit this object's collider and no interface element.
///  - OnDestroy: at the end of the frame in which the object was destroyed.
///  - OnApplicationQuit: when the game quits, before the scene is torn down.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Services& services() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const { return live_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactPersist(const Contact&) {}
    virtual void OnTriggerBegin(const Contact&) {}
    virtual void OnTriggerPersist(const Contact&) {}
    virtual void OnTapped() {}
    virtual void OnApplicationQuit() {}
    /// Called at once when the object is marked for destruction, before the end of the frame;
    /// physics uses it so bodies of destroyed objects leave the world immediately.
    virtual void OnDestroyRequested() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentEvents;

    void RefreshLive();

    GameObject* owner_ = nullptr;
    std::size_t slot_ = 0;  // place in the scene's component list
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
};

/// Lets the physics implementation deliver contact callbacks to components.
class ComponentEvents {
public:
    static void ContactBegin(Component& c, const Contact& k) { c.OnContactBegin(k); }
    static void ContactPersist(Component& c, const Contact& k) { c.OnContactPersist(k); }
    static void TriggerBegin(Component& c, const Contact& k) { c.OnTriggerBegin(k); }
    static void TriggerPersist(Component& c, const Contact& k) { c.OnTriggerPersist(k); }
    static void Tapped(Component& c) { c.OnTapped(); }
};

}  // namespace qb
