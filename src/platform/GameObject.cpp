/*
 * Keeps a scene object's place in the hierarchy and its effective active state in step. SetActive
 * and SetParent change one input each, then RefreshHierarchyActive recomputes the cached result
 * and carries a change to the components and down to the children. Attach takes ownership of a new
 * component and brings it into the same scheme.
 */
#include "platform/GameObject.h"

#include "platform/Scene.h"

namespace qb {

GameObject::GameObject(Scene& scene, ObjectId id, std::string name)
    : scene_(scene), id_(id), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::parent() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshHierarchyActive();
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    // World values must be read before AttachTo, since they depend on the current parent.
    const Vec2 worldPosition = transform_.position();
    const float worldRotation = transform_.rotation();
    const Vec2 worldScale = transform_.lossyScale();
    transform_.AttachTo(parent ? &parent->transform_ : nullptr);
    if (keepWorldPosition) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        // Local scale is the world scale divided by the parent's: 2 under a parent of 4 becomes
        // 0.5. A zero parent scale cannot be divided by, so the world value is used.
        const Vec2 parentScale = parent ? parent->transform_.lossyScale() : Vec2{1, 1};
        transform_.SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                  parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y});
    }
    RefreshHierarchyActive();
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (Transform* child : transform_.children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner is set first, so it is in place when Register and RefreshLive receive the
    // component.
    c.owner_ = this;
    components_.push_back(std::move(component));
    scene_.Register(c);
    c.RefreshLive();
}

void GameObject::RefreshHierarchyActive() {
    const GameObject* up = parent();
    const bool now = activeSelf_ && (!up || up->activeInHierarchy_);
    // An unchanged result ends the walk, as the children depend on this object only through that
    // flag.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!now) scene_.routines().StopOwnedBy(id_);
    // Index loops: Awake and OnEnable may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLive();
    const auto& children = transform_.children();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->gameObject().RefreshHierarchyActive();
}

}  // namespace qb
