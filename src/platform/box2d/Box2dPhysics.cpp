/*
 * Simulates the scene's bodies and colliders in a Box2D world and keeps the transforms of their
 * objects in step with it. Bodies and colliders live in two index tables, and each fixture carries
 * its collider's index, so a query can lead back from Box2D to the game's objects. A step copies
 * moved transforms into the world, simulates, writes the results back and only then tells
 * components about contacts, so handlers see current transforms. Handles pair an index with a
 * generation, so one kept after its slot was freed finds nothing.
 */
#include "platform/box2d/Box2dPhysics.h"

#include <algorithm>
#include <cmath>

#include "platform/Collider.h"
#include "platform/Contact.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"

namespace qb {
namespace {

// Colliders keep a sliver of size so Box2D always gets a valid shape.
constexpr float kMinExtent = 0.001f;
// Box2D replaces a mass of zero or less with 1, so a Rigidbody2D with such a mass is given this
// small one instead.
constexpr float kMinMass = 0.0001f;
// Solid fixtures share one density: it shapes the centre of mass and inertia, while the body's
// mass comes from its Rigidbody2D. Triggers weigh nothing.
constexpr float kSolidDensity = 1.0f;
// Half the side of the box a point query searches.
constexpr float kPointQueryMargin = 0.001f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Returns the value MakeFixture stored. It needs no generation, because the slot is not handed out
// again while its fixture is in the world.
std::uint32_t ColliderIndexOf(const b2Fixture& fixture) {
    // Box2D 2.4 hands out user data only from a mutable fixture.
    return static_cast<std::uint32_t>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

b2AABB BoxAround(Vec2 center, float halfSize) {
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2{halfSize, halfSize});
    box.upperBound = ToB2(center + Vec2{halfSize, halfSize});
    return box;
}

/// Hands each fixture whose box overlaps the query to `visit`, until it returns false.
template <class Visit>
class FixtureQuery final : public b2QueryCallback {
public:
    explicit FixtureQuery(Visit& visit) : visit_(visit) {}
    bool ReportFixture(b2Fixture* fixture) override { return visit_(*fixture); }

private:
    // Only a reference, so the callable must outlive the query. QueryFixtures sees to that by
    // holding it as its own parameter.
    Visit& visit_;
};

// The test against the box is coarse: Box2D compares enlarged bounds, so a reported fixture may
// lie outside the box. Visitors therefore test the real shape themselves. Fixtures arrive in the
// order of Box2D's tree, not by distance.
template <class Visit>
void QueryFixtures(const b2World& world, const b2AABB& box, Visit visit) {
    FixtureQuery<Visit> query(visit);
    world.QueryAABB(&query, box);
}

/// Keeps the nearest fixture along a ray that `accept` lets through.
template <class Accept>
class ClosestRayHit final : public b2RayCastCallback {
public:
    explicit ClosestRayHit(Accept& accept) : accept_(accept) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!accept_(*fixture)) return -1.0f;  // ignore it and go on
        // Overwriting the earlier hit is enough. Box2D reports hits in no fixed order, but each
        // accepted one shortens the ray, so the last one stored is the nearest.
        hit = fixture;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        return fraction;  // only nearer hits from now on
    }

    b2Fixture* hit = nullptr;
    b2Vec2 hitPoint{0.0f, 0.0f};
    b2Vec2 hitNormal{0.0f, 0.0f};
    float hitFraction = 0.0f;

private:
    Accept& accept_;
};

/// The Box2D type that gives a body its behaviour; see the class comment for kinematic triggers.
b2BodyType SimulatedType(BodyType type, bool onlyTriggers) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            // Box2D makes contacts only where at least one of the two bodies is dynamic. A
            // kinematic body made of triggers alone is simulated as dynamic so that it can sense
            // static and kinematic ones; ApplySettings then takes away its gravity and damping.
            return onlyTriggers ? b2_dynamicBody : b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}

// Most bodies sit at the root, where the world pose is the local one: the per-step loops skip the
// calls that walk the hierarchy for them.
Vec2 WorldPosition(const Transform& t) {
    return t.parent() ? t.position() : t.localPosition();
}
float WorldRotation(const Transform& t) {
    return t.parent() ? t.rotation() : t.localRotation();
}
Vec2 WorldScale(const Transform& t) {
    return t.parent() ? t.lossyScale() : t.localScale();
}

/// Wakes the body and whatever touches it: Box2D does not, when a body is placed by hand, and a
/// sleeping body left on a platform that moved away would float.
void WakeWithTouching(b2Body& body) {
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
    // Box2D's contact list also holds pairs whose bounds overlap without the shapes touching, so a
    // near neighbour may be woken as well.
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        if (edge->other->GetType() != b2_staticBody) edge->other->SetAwake(true);
    }
}

