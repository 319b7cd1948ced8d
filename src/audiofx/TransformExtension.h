// Transform helpers: turning an object so that its up axis points at a target, for aiming.
#pragma once

#include "platform/Vec2.h"

namespace qb {

class Transform;

class TransformExtension {
public:
    /// Turns `tr` about its own depth axis so that its up axis points at the target's position.
    static void LookAt2D(Transform& tr, const Transform& target);
    /// Turns `tr` about its own depth axis so that its up axis points at the world point.
    static void LookAt2D(Transform& tr, Vec2 pos);
};

}  // namespace qb
