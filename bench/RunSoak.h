// Seeded bot runs through the whole game scene: a player who taps at uneven moments, jumping from
// the ground and again in the air, plays each run to its end. A spell in which the runner, alive and
// unpaused, does not move is a stall: the runner is held somewhere with no way to jump out.
// Shared by the soak program (run_soak) and the short soak test.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RunWorld.h"
#include "platform/BoxCollider2D.h"
#include "platform/Random.h"
#include "platform/Rigidbody2D.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/Floor.h"
#include "run/RunLayers.h"

namespace qb::soak {

/// How long the runner may stand still before the spell counts as a stall.
constexpr float kStallSeconds = 2.0f;
/// Less than this much travel, in world units, over the spell counts as standing still.
constexpr float kStillDistance = 0.05f;

struct Stall {
    std::uint64_t seed = 0;
    float atSecond = 0.0f;  ///< run time when the spell began
    Vec2 where;
    int floorLevel = 0;
    std::string floorName;  ///< the live floor holding the runner's height
};

struct RunOutcome {
    std::uint64_t seed = 0;
    float seconds = 0.0f;  ///< run time until the game over, or the cap
    int floorLevel = 0;
    float longestStill = 0.0f;  ///< seconds of the longest spell without movement
    std::vector<Stall> stalls;
};

/// The name of the live floor whose span holds the height (a floor's root is at its top).
inline std::string FloorAt(const Scene& scene, float y) {
    constexpr float kTallestFloor = 12.0f;
    if (!PlayAreaManager::i) return {};
    for (ObjectId id : PlayAreaManager::i->liveFloors) {
        const GameObject* floor = scene.Resolve(id);
        const float top = floor ? floor->transform().position().y : 0.0f;
        if (floor && y <= top && y > top - kTallestFloor) return floor->name();
    }
    return {};
}

/// The bot's taps: one from the ground after a short wait, and often a second one in the air.
class Player {
public:
    explicit Player(std::uint64_t seed) { random_.Seed(seed ^ 0x9E3779B97F4A7C15ull); }

