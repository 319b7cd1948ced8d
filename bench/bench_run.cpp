// The run's frame cost: one headless frame of a run with a full tower (eight live floors with their
// enemies, coins, power-ups and hazards) and the runner jumping, budget 100 µs, against a bare Box2D
// world holding the same bodies stepped as often, measured in the same run; and drawing such a frame
// with the software renderer at 540 x 960, budget 33 ms. The frame with the best run's ghost playing
// beside the runner and its mark in the tower keeps the 100 µs budget too, and so does the frame with
// a frog and a wasp firing at the runner and Foxy's acorn popper shooting back, beside its own bare
// Box2D reference.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "RunWorld.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyShooting.h"
#include "pets/CharacterScript.h"
#include "pickups/CoinScript.h"
#include "pickups/GadgetShooter.h"
#include "pickups/PowerUpsCollectible.h"
#include "platform/Collider.h"
#include "platform/DrawList.h"
#include "platform/Rigidbody2D.h"
#include "platform/WorldDrawer.h"
#include "platform/sdl/OffscreenTarget.h"
#include "run/BestRunGhost.h"
#include "run/FloorScript.h"
#include "run/MovingDeath.h"
#include "run/RunLayers.h"
#include "run/RunRecording.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

constexpr std::uint64_t kSeed = 7;
/// Frames between taps: a jump, then a double jump, then a landing, over and over.
constexpr int kTapEvery = 12;
/// Frames played before measuring, so the tower is full and the art is painted.
constexpr int kWarmUpFrames = 90;

/// Frames measured in each repetition of the ghost's benchmark, each on a new world: well within the hour.
constexpr int kGhostFrames = 6000;

/// The longest best run a recording holds, an hour, climbing the tower from wall to wall.
std::string LongClimb() {
    RunRecording climb{.petId = "Quillby"};
    for (int n = 0; n < static_cast<int>(RunRecording::kMaxPoses); ++n) {
        const float t = climb.TimeOf(n);
        climb.poses.push_back({{9.0f * std::sin(t), 1.0f + 1.5f * t}, std::cos(t) > 0.0f, 0.0f});
    }
    return climb.Encode();
}

/// Who is on the run: the first pet alone, or Foxy with its acorn popper under fire from shooting
/// enemies kept above it.
enum class Cast { Plain, ShootersAndGadget };
/// The shooters kept within range above the runner, topped up when the popper has knocked them out.
constexpr struct {
    const char* kind;
    Vec2 offset;
} kShooters[] = {{"frog", {0.0f, 7.0f}}, {"wasp", {3.0f, 8.0f}}};
constexpr int kShooterCheckEvery = 30;

/// How high the runner is over the bottom of the tower's lowest floor.
double RunnerAboveTowerFoot() {
    const GameObject* current = bench::RunWorld::runner();
    const GameObject* lowest = current ? current->scene().Resolve(PlayAreaManager::i->liveFloors.front()) : nullptr;
    const auto* floor = lowest ? lowest->GetComponent<FloorScript>() : nullptr;
    if (!floor || !floor->leftWall) return 0.0;
    const float foot = floor->leftWall->transform().position().y - floor->height * 0.5f;
    return current->transform().position().y - foot;
}

/// A run with a full tower, ready to measure.
struct RunWorld : bench::RunWorld {
    long frame = 0;
    Cast cast;

    /// With `bestRun`, the run starts again after a best run of an hour: its ghost plays beside the
    /// runner and its mark stands in the tower.
    explicit RunWorld(bool bestRun = false, Cast who = Cast::Plain)
        : bench::RunWorld(kSeed, who == Cast::Plain ? "Quillby" : "Foxy"), cast(who) {
        if (bestRun) {
            store.SetInt(SaveKeys::kHighScore, 900);
            store.SetString(SaveKeys::kBestRunGhost, LongClimb());
            GameStateManager::i->StartMainMenu();
            Tick();
            GameStateManager::i->PlayArea();
            Tick();
        }
        // A tower grown to its cap: every floor beyond the first eight drops the oldest.
        for (int n = 0; n < 8; ++n) PlayAreaManager::i->SpawnNewFloor();
        StandOnLowestFloor();
        for (int n = 0; n < kWarmUpFrames; ++n) Frame();
    }

