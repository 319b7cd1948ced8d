// The scene's view of the physics world: stepped once per fixed step, and asked what a tap hits.
#pragma once

#include "platform/Vec2.h"

namespace qb {

class GameObject;

class PhysicsSystem {
public:
    virtual ~PhysicsSystem() = default;
    /// Brings bodies in line with moved transforms, advances the world by dt, writes body poses
    /// back to their transforms and then delivers the contacts found to the components.
    virtual void Step(float dt) = 0;
    /// The object whose collider (solid or trigger) contains the world point, topmost first;
    /// nullptr when none does. Used to deliver taps on objects.
    virtual GameObject* PickObjectAt(Vec2 worldPoint) = 0;
};

}  // namespace qb
