/*
 * Turns local pose values into world ones by recursing up the parent chain on each call; nothing
 * is cached, so moving a parent shows in its descendants at once. The world setters run the same
 * maths backwards and store a local value. AttachTo keeps both ends of the parent link in step.
 */
#include "platform/Transform.h"

#include <algorithm>

namespace qb {

Vec2 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

namespace {

// Under a parent mirrored on one axis, a child's turn shows the other way round.
bool Mirrors(const Transform& t) {
    const Vec2 scale = t.lossyScale();
    return scale.x * scale.y < 0.0f;
}

}  // namespace

// With a parent at 30 degrees and scale (-1, 1), a local turn of 20 gives 30 - 20 = 10.
float Transform::rotation() const {
    if (!parent_) return localRotation_;
    return parent_->rotation() + (Mirrors(*parent_) ? -localRotation_ : localRotation_);
}

Vec2 Transform::lossyScale() const {
    return parent_ ? Vec2::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vec2 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(float worldDegrees) {
    if (!parent_) {
        localRotation_ = worldDegrees;
        return;
    }
    const float relative = worldDegrees - parent_->rotation();
    localRotation_ = Mirrors(*parent_) ? -relative : relative;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    return position() + Vec2::Rotate(Vec2::Scale(local, lossyScale()), rotation());
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 unrotated = Vec2::Rotate(world - position(), -rotation());
    Vec2 scale = lossyScale();
    // A zero scale flattens that axis, so no local value can be recovered; 0 stands in and avoids
    // the division.
    return {scale.x != 0 ? unrotated.x / scale.x : 0.0f, scale.y != 0 ? unrotated.y / scale.y : 0.0f};
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::AttachTo(Transform* parent) {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // The local values stay as they are, so a new parent can change the world pose.
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

}  // namespace qb
