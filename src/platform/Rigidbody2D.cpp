/*
 * Keeps a body in the physics world for as long as the component is enabled and not marked for
 * destruction. Settings go into def_ first and reach the world only if a body exists, while
 * velocities, forces and moves go straight to the body and are dropped without one. OnEnable
 * stores body_ only after finding a physics system, so a set body_ is what lets the other methods
 * use physics() without a null check. Whenever the body comes or goes, the colliders around it are
 * attached anew.
 */
#include "platform/Rigidbody2D.h"

#include <vector>

#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace qb {

// ApplyBodySettings is given only the body handle, so def_ must hold the new value before
// ApplySettings runs. This goes for each setter of a def_ field.
void Rigidbody2D::SetBodyType(BodyType type) {
    def_.type = type;
    ApplySettings();
}

void Rigidbody2D::SetGravityScale(float scale) {
    def_.gravityScale = scale;
    ApplySettings();
}

void Rigidbody2D::SetMass(float mass) {
    def_.mass = mass;
    ApplySettings();
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    def_.fixedRotation = fixed;
    ApplySettings();
}

void Rigidbody2D::SetLinearDamping(float damping) {
    def_.linearDamping = damping;
    ApplySettings();
}

void Rigidbody2D::SetAngularDamping(float damping) {
    def_.angularDamping = damping;
    ApplySettings();
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? physics()->Velocity(body_) : Vec2{};
}

// Not remembered without a body: a velocity set before OnEnable is lost, unlike a mass or damping.
void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (body_) physics()->SetVelocity(body_, velocity);
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? physics()->AngularVelocity(body_) : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body_) physics()->SetAngularVelocity(body_, degreesPerSecond);
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (body_) physics()->AddForce(body_, force);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (body_) physics()->AddImpulse(body_, impulse);
}

void Rigidbody2D::MovePosition(Vec2 worldPosition) {
    if (body_) physics()->MovePosition(body_, worldPosition);
}

void Rigidbody2D::OnEnable() {
    PhysicsSystem* world = physics();
    // An existing body_ is kept, so a repeated enable cannot create a second body and lose the
    // first handle.
    if (!world || body_ || gameObject().IsDestroyed()) return;
    body_ = world->CreateBody(*this);
    // Must follow the assignment to body_, so that colliders looking for their nearest body can
    // find this one.
    ReattachColliders();
}

void Rigidbody2D::OnDisable() {
    LeaveWorld();
}
// Scene::Destroy calls this at once, whereas OnDisable comes only at the end of the frame. The
// later LeaveWorld then finds body_ empty and returns.
void Rigidbody2D::OnDestroyRequested() {
    LeaveWorld();
}

PhysicsSystem* Rigidbody2D::physics() const {
    return services().physics;
}

void Rigidbody2D::ApplySettings() {
    if (body_) physics()->ApplyBodySettings(body_);
}

void Rigidbody2D::LeaveWorld() {
    if (!body_) return;
    physics()->DestroyBody(body_);
    // Cleared before the colliders move, so bodyId() no longer offers the destroyed body to them.
    body_ = {};
    // Only this component went: the colliders it carried stay and find another body.
    if (gameObject().activeInHierarchy() && !gameObject().IsDestroyed()) ReattachColliders();
}

// Walks the subtree with an explicit stack, starting at this object. If child B has an enabled
// body and child C has none, C's subtree is visited and B's is skipped whole.
void Rigidbody2D::ReattachColliders() {
    std::vector<GameObject*> pending{&gameObject()};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        for (const auto& component : object->components()) {
            auto* collider = dynamic_cast<Collider*>(component.get());
            if (collider && collider->isActiveAndEnabled()) collider->Reattach();
        }
        for (Transform* child : object->transform().children()) {
            // A child with a body of its own carries its subtree's colliders.
            auto* own = child->gameObject().GetComponent<Rigidbody2D>();
            // A disabled body carries nothing, so the walk goes on through its object.
            if (!own || !own->isActiveAndEnabled()) pending.push_back(&child->gameObject());
        }
    }
}

}  // namespace qb
