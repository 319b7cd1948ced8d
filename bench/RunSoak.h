// Seeded bot runs through the whole game scene: a player who taps at uneven moments, jumping from
// the ground and again in the air, plays each run to its end. A spell in which the runner, alive and
// unpaused, does not move is a stall: the runner is held somewhere with no way to jump out.
// Shared by the soak program (run_soak) and the short soak test.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "RunWorld.h"
#include "platform/Random.h"
#include "run/CharacterPlayAreaAI.h"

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

/// Plays one run with the seed until the game over or `capSeconds` of run time.
inline RunOutcome PlayRun(std::uint64_t seed, float capSeconds) {
    bench::RunWorld world(seed);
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

}  // namespace qb::soak
