/*
 * Keeps a collider's presence in the physics world in step with its component's life and settings.
 * Enabling creates the world collider on the nearest usable body, and disabling or a destroy
 * request removes it. Setters store the value first and touch the world only while a handle
 * exists, so changes made earlier take effect on entry.
 */
#include "platform/Collider.h"

#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"

namespace qb {

void Collider::SetTrigger(bool trigger) {
    if (def_.isTrigger == trigger) return;
    def_.isTrigger = trigger;
    Rebuild();
}

void Collider::SetOffset(Vec2 offset) {
    def_.offset = offset;
    Rebuild();
}

void Collider::SetFriction(float friction) {
    def_.friction = friction;
    // Material changes are applied to the existing collider, without the rebuild that shape,
    // offset and trigger changes go through.
    if (id_) physics()->ApplyColliderMaterial(id_);
}

void Collider::SetBounciness(float bounciness) {
    def_.bounciness = bounciness;
    if (id_) physics()->ApplyColliderMaterial(id_);
}

void Collider::SetOutline(const ColliderOutline& outline) {
    outline_ = outline;
    Rebuild();
}

void Collider::OnEnable() {
    EnterWorld();
}
void Collider::OnDisable() {
    LeaveWorld();
}
void Collider::OnDestroyRequested() {
    LeaveWorld();
}

PhysicsSystem* Collider::physics() const {
    return services().physics;
}

void Collider::EnterWorld() {
    PhysicsSystem* world = physics();
    // An existing handle stops a second entry from creating a duplicate.
    if (!world || id_ || gameObject().IsDestroyed()) return;
    attachedBody_ = FindNearestBody();
    id_ = world->CreateCollider(*this, attachedBody_ ? attachedBody_->bodyId() : BodyId{});
}

void Collider::LeaveWorld() {
    // The handle may already be stale when the body went first; the world ignores it then.
    if (id_) physics()->DestroyCollider(id_);
    id_ = {};
    attachedBody_ = nullptr;
}

void Collider::Reattach() {
    LeaveWorld();
    EnterWorld();
}

void Collider::Rebuild() {
    if (id_) physics()->RebuildCollider(id_);
}

Rigidbody2D* Collider::FindNearestBody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent()) {
        Rigidbody2D* body = o->GetComponent<Rigidbody2D>();
        // Bodies that are disabled or not yet in the world are passed over, and the search goes on
        // to the parent.
        if (body && body->isActiveAndEnabled() && body->bodyId()) return body;
    }
    return nullptr;
}

}  // namespace qb
