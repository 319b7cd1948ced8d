// Position, rotation and scale of a scene object, local to its parent, with world accessors.
#pragma once

#include <vector>

#include "platform/Vec2.h"

namespace qb {

class GameObject;

// A node in the scene tree that stores only its local pose; world values are worked out on demand
// through the parents.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    // Parent and children refer to this object by address, so a copy would have no place in those
    // links.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }

    Vec2 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }  ///< degrees, counter-clockwise
    Vec2 localScale() const { return localScale_; }
    void SetLocalPosition(Vec2 p) { localPosition_ = p; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    void SetLocalScale(Vec2 s) { localScale_ = s; }

    Vec2 position() const;
    float rotation() const;
    /// World scale, ignoring the skew that rotated non-uniform parents would add.
    Vec2 lossyScale() const;
    void SetPosition(Vec2 world);
    void SetRotation(float worldDegrees);
    void Translate(Vec2 worldOffset) { SetPosition(position() + worldOffset); }
    // Adds to the local angle, so under a parent mirrored on one axis the object turns the other
    // way in the world.
    void Rotate(float degrees) { localRotation_ += degrees; }

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    // Built from rotation alone, so the object's own negative scale does not flip up or right.
    Vec2 up() const { return Vec2::Rotate({0, 1}, rotation()); }
    Vec2 right() const { return Vec2::Rotate({1, 0}, rotation()); }

    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class Scene;
    // Changes both ends of the link: the old parent's list, parent_ and the new parent's list.
    void AttachTo(Transform* parent);

    GameObject& owner_;
    Transform* parent_ = nullptr;
    // In order of attachment; the pointers are not owned.
    std::vector<Transform*> children_;
    Vec2 localPosition_;
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
};

}  // namespace qb