bool OnlyTriggers(const b2Body& body) {
    const b2Fixture* fixture = body.GetFixtureList();
    // Without fixtures there is nothing to sense with, so the answer is false. A new kinematic
    // body thus starts as kinematic, and is looked at again when a collider is added.
    if (!fixture) return false;
    for (; fixture; fixture = fixture->GetNext()) {
        if (!fixture->IsSensor()) return false;
    }
    return true;
}

/// Writes the collider's outline, placed and scaled, into the fixture's shape (its kind never changes).
void ShapeOutline(const Collider& collider, Vec2 position, float rotation, Vec2 scale, b2Shape& shape) {
    const ColliderOutline& outline = collider.outline();
    // The offset is scaled first, then turned, then moved. An offset of (1, 0) with scale (2, 1)
    // and a rotation of 90 degrees puts the centre 2 units above the position.
    const Vec2 center = position + Vec2::Rotate(Vec2::Scale(collider.offset(), scale), rotation);
    if (outline.kind == ColliderOutline::Kind::Circle) {
        auto& circle = static_cast<b2CircleShape&>(shape);
        circle.m_p = ToB2(center);
        // A Box2D circle cannot become an ellipse, so the larger axis decides: radius 0.5 under
        // scale (2, -3) becomes 1.5. The absolute values keep a mirrored object from getting a
        // negative radius.
        circle.m_radius =
            std::max(outline.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)), kMinExtent);
    } else {
        auto& box = static_cast<b2PolygonShape&>(shape);
        // SetAsBox takes half sizes. A width of 2 under a scale of -3 gives |-6| * 0.5 = 3.
        box.SetAsBox(std::max(std::fabs(outline.size.x * scale.x) * 0.5f, kMinExtent),
                     std::max(std::fabs(outline.size.y * scale.y) * 0.5f, kMinExtent), ToB2(center),
                     rotation * kDegToRad);
    }
}

}  // namespace

// Box2D keeps the addresses of the listener and the filter, so both are members that live beside
// the world, and this object must stay where it is in memory.
Box2dPhysics::Box2dPhysics(Vec2 gravity) : world_(ToB2(gravity)) {
    world_.SetContactListener(&contacts_);
    world_.SetContactFilter(&layers_);
}

Box2dPhysics::~Box2dPhysics() = default;

// ---- Handles and tables ----

Box2dPhysics::BodyRecord* Box2dPhysics::Find(BodyId id) {
    // Gives nullptr for an empty handle, an index outside the table, a freed slot or a slot that
    // has since been reused. The pointer leads into bodies_, so it must not be kept across
    // AllocateBody, which can move the records.
    if (!id || id.index >= bodies_.size()) return nullptr;
    BodyRecord& record = bodies_[id.index];
    return record.body && record.generation == id.generation ? &record : nullptr;
}

const Box2dPhysics::BodyRecord* Box2dPhysics::Find(BodyId id) const {
    return const_cast<Box2dPhysics*>(this)->Find(id);
}

Box2dPhysics::ColliderRecord* Box2dPhysics::Find(ColliderId id) {
    // A collider counts as alive while its record has a fixture. The same limit on keeping the
    // pointer applies, here across AllocateCollider.
    if (!id || id.index >= colliders_.size()) return nullptr;
    ColliderRecord& record = colliders_[id.index];
    return record.fixture && record.generation == id.generation ? &record : nullptr;
}

// Reuses the slot freed last, or adds one when none is free. The record is reset but its
// generation rises by one, so a slot last used at generation 3 comes back as 4 and handles from
// its former user no longer match.
std::uint32_t Box2dPhysics::AllocateBody() {
    std::uint32_t index;
    if (freeBodies_.empty()) {
        index = static_cast<std::uint32_t>(bodies_.size());
        bodies_.emplace_back();
    } else {
        index = freeBodies_.back();
        freeBodies_.pop_back();
    }
    // Read before the reset, which would wipe it.
    const std::uint32_t generation = bodies_[index].generation + 1;
    bodies_[index] = BodyRecord{};
    bodies_[index].generation = generation;
    return index;
}

// Works like AllocateBody. The new record still has no fixture, so Find rejects it until
// MakeFixture has run.
std::uint32_t Box2dPhysics::AllocateCollider() {
    std::uint32_t index;
    if (freeColliders_.empty()) {
        index = static_cast<std::uint32_t>(colliders_.size());
        colliders_.emplace_back();
    } else {
        index = freeColliders_.back();
        freeColliders_.pop_back();
    }
    const std::uint32_t generation = colliders_[index].generation + 1;
    colliders_[index] = ColliderRecord{};
    colliders_[index].generation = generation;
    return index;
}

BodyId Box2dPhysics::HandleOf(std::uint32_t bodyIndex) const {
    BodyId id;
    id.index = bodyIndex;
    id.generation = bodies_[bodyIndex].generation;
    return id;
}

