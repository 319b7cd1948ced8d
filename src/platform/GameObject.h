// A scene object: name, tag, layer, active flag, transform, and the components that give it behaviour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectId.h"
#include "platform/Transform.h"

namespace qb {

class Scene;

// Components and transform belong to the object and live as long as it does. activeSelf_ is the
// object's own switch, while activeInHierarchy_ caches that switch combined with the parent's
// cached value, so a change has to go through RefreshHierarchyActive to reach the objects below.
class GameObject {
public:
    GameObject(Scene& scene, ObjectId id, std::string name);
    ~GameObject();
    // The transform is built with a reference to this object and each component holds a pointer to
    // it, so the object must keep its address.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    ObjectId id() const { return id_; }
    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Marked by Scene::Destroy; the object goes away at the end of the frame.
    bool IsDestroyed() const { return destroyRequested_; }

    GameObject* parent() const;
    /// Re-parents, keeping the world position unless keepWorldPosition is false.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    // Looks at direct children only and returns the first match, active or not, or null.
    GameObject* FindChild(std::string_view name) const;

    // Attach runs before the reference is returned, so the component may already have been woken
    // by then; what it needs at that point has to come through the constructor arguments. The
    // reference survives later additions, because the vector holds pointers and not the components
    // themselves.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // The first match in the order of adding, or null. The dynamic_cast lets T be a base class or
    // an interface of the component.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }
    // Searches depth first, this object before its children. Unless includeInactive is set, an
    // inactive object ends the search of its whole branch.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    // Gathers matches in the same depth-first order; the result is empty when nothing matches.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;

    // The recursion appends to one shared vector, so no lists are merged on the way up.
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
        for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(found, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    /// Re-derives activeInHierarchy here and below, running Awake/OnEnable/OnDisable as it changes.
    void RefreshHierarchyActive();

    Scene& scene_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool removed_ = false;  // gone from the scene, freed when the destruction pass ends
    Transform transform_;
    // Owns the components in the order they were added, which is also the order of lookup and
    // refresh.
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace qb
