// Base of the shapes that give a scene object a presence in the physics world.
#pragma once

#include "platform/Component.h"
#include "platform/PhysicsSystem.h"
#include "platform/Vec2.h"

namespace qb {

class Rigidbody2D;

constexpr float kDefaultFriction = 0.4f;

/// How a collider starts; every field can be changed later through the component.
struct ColliderDef {
    bool isTrigger = false;  ///< a trigger area senses overlaps and never blocks
    Vec2 offset;             ///< centre in the object's local units
    float friction = kDefaultFriction;
    float bounciness = 0.0f;  ///< 0 stops dead, 1 bounces back at full speed
};

/// The outline a collider gives the physics world, in the object's local units; the world scales
/// it by the object's world scale.
struct ColliderOutline {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 size{1.0f, 1.0f};  ///< a box's width and height
    float radius = 0.5f;    ///< a circle's radius
};

/// While live, the collider is fixed to the nearest live Rigidbody2D on its object or an ancestor,
/// or else to a static body of its own. Its layer is the object's layer. Contacts and trigger
/// overlaps go to the components of the collider's object and, when the body belongs to an
/// ancestor, to that ancestor's components as well.
class Collider : public Component {
public:
    bool isTrigger() const { return def_.isTrigger; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return def_.offset; }
    void SetOffset(Vec2 offset);
    float friction() const { return def_.friction; }
    void SetFriction(float friction);
    float bounciness() const { return def_.bounciness; }
    void SetBounciness(float bounciness);

    const ColliderOutline& outline() const { return outline_; }
    /// The body this collider is fixed to; nullptr when it has a static body of its own or is not
    /// in the world.
    Rigidbody2D* attachedRigidbody() const { return attachedBody_; }
    /// The collider in the world; no handle while the component is not live.
    ColliderId colliderId() const { return id_; }

protected:
    Collider(ColliderOutline outline, ColliderDef def) : def_(def), outline_(outline) {}
    void SetOutline(const ColliderOutline& outline);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyRequested() override;

private:
    friend class Rigidbody2D;

    PhysicsSystem* physics() const;
    void EnterWorld();
    void LeaveWorld();
    /// Leaves and re-enters, to move to whichever body is now nearest.
    void Reattach();
    void Rebuild();
    Rigidbody2D* FindNearestBody() const;

    ColliderDef def_;
    ColliderOutline outline_;
    ColliderId id_;
    Rigidbody2D* attachedBody_ = nullptr;
};

}  // namespace qb