// Takes the object's world position and rotation. A Box2D body has no scale, so scale goes into
// the shapes of its fixtures instead.
b2Body* Box2dPhysics::MakeBody(const GameObject& object, b2BodyType type) {
    b2BodyDef def;
    def.type = type;
    def.position = ToB2(object.transform().position());
    def.angle = object.transform().rotation() * kDegToRad;
    return world_.CreateBody(&def);
}

// Destroying a Box2D body destroys its fixtures too, so callers must release the collider records
// that point to them first.
void Box2dPhysics::FreeBody(std::uint32_t index) {
    BodyRecord& record = bodies_[index];
    // Destroying the body ends its touching contacts through the contact log.
    world_.DestroyBody(record.body);
    // A null body marks the slot as free. The generation changes only on reuse; until then this is
    // what makes old handles fail.
    record.body = nullptr;
    record.object = nullptr;
    record.rigidbody = nullptr;
    freeBodies_.push_back(index);
}

std::size_t Box2dPhysics::colliderCount() const {
    // A slot is either live or on the free list: 10 slots with 3 of them free are 7 colliders.
    return colliders_.size() - freeColliders_.size();
}

// ---- Bodies ----

BodyId Box2dPhysics::CreateBody(Rigidbody2D& rigidbody) {
    const std::uint32_t index = AllocateBody();
    BodyRecord& record = bodies_[index];
    record.object = &rigidbody.gameObject();
    record.rigidbody = &rigidbody;
    // Passes false because the body has no fixtures yet. Each collider added later applies the
    // settings again and may change the type.
    record.body = MakeBody(*record.object, SimulatedType(rigidbody.bodyType(), false));
    // Recording the starting pose keeps the first step from taking it for a move made by the game.
    record.syncedPosition = record.object->transform().position();
    record.syncedRotation = record.object->transform().rotation();
    ApplySettings(record);
    return HandleOf(index);
}

void Box2dPhysics::DestroyBody(BodyId id) {
    BodyRecord* record = Find(id);
    if (!record) return;
    // Colliders on the body go with it. Their records are released while the fixture list can
    // still be walked, and a later DestroyCollider with one of their handles does nothing.
    for (b2Fixture* fixture = record->body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const auto colliderIndex = ColliderIndexOf(*fixture);
        colliders_[colliderIndex].fixture = nullptr;
        freeColliders_.push_back(colliderIndex);
    }
    FreeBody(id.index);
}

void Box2dPhysics::ApplyBodySettings(BodyId id) {
    if (BodyRecord* record = Find(id)) ApplySettings(*record);
}

void Box2dPhysics::ApplySettings(BodyRecord& record) {
    if (!record.rigidbody) return;  // a collider's own static body has nothing to set
    const Rigidbody2D& settings = *record.rigidbody;
    b2Body& body = *record.body;
    // Depends on the fixtures present now, so this method has to run again whenever one is added,
    // removed or changed between trigger and solid.
    const bool sensesLikeDynamic = settings.bodyType() == BodyType::Kinematic && OnlyTriggers(body);
    const bool dynamic = settings.bodyType() == BodyType::Dynamic;
    const b2BodyType type = SimulatedType(settings.bodyType(), sensesLikeDynamic);
    // Changing the type drops the body's contacts, so only when it really changes.
    if (body.GetType() != type) body.SetType(type);
    body.SetFixedRotation(settings.fixedRotation());
    // A kinematic body simulated as dynamic must not fall or slow down by itself, so these values
    // come from the settings only for a body that is dynamic by its own type.
    body.SetGravityScale(dynamic ? settings.gravityScale() : 0.0f);
    body.SetLinearDamping(dynamic ? settings.linearDamping() : 0.0f);
    body.SetAngularDamping(dynamic ? settings.angularDamping() : 0.0f);
    // Box2D skips a contact when neither body is awake and movable. Keeping a trigger body awake
    // lets it go on sensing what overlaps it while it stands still.
    body.SetSleepingAllowed(!sensesLikeDynamic);
    // Has to come last: SetType and SetFixedRotation can recompute the mass from the fixtures and
    // so undo the value set here. Only dynamic bodies have a mass in Box2D.
    if (type == b2_dynamicBody) ApplyMass(record);
}

void Box2dPhysics::ApplyMass(BodyRecord& record) {
    b2Body& body = *record.body;
    // Starts again from the fixtures, because GetMassData would otherwise return what an earlier
    // call set.
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    const float mass = std::max(record.rigidbody->mass(), kMinMass);
    // Inertia grows in proportion to mass when the shape stays the same. If the fixtures weigh 4
    // with an inertia of 2, a mass of 10 gives 2 * 10 / 4 = 5. With no mass from fixtures there is
    // no ratio, and the inertia is left as it is.
    if (data.mass > 0.0f) data.I *= mass / data.mass;
    data.mass = mass;
    body.SetMassData(&data);
}

