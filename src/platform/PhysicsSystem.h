// The scene's view of the 2D physics world: bodies and colliders driven by their components,
// the layer collision matrix, world queries, and the step the scene runs.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Vec2.h"

namespace qb {

class Collider;
class GameObject;
class Rigidbody2D;

/// One bit per layer (bit n is layer n, 0..31).
using LayerMask = std::uint32_t;
constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = ~LayerMask{0};
/// The mask of one layer; layers outside 0..31 have none.
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

/// World units per second squared, pointing down.
constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

/// Whether a query reports trigger areas (they do by default).
enum class TriggerQuery { Include, Ignore };

/// Ray lengths are finite in the world; this one reaches past anything the game builds.
constexpr float kUnlimitedRayDistance = 1.0e5f;

/// The first collider a ray meets.
struct RaycastHit {
    Collider* collider = nullptr;  ///< nullptr when the ray hit nothing
    GameObject* object = nullptr;  ///< the hit collider's own object
    Vec2 point;
    Vec2 normal;         ///< surface normal at the hit, facing the ray's origin
    float fraction = 0;  ///< of the ray's distance, 0..1
    float distance = 0;  ///< from the origin to the hit point
    explicit operator bool() const { return collider != nullptr; }
};

/// A body or collider in the world as its component knows it; stale once the world dropped it.
struct PhysicsHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 is no handle
    explicit operator bool() const { return generation != 0; }
    bool operator==(const PhysicsHandle&) const = default;
};
struct BodyId : PhysicsHandle {};
struct ColliderId : PhysicsHandle {};

/// Built once per scene and handed to it through Services::physics; it must outlive the scene,
/// whose components remove their bodies as they go.
class PhysicsSystem {
public:
    virtual ~PhysicsSystem() = default;

    /// Brings bodies in line with moved transforms, advances the world by dt, writes body poses
    /// back to their transforms and then delivers the contacts found to the components.
    virtual void Step(float dt) = 0;
    /// The object whose collider (solid or trigger) contains the world point, topmost first
    /// (highest layer, then latest created); the body's object when the collider hangs on an
    /// ancestor's body. nullptr when none does. Used to deliver taps on objects.
    virtual GameObject* PickObjectAt(Vec2 worldPoint) = 0;

    // World settings.
    virtual Vec2 gravity() const = 0;
    virtual void SetGravity(Vec2 gravity) = 0;
    /// The layer collision matrix: every pair of layers collides until told otherwise. Applies to
    /// solid contacts and trigger overlaps alike; queries use their own masks.
    virtual void SetLayersCollide(int layerA, int layerB, bool collide) = 0;
    virtual bool LayersCollide(int layerA, int layerB) const = 0;

    // Queries over the colliders now in the world, on the layers in `mask`.
    /// Some collider overlapping the circle, or nullptr.
    virtual Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers,
                                    TriggerQuery triggers = TriggerQuery::Include) = 0;
    /// Every collider overlapping the circle.
    virtual std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = kAllLayers,
                                                    TriggerQuery triggers = TriggerQuery::Include) = 0;
    /// Some collider containing the point, or nullptr.
    virtual Collider* OverlapPoint(Vec2 point, LayerMask mask = kAllLayers,
                                   TriggerQuery triggers = TriggerQuery::Include) = 0;
    /// The first collider along the ray. A collider that contains the origin is not hit.
    virtual RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kUnlimitedRayDistance,
                               LayerMask mask = kAllLayers,
                               TriggerQuery triggers = TriggerQuery::Include) = 0;

    // Bodies, driven by Rigidbody2D: created at the object's transform with the component's settings.
    virtual BodyId CreateBody(Rigidbody2D& rigidbody) = 0;
    /// Removes the body and every collider fixed to it; their handles go stale.
    virtual void DestroyBody(BodyId body) = 0;
    /// Re-reads the component's type, gravity scale, mass, rotation lock and damping.
    virtual void ApplyBodySettings(BodyId body) = 0;
    virtual Vec2 Velocity(BodyId body) const = 0;
    virtual void SetVelocity(BodyId body, Vec2 velocity) = 0;
    /// Degrees per second, counter-clockwise.
    virtual float AngularVelocity(BodyId body) const = 0;
    virtual void SetAngularVelocity(BodyId body, float degreesPerSecond) = 0;
    /// A force acting during the next step only; dynamic bodies only.
    virtual void AddForce(BodyId body, Vec2 force) = 0;
    /// An instant change of momentum; dynamic bodies only.
    virtual void AddImpulse(BodyId body, Vec2 impulse) = 0;
    /// Moves the body to the world point over the next step, pushing what it meets on the way.
    virtual void MovePosition(BodyId body, Vec2 worldPosition) = 0;

    // Colliders, driven by Collider.
    /// Fixes the collider to `body`, or to a static body of its own when `body` is no live handle.
    virtual ColliderId CreateCollider(Collider& collider, BodyId body) = 0;
    virtual void DestroyCollider(ColliderId collider) = 0;
    /// Re-reads the collider's outline, offset and trigger flag.
    virtual void RebuildCollider(ColliderId collider) = 0;
    /// Re-reads the collider's friction and bounciness.
    virtual void ApplyColliderMaterial(ColliderId collider) = 0;
};

}  // namespace qb
