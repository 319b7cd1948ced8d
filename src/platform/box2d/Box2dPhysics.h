// The physics world on Box2D 2.4: one Box2D metre per world unit, bodies and fixtures kept in
// flat tables indexed by the components' handles.
#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/PhysicsSystem.h"
#include "platform/box2d/ContactLog.h"
#include "platform/box2d/LayerFilter.h"

namespace qb {

struct Contact;

/// Trigger areas sense static and kinematic colliders too: a kinematic body whose colliders are
/// all triggers is simulated as a weightless dynamic body that never sleeps, since Box2D only
/// reports overlaps that involve an awake dynamic body. Such a body still moves only by its
/// velocity, as a kinematic one would.
///
/// Contacts go out after the step: OnContactBegin / OnTriggerBegin in the step a pair starts
/// touching, OnContactPersist / OnTriggerPersist in every later step while it still touches, to
/// both sides. A pair stops delivering as soon as either collider leaves the world, and a
/// destroyed object gets nothing more, whatever the handlers do meanwhile.
class Box2dPhysics final : public PhysicsSystem {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit Box2dPhysics(Vec2 gravity = kDefaultGravity);
    ~Box2dPhysics() override;
    Box2dPhysics(const Box2dPhysics&) = delete;
    Box2dPhysics& operator=(const Box2dPhysics&) = delete;

    void Step(float dt) override;
    GameObject* PickObjectAt(Vec2 worldPoint) override;

    Vec2 gravity() const override;
    void SetGravity(Vec2 gravity) override;
    void SetLayersCollide(int layerA, int layerB, bool collide) override;
    bool LayersCollide(int layerA, int layerB) const override;

    Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask, TriggerQuery triggers) override;
    std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask,
                                            TriggerQuery triggers) override;
    Collider* OverlapPoint(Vec2 point, LayerMask mask, TriggerQuery triggers) override;
    RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                       TriggerQuery triggers) override;

    BodyId CreateBody(Rigidbody2D& rigidbody) override;
    void DestroyBody(BodyId body) override;
    void ApplyBodySettings(BodyId body) override;
    Vec2 Velocity(BodyId body) const override;
    void SetVelocity(BodyId body, Vec2 velocity) override;
    float AngularVelocity(BodyId body) const override;
    void SetAngularVelocity(BodyId body, float degreesPerSecond) override;
    void AddForce(BodyId body, Vec2 force) override;
    void AddImpulse(BodyId body, Vec2 impulse) override;
    void MovePosition(BodyId body, Vec2 worldPosition) override;

    ColliderId CreateCollider(Collider& collider, BodyId body) override;
    void DestroyCollider(ColliderId collider) override;
    void RebuildCollider(ColliderId collider) override;
    void ApplyColliderMaterial(ColliderId collider) override;

    /// Bodies and colliders now in the world.
    std::size_t bodyCount() const { return static_cast<std::size_t>(world_.GetBodyCount()); }
    std::size_t colliderCount() const;

private:
    /// Whether an object has components other than bodies and colliders, the only ones that can
    /// care about contacts; re-checked only when its component count changes.
    struct ListenerCache {
        std::size_t componentCount = 0;
        bool listens = false;
    };

    /// Where a collider sits in its body's frame, and how its object is scaled.
    struct Placement {
        Vec2 position;
        float rotation = 0.0f;  ///< degrees
        Vec2 scale{1.0f, 1.0f};
        bool operator==(const Placement&) const = default;
    };

    struct BodyRecord {
        b2Body* body = nullptr;  ///< nullptr: a free slot
        std::uint32_t generation = 0;
        GameObject* object = nullptr;
        Rigidbody2D* rigidbody = nullptr;  ///< nullptr for the static body a collider made for itself
        Vec2 syncedPosition;               ///< the transform's pose when body and transform last agreed
        float syncedRotation = 0.0f;
        b2Vec2 velocityAtStepStart{0.0f, 0.0f};
        bool hasMoveTarget = false;
        Vec2 moveTarget;
        b2Vec2 velocityBeforeMove{0.0f, 0.0f};
        ListenerCache listeners;
    };

    struct ColliderRecord {
        b2Fixture* fixture = nullptr;  ///< nullptr: a free slot
        std::uint32_t generation = 0;
        Collider* collider = nullptr;
        GameObject* object = nullptr;
        std::uint32_t body = 0;     ///< index in bodies_
        bool ownsBody = false;      ///< the body is the collider's own static one
        bool onBodyObject = false;  ///< the collider sits on the body's own object
        Placement built;            ///< the placement the fixture's shape was made for
        int builtLayer = 0;
        ListenerCache listeners;
        bool sideListens = false;  ///< this object or the body's object listens; refreshed each step
    };

    /// One side of a contact pair as delivery sees it, copied out so handlers may grow the tables.
    struct ContactSide {
        GameObject* object = nullptr;
        GameObject* bodyObject = nullptr;  ///< also told, when the body belongs to an ancestor
        Collider* collider = nullptr;
        Vec2 velocity;
        bool listens = false;
    };

    BodyRecord* Find(BodyId id);
    const BodyRecord* Find(BodyId id) const;
    ColliderRecord* Find(ColliderId id);
    std::uint32_t AllocateBody();
    std::uint32_t AllocateCollider();
    BodyId HandleOf(std::uint32_t bodyIndex) const;
    b2Body* MakeBody(const GameObject& object, b2BodyType type);
    void FreeBody(std::uint32_t index);

    void ApplySettings(BodyRecord& record);
    void ApplyMass(BodyRecord& record);
    Placement PlacementOf(const ColliderRecord& record) const;
    void MakeFixture(std::uint32_t colliderIndex);
    void Reshape(ColliderRecord& record, const Placement& placement);

    void SyncBodiesFromTransforms(float dt);
    void SyncCollidersFromTransforms();
    void WriteBodiesToTransforms();
    void DeliverContacts();
    ContactSide SideOf(std::uint32_t colliderIndex) const;
    bool Listens(GameObject& object, ListenerCache& cache) const;
    void DeliverSide(std::size_t pairIndex, const ContactSide& self, const ContactSide& other, Vec2 normal,
                     Vec2 point, bool isTrigger, bool begin);
    void DeliverTo(GameObject& receiver, std::size_t pairIndex, const Contact& contact, bool begin);

    bool Passes(const b2Fixture& fixture, LayerMask mask, TriggerQuery triggers) const;
    Collider* ColliderOf(const b2Fixture& fixture) const;

    // Declared before the world, which refers to them until it is gone.
    ContactLog contacts_;
    LayerFilter layers_;
    b2World world_;
    std::vector<BodyRecord> bodies_;
    std::vector<std::uint32_t> freeBodies_;
    std::vector<ColliderRecord> colliders_;
    std::vector<std::uint32_t> freeColliders_;
};

}  // namespace qb