Vec2 Box2dPhysics::Velocity(BodyId id) const {
    // A handle that finds no body reads as zero velocity, and the setters ignore it, so callers
    // need not check first.
    const BodyRecord* record = Find(id);
    return record ? FromB2(record->body->GetLinearVelocity()) : Vec2{};
}

void Box2dPhysics::SetVelocity(BodyId id, Vec2 velocity) {
    if (BodyRecord* record = Find(id)) record->body->SetLinearVelocity(ToB2(velocity));
}

float Box2dPhysics::AngularVelocity(BodyId id) const {
    const BodyRecord* record = Find(id);
    // Box2D counts in radians per second and the game in degrees, so this getter and its setter
    // convert.
    return record ? record->body->GetAngularVelocity() * kRadToDeg : 0.0f;
}

void Box2dPhysics::SetAngularVelocity(BodyId id, float degreesPerSecond) {
    if (BodyRecord* record = Find(id)) record->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Box2dPhysics::AddForce(BodyId id, Vec2 force) {
    BodyRecord* record = Find(id);
    // Asks the Rigidbody2D for the type, not the Box2D body: a kinematic trigger body is dynamic
    // in Box2D but must not be pushed. The rigidbody is set for each handle that CreateBody gives
    // out. Passing true wakes a sleeping body.
    if (record && record->rigidbody->bodyType() == BodyType::Dynamic)
        record->body->ApplyForceToCenter(ToB2(force), true);
}

void Box2dPhysics::AddImpulse(BodyId id, Vec2 impulse) {
    BodyRecord* record = Find(id);
    if (record && record->rigidbody->bodyType() == BodyType::Dynamic) {
        record->body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
    }
}

// Only notes the target. The next step reaches for it with a velocity, so the body travels there
// and meets what lies in its way, where setting the transform would make it jump. A second call
// before that step replaces the first target.
void Box2dPhysics::MovePosition(BodyId id, Vec2 worldPosition) {
    BodyRecord* record = Find(id);
    if (!record || record->rigidbody->bodyType() == BodyType::Static) return;
    record->hasMoveTarget = true;
    record->moveTarget = worldPosition;
}

// ---- Colliders ----

ColliderId Box2dPhysics::CreateCollider(Collider& collider, BodyId bodyId) {
    std::uint32_t bodyIndex = bodyId.index;
    // A handle that finds no live body gives the collider a static body of its own. That record
    // has no rigidbody, and it goes away together with the collider.
    const bool ownsBody = !Find(bodyId);
    if (ownsBody) {
        bodyIndex = AllocateBody();
        // The reference is taken after AllocateBody, which may have moved the table.
        BodyRecord& own = bodies_[bodyIndex];
        own.object = &collider.gameObject();
        own.body = MakeBody(*own.object, b2_staticBody);
        own.syncedPosition = own.object->transform().position();
        own.syncedRotation = own.object->transform().rotation();
    }
    const std::uint32_t index = AllocateCollider();
    ColliderRecord& record = colliders_[index];
    record.collider = &collider;
    record.object = &collider.gameObject();
    record.body = bodyIndex;
    record.ownsBody = ownsBody;
    // Tells a collider on the body's own object from one on a child. A child's needs a placement
    // relative to the body, and its contacts are also reported to the body's object.
    record.onBodyObject = bodies_[bodyIndex].object == record.object;
    MakeFixture(index);
    // Applied after the fixture exists, since that fixture can change the mass and even the type.
    // A kinematic body with one trigger is simulated as dynamic; adding a solid collider makes it
    // kinematic again.
    ApplySettings(bodies_[bodyIndex]);
    ColliderId id;
    id.index = index;
    id.generation = record.generation;
    return id;
}

void Box2dPhysics::DestroyCollider(ColliderId id) {
    ColliderRecord* record = Find(id);
    if (!record) return;
    const std::uint32_t bodyIndex = record->body;
    b2Fixture* fixture = record->fixture;
    const bool ownsBody = record->ownsBody;
    record->fixture = nullptr;
    freeColliders_.push_back(id.index);
    // A collider's own body has no other use and goes with it. A shared body stays and needs its
    // settings again, because the mass has changed and the fixtures left may now all be triggers.
    if (ownsBody) {
        FreeBody(bodyIndex);
    } else {
        bodies_[bodyIndex].body->DestroyFixture(fixture);
        ApplySettings(bodies_[bodyIndex]);
    }
}

void Box2dPhysics::RebuildCollider(ColliderId id) {
    ColliderRecord* record = Find(id);
    if (!record) return;
    if (record->fixture->IsSensor() == record->collider->isTrigger()) {
        // Done even when the placement is the same, because the size or offset may have changed.
        // The step compares placements only and would not notice that.
        Reshape(*record, PlacementOf(*record));
        return;
    }
    // Becoming a trigger or a solid is a new presence: its contacts end and begin again.
    bodies_[record->body].body->DestroyFixture(record->fixture);
    // The new fixture goes into the same record, so the ColliderId held outside stays valid.
    MakeFixture(id.index);
    ApplySettings(bodies_[record->body]);
}

void Box2dPhysics::ApplyColliderMaterial(ColliderId id) {
    ColliderRecord* record = Find(id);
    if (!record) return;
    b2Fixture* fixture = record->fixture;
    fixture->SetFriction(record->collider->friction());
    fixture->SetRestitution(record->collider->bounciness());
    // Box2D mixes the friction and restitution of two fixtures when their contact is created and
    // keeps the result. Contacts that already exist must be reset to feel the new values.
    for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (contact->GetFixtureA() == fixture || contact->GetFixtureB() == fixture) {
            contact->ResetFriction();
            contact->ResetRestitution();
        }
    }
}