    /// The floors the runner stood on went with the growing: it is dropped into the lowest one left,
    /// rather than falling through the empty space below the tower for the whole measurement.
    void StandOnLowestFloor() {
        GameObject* current = runner();
        const GameObject* lowest = scene->Resolve(PlayAreaManager::i->liveFloors.front());
        const auto* floor = lowest ? lowest->GetComponent<FloorScript>() : nullptr;
        if (!current || !floor || !floor->leftWall) return;
        current->transform().SetPosition({0.0f, floor->leftWall->transform().position().y});
        if (auto* body = current->GetComponent<Rigidbody2D>()) body->SetVelocity({});
    }

    void KeepShooters() {
        std::size_t live = 0;
        for (GameObject* enemy : scene->FindAllWithTag(RunLayers::kEnemiesTag)) {
            if (enemy->GetComponent<EnemyShooting>()) ++live;
        }
        if (live >= std::size(kShooters)) return;
        std::string error;  // no floor at that height yet: the next check places them
        for (const auto& shooter : kShooters) spawn(shooter.kind, shooter.offset, error);
    }

    /// One frame of play: the runner stays alive and the death line stays down, so every frame
    /// measures the same kind of work.
    void Frame() {
        if (GameObject* current = runner()) {
            current->GetComponent<CharacterScript>()->curHitPoints = 99.0f;
            if (MovingDeath::i) MovingDeath::i->moveNow = false;
        }
        if (cast == Cast::ShootersAndGadget && frame % kShooterCheckEvery == 0) KeepShooters();
        // With the death line held, a runner that misses its ledges would fall for ever below the tower.
        if (RunnerAboveTowerFoot() < 0.0) StandOnLowestFloor();
        if (frame % kTapEvery == 0) services.input.FingerDown(0, kJumpPoint);
        if (frame % kTapEvery == 1) services.input.FingerUp(0, kJumpPoint);
        ++frame;
        Tick();
    }
};