    /// Whether to press in this frame, given the runner's state.
    bool WantsToPress(const CharacterPlayAreaAI& ai) {
        if (--wait_ > 0) return false;
        wait_ = random_.Range(kShortestWait, ai.isGrounded ? kLongestGroundWait : kLongestAirWait);
        return true;
    }

private:
    static constexpr int kShortestWait = 3;
    static constexpr int kLongestGroundWait = 20;
    static constexpr int kLongestAirWait = 30;
    Random random_;
    int wait_ = kLongestGroundWait;
};

/// Plays on the world's run with the bot of the seed until the game over or `capSeconds` of run time.
inline RunOutcome PlayOn(bench::RunWorld& world, std::uint64_t seed, float capSeconds) {
    Player player(seed);
    RunOutcome outcome{.seed = seed};
    const int stallFrames = static_cast<int>(kStallSeconds * GameTime::kTargetFrameRate);
    const int capFrames = static_cast<int>(capSeconds * GameTime::kTargetFrameRate);
    Vec2 stillFrom;
    int stillSince = 0;
    bool stallReported = false;
    int frame = 0;
    for (; frame < capFrames; ++frame) {
        GameObject* runner = bench::RunWorld::runner();
        if (!runner) break;
        const auto* ai = runner->GetComponent<CharacterPlayAreaAI>();
        const Vec2 at = runner->transform().position();
        if (frame == 0 || Vec2::Distance(at, stillFrom) > kStillDistance) {
            stillFrom = at;
            stillSince = frame;
            stallReported = false;
        }
        const int still = frame - stillSince;
        outcome.longestStill =
            std::max(outcome.longestStill, static_cast<float>(still) / GameTime::kTargetFrameRate);
        if (still >= stallFrames && !stallReported) {
            stallReported = true;
            outcome.stalls.push_back({seed, static_cast<float>(stillSince) / GameTime::kTargetFrameRate, at,
                                      PlayAreaManager::i->currentFloorLevel, FloorAt(*world.scene, at.y)});
        }
        Input& input = world.services.input;
        if (input.PointerHeld()) {
            input.FingerUp(0, bench::RunWorld::kJumpPoint);
        } else if (ai && player.WantsToPress(*ai)) {
            input.FingerDown(0, bench::RunWorld::kJumpPoint);
        }
        world.Tick();
        outcome.floorLevel = PlayAreaManager::i ? PlayAreaManager::i->currentFloorLevel : 0;
    }
    outcome.seconds = static_cast<float>(frame) / GameTime::kTargetFrameRate;
    return outcome;
}

/// Plays one run with the seed until the game over or `capSeconds` of run time.
inline RunOutcome PlayRun(std::uint64_t seed, float capSeconds) {
    bench::RunWorld world(seed);
    return PlayOn(world, seed, capSeconds);
}

/// The places where the runner was once held still, set up against the ledges of every floor the tower
/// can draw, so a wedge that comes back is met whatever floors the seeded runs happen to climb.
enum class Wedge {
    /// In the air against a free end of a ledge ahead, with no jump left: with friction on its collider
    /// the runner hung there.
    LedgeEnd,
    /// Under a ledge with its head inside it as a jump starts: with only its feet searched for the
    /// ledge, the runner was shoved back down out of it.
    HeadInLedge,
};

struct WedgeSpot {
    std::string floor;      ///< the floor design's name
    std::size_t ledge = 0;  ///< among the floor's ledges, in the design's order
    Wedge wedge = Wedge::HeadInLedge;
    float end = 0.0f;  ///< LedgeEnd: -1 the ledge's left end, 1 its right, in the design's frame
};

/// "the right end of ledge 1 of twoLedges", "the head in ledge 0 of start".
inline std::string Describe(const WedgeSpot& spot) {
    const std::string ledge = "ledge " + std::to_string(spot.ledge) + " of " + spot.floor;
    if (spot.wedge == Wedge::HeadInLedge) return "the head in " + ledge;
    return std::string(spot.end < 0.0f ? "the left" : "the right") + " end of " + ledge;
}

/// Every floor design the tower can draw: the first floor, the pool and the floor sets.
inline std::vector<std::shared_ptr<const FloorTemplate>> FloorDesigns(const PlayAreaManager& area) {
    std::vector<std::shared_ptr<const FloorTemplate>> designs;
    const auto add = [&](const std::shared_ptr<const FloorTemplate>& design) {
        if (design && std::none_of(designs.begin(), designs.end(),
                                   [&](const auto& known) { return known->name == design->name; }))
            designs.push_back(design);
    };
    add(area.initialFloor);
    for (const auto& entry : area.floors) add(entry->floorObject);
    for (const FloorSet& set : area.floorSet) {
        for (const auto& entry : set.additionalFloors) add(entry->floorObject);
    }
    return designs;
}

/// Stacks the design on top of the tower, drawn as the tower draws its floors (mirrored or not).
inline GameObject* StackFloor(const Scene& scene, PlayAreaManager& area,
                              const std::shared_ptr<const FloorTemplate>& design) {
    const std::int32_t pool = area.totalFloorRNG;
    area.totalFloorRNG = 0;  // no draw: the chosen design is stacked
    area.chosenFloorToSpawn = design;
    area.SpawnNewFloor();
    area.totalFloorRNG = pool;
    return scene.Resolve(area.lastSpawnedFloor);
}

/// The floor's ledges in the design's order.
inline std::vector<GameObject*> Ledges(const GameObject& floor) {
    std::vector<GameObject*> ledges;
    for (Transform* child : floor.transform().children()) {
        GameObject& object = child->gameObject();
        if (object.layer() == RunLayers::kGround && object.GetComponent<BoxCollider2D>())
            ledges.push_back(&object);
    }
    return ledges;
}

/// The runner's collider in the world: its size, and its middle from the runner's origin.
struct RunnerBox {
    Vec2 size;
    Vec2 middle;
};
inline RunnerBox BoxOf(const GameObject& runner) {
    const auto* box = runner.GetComponent<BoxCollider2D>();
    const Vec2 scale = runner.transform().lossyScale();
    return {{box->size().x * std::fabs(scale.x), box->size().y * std::fabs(scale.y)},
            {box->offset().x * scale.x, box->offset().y * scale.y}};
}

/// Room for the runner beside the ledge's end `side` (-1 left, 1 right, in the world) before the
/// tower's wall on that side.
inline bool RoomBeside(const GameObject& floor, const GameObject& ledge, float side, float runnerWidth) {
    const float ledgeEnd =
        ledge.transform().position().x + side * ledge.GetComponent<BoxCollider2D>()->size().x * 0.5f;
    for (const char* name : {"LeftWall", "RightWall"}) {
        const GameObject* wall = floor.FindChild(name);
        if (!wall) continue;
        const float wallX = wall->transform().position().x;
        const float inside = wallX - side * wall->GetComponent<BoxCollider2D>()->size().x * 0.5f;
        if ((wallX - ledgeEnd) * side > 0.0f && (inside - ledgeEnd) * side < runnerWidth * 1.5f) return false;
    }
    return true;
}

/// Every wedge the floors offer: the head in each ledge that leaves the floor under it room, and each
/// free end of a ledge narrower than the tower.
inline std::vector<WedgeSpot> WedgeSpots() {
    bench::RunWorld world(1);
    PlayAreaManager& area = *PlayAreaManager::i;
    const float runnerWidth = BoxOf(*bench::RunWorld::runner()).size.x;
    std::vector<WedgeSpot> spots;
    for (const auto& design : FloorDesigns(area)) {
        GameObject* floor = StackFloor(*world.scene, area, design);
        if (!floor) continue;
        const float mirror = floor->transform().localScale().x < 0.0f ? -1.0f : 1.0f;
        const std::vector<GameObject*> ledges = Ledges(*floor);
        for (std::size_t n = 0; n < ledges.size(); ++n) {
            spots.push_back({design->name, n, Wedge::HeadInLedge});
            for (const float end : {-1.0f, 1.0f}) {
                if (RoomBeside(*floor, *ledges[n], end * mirror, runnerWidth))
                    spots.push_back({design->name, n, Wedge::LedgeEnd, end});
            }
        }
    }
    return spots;
}

/// The run from the spot, on the design stacked on top of the seed's tower, played by the seed's bot
/// for `capSeconds`; nothing when the spot cannot be set up (the design or ledge is gone, the runner
/// never turned to face the ledge's end).
inline std::optional<RunOutcome> PlayFromWedge(std::uint64_t seed, const WedgeSpot& spot, float capSeconds) {
    constexpr int kFramesToTurn = 10 * GameTime::kTargetFrameRate;
    constexpr float kGap = 0.05f;
    constexpr float kHeadInside = 0.8f;
    bench::RunWorld world(seed);
    PlayAreaManager& area = *PlayAreaManager::i;
    const auto designs = FloorDesigns(area);
    const auto design =
        std::find_if(designs.begin(), designs.end(), [&](const auto& d) { return d->name == spot.floor; });
    GameObject* floor = design == designs.end() ? nullptr : StackFloor(*world.scene, area, *design);
    const std::vector<GameObject*> ledges = floor ? Ledges(*floor) : std::vector<GameObject*>{};
    if (spot.ledge >= ledges.size()) return std::nullopt;
    const GameObject& ledge = *ledges[spot.ledge];
    // The end in the world, and the runner facing it from outside.
    const float side = spot.end * (floor->transform().localScale().x < 0.0f ? -1.0f : 1.0f);
    const bool faceRight = side < 0.0f;
    for (int frame = 0; spot.wedge == Wedge::LedgeEnd && frame < kFramesToTurn; ++frame) {
        const GameObject* runner = bench::RunWorld::runner();
        if (!runner || runner->GetComponent<CharacterPlayAreaAI>()->facingRight == faceRight) break;
        world.Tick();
    }
    GameObject* runner = bench::RunWorld::runner();
    auto* ai = runner ? runner->GetComponent<CharacterPlayAreaAI>() : nullptr;
    if (!ai || (spot.wedge == Wedge::LedgeEnd && ai->facingRight != faceRight)) return std::nullopt;

    const RunnerBox box = BoxOf(*runner);
    const Vec2 at = ledge.transform().position();
    const Vec2 half = ledge.GetComponent<BoxCollider2D>()->size() * 0.5f;
    Vec2 place;
    if (spot.wedge == Wedge::LedgeEnd) {
        place = {at.x + side * (half.x + kGap + box.size.x * 0.5f), at.y};
        ai->curExtraJumps = 0;
    } else {
        place = {at.x, at.y - half.y - box.size.y * 0.5f + kHeadInside};
        runner->SetLayer(RunLayers::kRunnerPassing);
        ai->isPassingThrough = true;
        ai->curExtraJumps = 1;
    }
    runner->transform().SetPosition(place - box.middle);
    ai->rb2D->SetVelocity({});
    return PlayOn(world, seed, capSeconds);
}

}  // namespace qb::soak