// Finds where the collider sits relative to its body. The scale is the object's full world scale,
// as the body itself has none.
Box2dPhysics::Placement Box2dPhysics::PlacementOf(const ColliderRecord& record) const {
    const Transform& transform = record.object->transform();
    Placement placement;
    placement.scale = WorldScale(transform);
    if (record.onBodyObject) return placement;
    // Composed from the local steps up to the body's object, leaving out the body's own pose: a
    // moving or turning body then gives the same placement, bit for bit, every step.
    const Transform& bodyTransform = bodies_[record.body].object->transform();
    Vec2 position = transform.localPosition();
    float rotation = transform.localRotation();
    // Each step applies one parent's scale, rotation and position. A local position of (1, 0)
    // under a parent at (0, 2), turned 90 degrees and scaled by 2, becomes (2, 0), then (0, 2),
    // then (0, 4).
    for (const Transform* step = transform.parent(); step && step != &bodyTransform; step = step->parent()) {
        position = step->localPosition() +
                   Vec2::Rotate(Vec2::Scale(position, step->localScale()), step->localRotation());
        rotation += step->localRotation();
    }
    // The loop stops below the body's object, so that object's scale is still to be applied: with
    // a scale of (2, 2), the (0, 4) above becomes (0, 8). Its position and rotation are left to
    // the Box2D body.
    placement.position = Vec2::Scale(position, bodyTransform.lossyScale());
    placement.rotation = rotation;
    return placement;
}

// Expects the record's collider, object and body to be filled in. It leaves the body's settings to
// the caller, who must apply them afterwards because a new fixture can change the mass.
void Box2dPhysics::MakeFixture(std::uint32_t colliderIndex) {
    ColliderRecord& record = colliders_[colliderIndex];
    const Collider& collider = *record.collider;
    const Placement placement = PlacementOf(record);
    // Both shapes are on the stack and only one is used. That is enough, as CreateFixture makes
    // its own copy.
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& shape = collider.outline().kind == ColliderOutline::Kind::Circle ? static_cast<b2Shape&>(circle)
                                                                              : static_cast<b2Shape&>(box);
    ShapeOutline(collider, placement.position, placement.rotation, placement.scale, shape);
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = collider.isTrigger();
    def.density = collider.isTrigger() ? 0.0f : kSolidDensity;
    def.friction = collider.friction();
    def.restitution = collider.bounciness();
    def.filter = LayerFilter::FilterFor(record.object->layer());
    def.userData.pointer = colliderIndex;
    record.fixture = bodies_[record.body].body->CreateFixture(&def);
    // The placement and layer used are remembered so that each step can tell whether the fixture
    // is still up to date.
    record.built = placement;
    record.builtLayer = record.object->layer();
}

void Box2dPhysics::Reshape(ColliderRecord& record, const Placement& placement) {
    ShapeOutline(*record.collider, placement.position, placement.rotation, placement.scale,
                 *record.fixture->GetShape());
    record.built = placement;
    // Changed in place, the fixture keeps its contacts; re-placing the body refreshes its bounds.
    b2Body& body = *record.fixture->GetBody();
    body.SetTransform(body.GetPosition(), body.GetAngle());
    WakeWithTouching(body);
    // A new outline or placement shifts the centre of mass and the inertia, which matter for a
    // dynamic body only.
    if (body.GetType() == b2_dynamicBody) ApplySettings(bodies_[record.body]);
}

// ---- The step ----

void Box2dPhysics::Step(float dt) {
    // Runs before the new step can log contacts, and never during delivery, where pairs are
    // addressed by index.
    contacts_.DropEnded();
    // Bodies come before colliders: reshaping a collider places its body again at the pose Box2D
    // holds, which should already be the current one.
    SyncBodiesFromTransforms(dt);
    SyncCollidersFromTransforms();
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    WriteBodiesToTransforms();
    DeliverContacts();
}

