// A physics body on a scene object: moves the object by simulation and carries its colliders.
#pragma once

#include "platform/Component.h"
#include "platform/PhysicsSystem.h"
#include "platform/Vec2.h"

namespace qb {

enum class BodyType {
    Dynamic,    ///< moved by gravity, forces and contacts
    Kinematic,  ///< moved only by its velocity; pushes dynamic bodies, is never pushed
    Static,     ///< never moves by simulation
};

/// How a body starts; every field can be changed later through the component.
struct RigidbodyDef {
    BodyType type = BodyType::Dynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;  ///< kilograms, whatever the colliders' sizes
    bool fixedRotation = false;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
};

/// The body is in the world while the component is live: it leaves at once when the object is
/// deactivated or destroyed and comes back, at the object's pose, on activation. Colliders on the
/// object and on children without a body of their own are fixed to it.
///
/// The object's transform and the body stay in step: moving the transform between steps teleports
/// the body at the next step; after each step the body's pose is written to the transform.
/// Without a physics system in the scene's services every call does nothing.
class Rigidbody2D : public Component {
public:
    explicit Rigidbody2D(RigidbodyDef def = {}) : def_(def) {}

    BodyType bodyType() const { return def_.type; }
    void SetBodyType(BodyType type);
    float gravityScale() const { return def_.gravityScale; }
    void SetGravityScale(float scale);
    float mass() const { return def_.mass; }
    void SetMass(float mass);
    bool fixedRotation() const { return def_.fixedRotation; }
    void SetFixedRotation(bool fixed);
    float linearDamping() const { return def_.linearDamping; }
    void SetLinearDamping(float damping);
    float angularDamping() const { return def_.angularDamping; }
    void SetAngularDamping(float damping);

    /// World units per second; zero while the body is out of the world.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// A continuous force, applied over the next physics step (dynamic bodies only).
    void AddForce(Vec2 force);
    /// An instant change of momentum (dynamic bodies only).
    void AddImpulse(Vec2 impulse);
    /// Moves the body to the world point during the next step; for kinematic bodies this carries
    /// what rests on them, which teleporting through the transform does not.
    void MovePosition(Vec2 worldPosition);

    /// The body in the world; no handle while the component is not live.
    BodyId bodyId() const { return body_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyRequested() override;

private:
    PhysicsSystem* physics() const;
    void ApplySettings();
    void LeaveWorld();
    /// Moves the colliders this body carries (or now should carry) to their nearest body.
    void ReattachColliders();

    RigidbodyDef def_;
    BodyId body_;
};

}  // namespace qb
