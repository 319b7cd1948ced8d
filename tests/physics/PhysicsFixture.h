// A scene on the Box2D world, with builders for the bodies the physics tests drop into it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/box2d/Box2dPhysics.h"

namespace qb::test {

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { services.physics = &physics; }

    /// Ticks whole frames at the game's rate (each holds one or two physics steps).
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Tick(GameTime::kFrameSeconds);
            scene.FinishFrame();
        }
    }
    /// Ticks frames until at least `steps` more physics steps ran.
    void Steps(long steps) {
        const long until = services.time.fixedStepCount + steps;
        while (services.time.fixedStepCount < until) Frames(1);
    }
    long stepCount() const { return services.time.fixedStepCount; }

    /// A box collider without a body of its own: it gets a static one.
    GameObject& StaticBox(Vec2 position, Vec2 size, std::string name = "Wall", ColliderDef def = {}) {
        GameObject& object = scene.CreateObject(std::move(name));
        object.transform().SetPosition(position);
        object.AddComponent<BoxCollider2D>(size, def);
        return object;
    }
    /// An object with a body, and a box collider of the given size.
    GameObject& BodyBox(Vec2 position, Vec2 size, RigidbodyDef body = {}, ColliderDef def = {},
                        std::string name = "Body") {
        GameObject& object = scene.CreateObject(std::move(name));
        object.transform().SetPosition(position);
        object.AddComponent<Rigidbody2D>(body);
        object.AddComponent<BoxCollider2D>(size, def);
        return object;
    }
    PhysicsSystem& world() { return physics; }

    Services services;
    Box2dPhysics physics;  // outlives the scene, whose teardown removes the bodies
    Scene scene{services};
};

/// Counts the contact calls its object receives and keeps the last begin.
class ContactRecorder : public Component {
public:
    ContactRecorder() = default;
    /// Also counts stray calls into `strayTally`, which outlives the recorder.
    explicit ContactRecorder(int& strayTally) : strayTally_(&strayTally) {}

    int contactBegins = 0, contactPersists = 0, triggerBegins = 0, triggerPersists = 0;
    Contact lastBegin;
    /// Runs after counting a begin (solid or trigger), for handlers that change the scene.
    std::function<void(ContactRecorder&, const Contact&)> onBegin;
    /// Calls that came while this object was destroyed or inactive, or about a destroyed object.
    int strayCalls = 0;

    int calls() const { return contactBegins + contactPersists + triggerBegins + triggerPersists; }

protected:
    void OnContactBegin(const Contact& c) override { Begin(contactBegins, c); }
    void OnContactPersist(const Contact& c) override { Note(contactPersists, c); }
    void OnTriggerBegin(const Contact& c) override { Begin(triggerBegins, c); }
    void OnTriggerPersist(const Contact& c) override { Note(triggerPersists, c); }

private:
    void Note(int& count, const Contact& c) {
        ++count;
        if (gameObject().IsDestroyed() || !gameObject().activeInHierarchy() || c.other->IsDestroyed()) {
            ++strayCalls;
            if (strayTally_) ++*strayTally_;
        }
    }
    void Begin(int& count, const Contact& c) {
        Note(count, c);
        lastBegin = c;
        if (onBegin) onBegin(*this, c);
    }

    int* strayTally_ = nullptr;
};

}  // namespace qb::test
