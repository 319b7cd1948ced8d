// The engine's physics bookkeeping against bare Box2D: the same pile of 200 falling bodies, stepped
// through our scene and components, and stepped as a plain Box2D world, in one run.
//
// Each iteration builds the pile afresh (untimed) and times kSteps steps, so both sides simulate
// exactly the same steps. Compare the medians; --benchmark_enable_random_interleaving=true
// mixes the repetitions of the two to even out machine noise.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/box2d/Box2dPhysics.h"

namespace qb {
namespace {

constexpr int kColumns = 20;
constexpr int kRows = 10;  // 200 bodies
constexpr float kSpacing = 1.0f;
constexpr float kLowestRow = 2.0f;
constexpr float kCircleRadius = 0.4f;
constexpr Vec2 kBoxSize{0.8f, 0.8f};
constexpr Vec2 kFloorPosition{kColumns * kSpacing / 2, 0.0f};
constexpr Vec2 kFloorSize{kColumns * kSpacing + 10.0f, 1.0f};
constexpr Vec2 kTriggerSize{2.0f, 2.0f};
constexpr int kTriggers = 4;
constexpr float kTriggerHeight = 4.0f;
constexpr int kSteps = 150;  // three seconds: the fall, the pile-up and the settling
constexpr float kDt = GameTime::kFixedStep;
// The engine's defaults, which the bare world repeats.
constexpr float kBodyMass = RigidbodyDef{}.mass;
constexpr float kAngularDamping = RigidbodyDef{}.angularDamping;

struct Drop {
    Vec2 position;
    bool circle;
};

std::vector<Drop> Pile() {
    std::vector<Drop> drops;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Odd rows shift by half a spacing so the pile topples instead of stacking straight.
            const float x = (static_cast<float>(column) + 0.5f * static_cast<float>(row % 2)) * kSpacing;
            drops.push_back({{x, kLowestRow + static_cast<float>(row) * kSpacing}, (row + column) % 2 == 0});
        }
    }
    return drops;
}

Vec2 TriggerPosition(int i) {
    return {(static_cast<float>(i) + 0.5f) * kColumns * kSpacing / kTriggers, kTriggerHeight};
}

float MeanHeight(const std::vector<float>& heights) {
    float sum = 0;
    for (float h : heights) sum += h;
    return sum / static_cast<float>(heights.size());
}

/// Runs kSteps steps timed by hand and reports the bodies' mean height, so both sides can be
/// checked to have simulated the same thing.
template <class World>
void TimeSteps(benchmark::State& state) {
    float meanHeight = 0;
    for (auto _ : state) {
        auto world = std::make_unique<World>();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSteps; ++i) world->Step();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        meanHeight = MeanHeight(world->Heights());
    }
    state.counters["mean_height"] = meanHeight;
    state.counters["step_us"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                   benchmark::Counter::kIs1000);
}

/// The pile as the game builds it: objects with Rigidbody2D and colliders in a Scene.
class ScenePile {
public:
    ScenePile() {
        services_.physics = &physics_;
        GameObject& floor = scene_.CreateObject("Floor");
        floor.transform().SetPosition(kFloorPosition);
        floor.AddComponent<BoxCollider2D>(kFloorSize);
        for (int i = 0; i < kTriggers; ++i) {
            GameObject& trigger = scene_.CreateObject("Trigger");
            trigger.transform().SetPosition(TriggerPosition(i));
            trigger.AddComponent<BoxCollider2D>(kTriggerSize, ColliderDef{.isTrigger = true});
        }
        for (const Drop& drop : Pile()) {
            GameObject& body = scene_.CreateObject("Body");
            body.transform().SetPosition(drop.position);
            body.AddComponent<Rigidbody2D>();
            if (drop.circle) {
                body.AddComponent<CircleCollider2D>(kCircleRadius);
            } else {
                body.AddComponent<BoxCollider2D>(kBoxSize);
            }
            bodies_.push_back(&body);
        }
    }
    /// One frame of exactly one physics step.
    void Step() {
        scene_.Tick(kDt);
        scene_.FinishFrame();
    }
    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (const GameObject* body : bodies_) heights.push_back(body->transform().position().y);
        return heights;
    }

private:
    Services services_;
    Box2dPhysics physics_;
    Scene scene_{services_};
    std::vector<GameObject*> bodies_;
};

/// The same pile made directly in Box2D, with the engine's mass, damping and material.
class BarePile {
public:
    BarePile() : world_(b2Vec2(kDefaultGravity.x, kDefaultGravity.y)) {
        AddStatic(kFloorPosition, kFloorSize, false);
        for (int i = 0; i < kTriggers; ++i) AddStatic(TriggerPosition(i), kTriggerSize, true);
        for (const Drop& drop : Pile()) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(drop.position.x, drop.position.y);
            def.angularDamping = kAngularDamping;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kCircleRadius;
            b2PolygonShape box;
            box.SetAsBox(kBoxSize.x / 2, kBoxSize.y / 2);
            b2FixtureDef fixture;
            fixture.shape = drop.circle ? static_cast<const b2Shape*>(&circle) : &box;
            fixture.density = 1.0f;
            fixture.friction = kDefaultFriction;
            body->CreateFixture(&fixture);
            b2MassData mass;
            body->GetMassData(&mass);
            mass.I *= kBodyMass / mass.mass;
            mass.mass = kBodyMass;
            body->SetMassData(&mass);
            bodies_.push_back(body);
        }
    }
    void Step() { world_.Step(kDt, Box2dPhysics::kVelocityIterations, Box2dPhysics::kPositionIterations); }
    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (const b2Body* body : bodies_) heights.push_back(body->GetPosition().y);
        return heights;
    }

private:
    void AddStatic(Vec2 position, Vec2 size, bool sensor) {
        b2BodyDef def;
        def.position.Set(position.x, position.y);
        b2PolygonShape box;
        box.SetAsBox(size.x / 2, size.y / 2);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = sensor;
        fixture.density = 0.0f;
        fixture.friction = kDefaultFriction;
        world_.CreateBody(&def)->CreateFixture(&fixture);
    }

    b2World world_;
    std::vector<b2Body*> bodies_;
};

void BM_ScenePile(benchmark::State& state) {
    TimeSteps<ScenePile>(state);
}
void BM_BareBox2dPile(benchmark::State& state) {
    TimeSteps<BarePile>(state);
}

BENCHMARK(BM_ScenePile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BareBox2dPile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace qb

BENCHMARK_MAIN();