void MeasureRunFrames(benchmark::State& state, Cast cast) {
    RunWorld world(false, cast);
    for (auto _ : state) world.Frame();
    state.counters["liveFloors"] = static_cast<double>(PlayAreaManager::i->liveFloors.size());
    // What the floors hold at the end, so a figure says what it was measured with.
    double enemies = 0, shooters = 0, coins = 0, powerUps = 0, gadgets = 0;
    world.scene->ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy() || object.IsDestroyed()) return;
        enemies += object.GetComponent<EnemyAI>() ? 1 : 0;
        shooters += object.GetComponent<EnemyShooting>() ? 1 : 0;
        coins += object.GetComponent<CoinScript>() ? 1 : 0;
        powerUps += object.GetComponent<PowerUpsCollectible>() ? 1 : 0;
        gadgets += object.GetComponent<GadgetShooter>() ? 1 : 0;
    });
    state.counters["enemies"] = enemies;
    state.counters["shooters"] = shooters;
    state.counters["coins"] = coins;
    state.counters["powerUps"] = powerUps;
    state.counters["gadgets"] = gadgets;
    // Where the runner ended, from the bottom of the tower's lowest floor: it plays in the tower.
    state.counters["runnerAboveTowerFoot"] = RunnerAboveTowerFoot();
}
void BM_RunFrame(benchmark::State& state) {
    MeasureRunFrames(state, Cast::Plain);
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_RunFrameWithShootersAndGadget(benchmark::State& state) {
    MeasureRunFrames(state, Cast::ShootersAndGadget);
}
BENCHMARK(BM_RunFrameWithShootersAndGadget)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// The same frame with the best run's ghost playing (its sprite placed, turned and faded) and the
/// best mark standing; the ghost adds one sprite to the frame's drawing.
void BM_RunFrameWithGhost(benchmark::State& state) {
    RunWorld world(true);
    for (auto _ : state) world.Frame();
    const GameObject* ghost = world.scene->Find("BestRunGhost");
    state.counters["ghostShown"] = ghost && ghost->GetComponent<BestRunGhost>()->shown() ? 1.0 : 0.0;
}
BENCHMARK(BM_RunFrameWithGhost)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kGhostFrames)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// The reference: the run world's colliders, as they stand after the warm-up, made directly in Box2D
/// (each on a body of its kind, triggers as sensors) and stepped as many times a frame as the scene
/// steps, with nothing of the game around them.
class BareTower {
public:
    explicit BareTower(const Scene& scene) : world_(b2Vec2(kDefaultGravity.x, kDefaultGravity.y)) {
        scene.ForEachObject([&](GameObject& object) {
            if (!object.activeInHierarchy() || object.IsDestroyed()) return;
            for (const auto& component : object.components()) {
                const auto* collider = dynamic_cast<const Collider*>(component.get());
                if (collider && collider->isActiveAndEnabled()) Add(*collider);
            }
        });
    }
    /// One frame: the physics steps a 1/30 s frame holds.
    void Frame() {
        accumulated_ += GameTime::kFrameSeconds;
        while (accumulated_ >= GameTime::kFixedStep) {
            world_.Step(GameTime::kFixedStep, Box2dPhysics::kVelocityIterations,
                        Box2dPhysics::kPositionIterations);
            accumulated_ -= GameTime::kFixedStep;
        }
    }
    std::size_t BodyCount() const { return static_cast<std::size_t>(world_.GetBodyCount()); }

private:
    void Add(const Collider& collider) {
        const Rigidbody2D* rigidbody = collider.attachedRigidbody();
        b2BodyDef def;
        const Vec2 at = collider.transform().position();
        def.position.Set(at.x, at.y);
        def.type = !rigidbody                                     ? b2_staticBody
                   : rigidbody->bodyType() == BodyType::Kinematic ? b2_kinematicBody
                                                                  : b2_dynamicBody;
        def.gravityScale = rigidbody ? rigidbody->gravityScale() : 1.0f;
        def.fixedRotation = rigidbody && rigidbody->fixedRotation();
        const Vec2 scale = collider.transform().lossyScale();
        const ColliderOutline& outline = collider.outline();
        b2CircleShape circle;
        circle.m_radius = outline.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        b2PolygonShape box;
        box.SetAsBox(std::fabs(outline.size.x * scale.x) * 0.5f, std::fabs(outline.size.y * scale.y) * 0.5f);
        b2FixtureDef fixture;
        fixture.shape =
            outline.kind == ColliderOutline::Kind::Circle ? static_cast<const b2Shape*>(&circle) : &box;
        fixture.isSensor = collider.isTrigger();
        fixture.density = collider.isTrigger() ? 0.0f : 1.0f;
        world_.CreateBody(&def)->CreateFixture(&fixture);
    }

    b2World world_;
    float accumulated_ = 0.0f;
};

void MeasureBareTower(benchmark::State& state, Cast cast) {
    RunWorld world(false, cast);
    BareTower tower(*world.scene);
    for (auto _ : state) tower.Frame();
    state.counters["bodies"] = static_cast<double>(tower.BodyCount());
}
void BM_BareBox2dTower(benchmark::State& state) {
    MeasureBareTower(state, Cast::Plain);
}
BENCHMARK(BM_BareBox2dTower)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_BareBox2dTowerWithShootersAndGadget(benchmark::State& state) {
    MeasureBareTower(state, Cast::ShootersAndGadget);
}
BENCHMARK(BM_BareBox2dTowerWithShootersAndGadget)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_DrawRunFrame(benchmark::State& state) {
    RunWorld world;
    OffscreenTarget target(world.sprites);
    if (!target.ok()) {
        state.SkipWithError("no offscreen target");
        return;
    }
    WorldDrawer drawer(world.sprites);
    auto draw = [&] {
        DrawList list;
        drawer.Fill(*world.scene, list);
        world.ui.FillDrawList(list);
        target.renderer().Draw(list);
    };
    draw();  // uploads the art once, as the first frame of a run does
    for (auto _ : state) {
        world.Frame();
        draw();
    }
}
BENCHMARK(BM_DrawRunFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace qb

BENCHMARK_MAIN();