void Box2dPhysics::SyncBodiesFromTransforms(float dt) {
    for (BodyRecord& record : bodies_) {
        if (!record.body) continue;
        const Transform& transform = record.object->transform();
        const Vec2 position = WorldPosition(transform);
        const float rotation = WorldRotation(transform);
        // The synced pose is what physics last wrote or read, so any difference means that the
        // game moved the object. The body then jumps to the new pose and keeps its velocity.
        if (position != record.syncedPosition || rotation != record.syncedRotation) {
            record.body->SetTransform(ToB2(position), rotation * kDegToRad);
            WakeWithTouching(*record.body);
            record.syncedPosition = position;
            record.syncedRotation = rotation;
        }
        // Kept for contact reports. By the time they are delivered the solver has changed the
        // velocities, and a ball that has just landed may already read as still. It is taken
        // before a move replaces the velocity, so a move's speed is not reported.
        record.velocityAtStepStart = record.body->GetLinearVelocity();
        if (record.hasMoveTarget) {
            record.velocityBeforeMove = record.velocityAtStepStart;
            // Picks the velocity that covers the distance in one step: 0.1 units with a dt of 0.02
            // gives 5 units per second. dt must be greater than zero.
            record.body->SetLinearVelocity(ToB2((record.moveTarget - position) / dt));
        }
    }
}

void Box2dPhysics::SyncCollidersFromTransforms() {
    for (ColliderRecord& record : colliders_) {
        if (!record.fixture) continue;
        const int layer = record.object->layer();
        if (layer != record.builtLayer) {
            record.fixture->SetFilterData(LayerFilter::FilterFor(layer));
            record.builtLayer = layer;
        }
        const Placement placement = PlacementOf(record);
        // Equal placements are skipped, because reshaping wakes the body and its neighbours and
        // would keep them from ever sleeping.
        if (placement != record.built) Reshape(record, placement);
        // Checked once per collider here rather than once per contact in delivery.
        record.sideListens = Listens(*record.object, record.listeners);
        // Contacts of a child's collider go to the body's object too, so the side counts as
        // listening when either object does.
        if (!record.onBodyObject) {
            BodyRecord& body = bodies_[record.body];
            record.sideListens = Listens(*body.object, body.listeners) || record.sideListens;
        }
    }
}

void Box2dPhysics::WriteBodiesToTransforms() {
    for (BodyRecord& record : bodies_) {
        if (!record.body || record.body->GetType() == b2_staticBody) continue;
        if (record.hasMoveTarget) {
            // The velocity used for the move lasts one step only. The body gets back the one it
            // had before, whatever it hit on the way. This comes before the check for sleeping, so
            // the move always ends here.
            record.body->SetLinearVelocity(record.velocityBeforeMove);
            record.hasMoveTarget = false;
        }
        if (!record.body->IsAwake()) continue;
        Transform& transform = record.object->transform();
        transform.SetPosition(FromB2(record.body->GetPosition()));
        transform.SetRotation(record.body->GetAngle() * kRadToDeg);
        // Read back what the transform holds, so rounding through a parent is not taken for a move.
        record.syncedPosition = WorldPosition(transform);
        record.syncedRotation = WorldRotation(transform);
    }
}

// An object listens when it has a component other than colliders and Rigidbody2D. The answer is
// cached and worked out again when the number of components changes, which spares most steps the
// casts.
bool Box2dPhysics::Listens(GameObject& object, ListenerCache& cache) const {
    const auto& components = object.components();
    if (components.size() != cache.componentCount) {
        cache.componentCount = components.size();
        cache.listens = std::any_of(components.begin(), components.end(), [](const auto& c) {
            return !dynamic_cast<Collider*>(c.get()) && !dynamic_cast<Rigidbody2D*>(c.get());
        });
    }
    return cache.listens;
}

Box2dPhysics::ContactSide Box2dPhysics::SideOf(std::uint32_t colliderIndex) const {
    const ColliderRecord& record = colliders_[colliderIndex];
    const BodyRecord& body = bodies_[record.body];
    ContactSide side;
    side.object = record.object;
    // Null when the collider sits on the body's object, so that one object is not told twice about
    // the same contact.
    side.bodyObject = record.onBodyObject ? nullptr : body.object;
    side.collider = record.collider;
    side.velocity = FromB2(body.velocityAtStepStart);
    side.listens = record.sideListens;
    return side;
}

