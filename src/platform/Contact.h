// What a component learns about a physics contact, delivered after the step that found it.
#pragma once

#include "platform/Vec2.h"

namespace qb {

class GameObject;
class Collider;

struct Contact {
    GameObject* other = nullptr;        ///< the object touched; check other->tag() to filter
    Collider* collider = nullptr;       ///< this side's collider
    Collider* otherCollider = nullptr;  ///< the other side's collider
    Vec2 normal;                        ///< unit normal pointing from this object towards the other
    Vec2 point;                         ///< a world point of the contact (solid contacts)
    Vec2 relativeVelocity;              ///< other's velocity minus this one's, at the start of the step
    bool isTrigger = false;             ///< true when either side is a trigger area
};

}  // namespace qb