void Box2dPhysics::DeliverContacts() {
    // Handlers may destroy, deactivate or create things: nothing is held across a call but indices.
    const std::size_t count = contacts_.size();
    for (std::size_t i = 0; i < count; ++i) {
        ContactPair& pair = contacts_[i];
        // The contact is null once it has ended, which an earlier handler in this loop may have
        // caused.
        if (!pair.contact) continue;
        const bool begin = pair.isNew;
        // Cleared even when nobody listens, so an object that starts listening later gets persist
        // events for this pair, not a begin.
        pair.isNew = false;
        if (!colliders_[pair.colliderA].sideListens && !colliders_[pair.colliderB].sideListens) continue;
        const bool isTrigger = pair.isTrigger;
        const ContactSide a = SideOf(pair.colliderA);
        const ContactSide b = SideOf(pair.colliderB);

        Vec2 normal;  // from A towards B
        Vec2 point;
        if (isTrigger) {
            // Box2D computes no contact points for sensors, so the centres of the two bounds stand
            // in. Centres (0, 0) and (4, 0) give the normal (1, 0) and the point (2, 0); equal
            // centres give a zero normal.
            const Vec2 centerA = FromB2(pair.contact->GetFixtureA()->GetAABB(0).GetCenter());
            const Vec2 centerB = FromB2(pair.contact->GetFixtureB()->GetAABB(0).GetCenter());
            normal = (centerB - centerA).Normalized();
            point = (centerA + centerB) * 0.5f;
        } else {
            b2WorldManifold manifold;
            pair.contact->GetWorldManifold(&manifold);
            normal = FromB2(manifold.normal);
            // Only the first point is reported, even where two boxes rest on each other along an
            // edge with two points.
            point = FromB2(manifold.points[0]);
        }

        DeliverSide(i, a, b, normal, point, isTrigger, begin);
        // The normal is turned round for the second side, so for each receiver it points from
        // itself towards the other.
        DeliverSide(i, b, a, -normal, point, isTrigger, begin);
    }
}

void Box2dPhysics::DeliverSide(std::size_t pairIndex, const ContactSide& self, const ContactSide& other,
                               Vec2 normal, Vec2 point, bool isTrigger, bool begin) {
    if (!self.listens) return;
    Contact contact;
    contact.other = other.object;
    contact.collider = self.collider;
    contact.otherCollider = other.collider;
    contact.normal = normal;
    contact.point = point;
    // The other's motion as seen from this side: falling at (0, -5) onto something still gives (0,
    // 5).
    contact.relativeVelocity = other.velocity - self.velocity;
    contact.isTrigger = isTrigger;
    DeliverTo(*self.object, pairIndex, contact, begin);
    // The collider's own object hears first, then the object of the body that carries it.
    if (self.bodyObject) DeliverTo(*self.bodyObject, pairIndex, contact, begin);
}

void Box2dPhysics::DeliverTo(GameObject& receiver, std::size_t pairIndex, const Contact& contact,
                             bool begin) {
    // Components added by a handler have not started; they hear from the next step on.
    const std::size_t count = receiver.components().size();
    for (std::size_t i = 0; i < count; ++i) {
        // Asked again before each component, because the handler just called may have ended the
        // contact or destroyed the receiver.
        if (!contacts_[pairIndex].contact || receiver.IsDestroyed()) return;
        Component& component = *receiver.components()[i];
        if (!component.isActiveAndEnabled()) continue;
        if (contact.isTrigger) {
            begin ? ComponentEvents::TriggerBegin(component, contact)
                  : ComponentEvents::TriggerPersist(component, contact);
        } else {
            begin ? ComponentEvents::ContactBegin(component, contact)
                  : ComponentEvents::ContactPersist(component, contact);
        }
    }
}

// ---- World settings ----

Vec2 Box2dPhysics::gravity() const {
    return FromB2(world_.GetGravity());
}

void Box2dPhysics::SetGravity(Vec2 gravity) {
    world_.SetGravity(ToB2(gravity));
}

void Box2dPhysics::SetLayersCollide(int layerA, int layerB, bool collide) {
    // Without a change there is nothing to filter again, which saves going through all the
    // colliders.
    if (layers_.Collide(layerA, layerB) == collide) return;
    layers_.SetCollide(layerA, layerB, collide);
    // Existing contacts are filtered again, and newly allowed pairs found, in the next step.
    for (ColliderRecord& record : colliders_) {
        if (record.fixture) record.fixture->Refilter();
    }
}

bool Box2dPhysics::LayersCollide(int layerA, int layerB) const {
    return layers_.Collide(layerA, layerB);
}

// ---- Queries ----

Collider* Box2dPhysics::ColliderOf(const b2Fixture& fixture) const {
    return colliders_[ColliderIndexOf(fixture)].collider;
}

bool Box2dPhysics::Passes(const b2Fixture& fixture, LayerMask mask, TriggerQuery triggers) const {
    if (triggers == TriggerQuery::Ignore && fixture.IsSensor()) return false;
    // Reads the object's present layer, so a layer changed since the last step already counts in
    // queries, though not yet in collisions.
    return (mask & LayerBit(ColliderOf(fixture)->gameObject().layer())) != 0;
}

// Returns the first match found, which need not be the nearest. Like the other queries, it sees
// the poses Box2D holds, so an object moved by its transform is still found at its old place until
// the next step.
Collider* Box2dPhysics::OverlapCircle(Vec2 center, float radius, LayerMask mask, TriggerQuery triggers) {
    b2CircleShape probe;
    probe.m_p = ToB2(center);
    probe.m_radius = std::max(radius, 0.0f);
    b2Transform identity;
    // The probe's centre is already in world coordinates, so its transform does nothing.
    identity.SetIdentity();
    Collider* found = nullptr;
    QueryFixtures(world_, BoxAround(center, probe.m_radius), [&](b2Fixture& fixture) {
        if (!Passes(fixture, mask, triggers)) return true;
        if (!b2TestOverlap(&probe, 0, fixture.GetShape(), 0, identity, fixture.GetBody()->GetTransform()))
            return true;
        found = ColliderOf(fixture);
        // Returning false ends the search; returning true goes on to the next fixture.
        return false;
    });
    return found;
}

std::vector<Collider*> Box2dPhysics::OverlapCircleAll(Vec2 center, float radius, LayerMask mask,
                                                      TriggerQuery triggers) {
    b2CircleShape probe;
    probe.m_p = ToB2(center);
    probe.m_radius = std::max(radius, 0.0f);
    b2Transform identity;
    identity.SetIdentity();
    // Holds one entry for each collider, so an object with two colliders in the circle is
    // represented twice.
    std::vector<Collider*> found;
    QueryFixtures(world_, BoxAround(center, probe.m_radius), [&](b2Fixture& fixture) {
        if (Passes(fixture, mask, triggers) &&
            b2TestOverlap(&probe, 0, fixture.GetShape(), 0, identity, fixture.GetBody()->GetTransform())) {
            found.push_back(ColliderOf(fixture));
        }
        return true;
    });
    return found;
}

Collider* Box2dPhysics::OverlapPoint(Vec2 point, LayerMask mask, TriggerQuery triggers) {
    Collider* found = nullptr;
    QueryFixtures(world_, BoxAround(point, kPointQueryMargin), [&](b2Fixture& fixture) {
        // The small box only picks candidates; TestPoint decides on the exact shape.
        if (!Passes(fixture, mask, triggers) || !fixture.TestPoint(ToB2(point))) return true;
        found = ColliderOf(fixture);
        return false;
    });
    return found;
}

RaycastHit Box2dPhysics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                 TriggerQuery triggers) {
    const Vec2 unit = direction.Normalized();
    // A direction of almost no length or a distance that is not positive gives an empty hit.
    // Written with a negation, the test also catches a distance that is not a number.
    if (unit == Vec2{} || !(distance > 0.0f)) return {};
    auto accept = [&](const b2Fixture& fixture) { return Passes(fixture, mask, triggers); };
    ClosestRayHit<decltype(accept)> ray(accept);
    // The direction's length has no effect, only the distance does. Box2D reports no hit for a
    // shape that the ray starts inside.
    world_.RayCast(&ray, ToB2(origin), ToB2(origin + unit * distance));
    if (!ray.hit) return {};
    RaycastHit hit;
    hit.collider = ColliderOf(*ray.hit);
    hit.object = &hit.collider->gameObject();
    hit.point = FromB2(ray.hitPoint);
    hit.normal = FromB2(ray.hitNormal);
    hit.fraction = ray.hitFraction;
    // The fraction is the part of the ray covered before the hit: 0.25 of a distance of 8 is 2
    // units.
    hit.distance = ray.hitFraction * distance;
    return hit;
}

GameObject* Box2dPhysics::PickObjectAt(Vec2 worldPoint) {
    GameObject* best = nullptr;
    QueryFixtures(world_, BoxAround(worldPoint, kPointQueryMargin), [&](b2Fixture& fixture) {
        if (!fixture.TestPoint(ToB2(worldPoint))) return true;
        const ColliderRecord& record = colliders_[ColliderIndexOf(fixture)];
        // The body's object is picked, so a point on a child's collider selects the object that
        // carries the body. There is no mask here, and triggers count too.
        GameObject* candidate = bodies_[record.body].object;
        // The higher layer wins, and within a layer the higher id: layer 2 with id 5 beats layer 1
        // with id 9. The result therefore does not depend on the order in which Box2D reports
        // fixtures.
        if (!best || std::pair{candidate->layer(), candidate->id().value} >
                         std::pair{best->layer(), best->id().value}) {
            best = candidate;
        }
        return true;
    });
    return best;
}

}  // namespace qb
