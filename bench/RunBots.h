// Seeded bot players for weighing the run's tuning: a random tapper, a steady tapper and a simple
// reader that looks ahead for hazards and enemies. Each plays one run through the whole game scene
// to its game over (or a cap) and reports its score and how long it lasted.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "RunWorld.h"
#include "platform/Random.h"
#include "platform/Rigidbody2D.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/RunLayers.h"
#include "run/ScoreManager.h"

namespace qb::bots {

enum class Bot { RandomTapper, SteadyTapper, Reader };
constexpr Bot kAllBots[] = {Bot::RandomTapper, Bot::SteadyTapper, Bot::Reader};

constexpr std::string_view NameOf(Bot bot) {
    switch (bot) {
        case Bot::RandomTapper: return "random tapper (a tap every 0.4-0.8 s)";
        case Bot::SteadyTapper: return "steady tapper (a tap every 0.6 s)";
        case Bot::Reader: return "reader (jumps what is ahead)";
    }
    return "";
}

struct Outcome {
    float score = 0.0f;
    float seconds = 0.0f;
    int floor = 0;
};

/// What a player sees of the run in one frame.
struct View {
    const GameObject& runner;
    const CharacterPlayAreaAI& ai;
    const Scene& scene;
};

constexpr float kRunnerReach = 10.6f;  ///< the farthest the runner's middle gets from the tower's axis
/// How near to the runner's path a thing that hurts is too near: hazards (spikes, saws, shots) are
/// wide and are met from below as the runner rises through a landing; enemies are smaller.
constexpr float kHazardRadius = 5.0f;
constexpr float kEnemyRadius = 4.0f;

/// x after running `distance` from `x` in `direction`, turning at the walls.
inline float Fold(float x, float distance, float direction) {
    float at = x + direction * distance;
    while (at > kRunnerReach || at < -kRunnerReach) at = at > kRunnerReach ? 2 * kRunnerReach - at : -2 * kRunnerReach - at;
    return at;
}

/// Whether a thing that hurts lies too near the point.
inline bool DangerNear(const Scene& scene, Vec2 point) {
    for (std::string_view tag : {RunLayers::kHazardsTag, RunLayers::kEnemiesTag}) {
        const float radius = tag == RunLayers::kHazardsTag ? kHazardRadius : kEnemyRadius;
        for (const GameObject* thing : scene.FindAllWithTag(tag)) {
            if (Vec2::Distance(thing->transform().position(), point) < radius) return true;
        }
    }
    return false;
}

/// A climb's path from the ground, as measured: (along the run, up) from where the jump starts, the
/// second jump near the top of the first, up to landing on the next floor.
constexpr Vec2 kClimbPath[] = {{0.8f, 2.7f},  {1.6f, 5.1f},  {2.4f, 6.6f},  {3.4f, 7.1f},  {4.2f, 10.7f},
                               {4.8f, 12.8f}, {5.6f, 14.6f}, {6.6f, 15.5f}, {7.5f, 13.8f}, {8.5f, 12.0f}};

/// Whether a thing that hurts lies on the runner's way: along the ground ahead for `reach` world
/// units, or, for a climb, along the climb's path and where it lands.
inline bool DangerOnTheWay(const View& view, float reach, bool climbing) {
    const Vec2 at = view.runner.transform().position();
    const float direction = view.ai.facingRight ? 1.0f : -1.0f;
    if (climbing) {
        for (const Vec2 step : kClimbPath) {
            if (DangerNear(view.scene, {Fold(at.x, step.x, direction), at.y + step.y})) return true;
        }
        return false;
    }
    for (float along = 0.5f; along <= reach; along += 0.5f) {
        if (DangerNear(view.scene, {Fold(at.x, along, direction), at.y + 0.5f})) return true;
    }
    return false;
}

class Player {
public:
    Player(Bot bot, std::uint64_t seed) : bot_(bot) { random_.Seed(seed * 0x9E3779B97F4A7C15ull + 17); }

    /// Whether to press in this frame.
    bool WantsToPress(const View& view) {
        ++frame_;
        switch (bot_) {
            case Bot::RandomTapper: return Every(random_.Range(12, 24));  // 0.4 to 0.8 s
            case Bot::SteadyTapper: return Every(18);                      // 0.6 s
            case Bot::Reader: return Read(view);
        }
        return false;
    }

private:
    bool Every(int frames) {
        if (frame_ < next_) return false;
        next_ = frame_ + frames;
        return true;
    }

    bool Read(const View& view) {
        const auto* body = view.runner.GetComponent<Rigidbody2D>();
        const float rising = body ? body->velocity().y : 0.0f;
        if (view.ai.isGrounded) {
            airJumped_ = false;
            // Over what is just ahead on the ground; else up, once the way up and its landing are clear.
            if (DangerOnTheWay(view, 3.0f, false)) return true;
            return !DangerOnTheWay(view, 0.0f, true);
        }
        // The second jump near the top of the first, for the height to reach the next landing.
        if (!airJumped_ && rising < 4.0f) {
            airJumped_ = true;
            return true;
        }
        return false;
    }

    Bot bot_;
    Random random_;
    int frame_ = 0;
    int next_ = 0;
    bool airJumped_ = false;
};

/// Plays one run with the seed until the game over or `capSeconds` of run time.
inline Outcome PlayRun(Bot bot, std::uint64_t seed, float capSeconds) {
    bench::RunWorld world(seed);
    Player player(bot, seed);
    const int capFrames = static_cast<int>(capSeconds * GameTime::kTargetFrameRate);
    int frame = 0;
    Outcome outcome;
    for (; frame < capFrames; ++frame) {
        const GameObject* runner = bench::RunWorld::runner();
        if (!runner) break;
        const auto* ai = runner->GetComponent<CharacterPlayAreaAI>();
        Input& input = world.services.input;
        if (input.PointerHeld()) {
            input.FingerUp(0, bench::RunWorld::kJumpPoint);
        } else if (ai && player.WantsToPress({*runner, *ai, *world.scene})) {
            input.FingerDown(0, bench::RunWorld::kJumpPoint);
        }
        world.Tick();
        if (ScoreManager::i) outcome.score = ScoreManager::i->finalScore;
        if (PlayAreaManager::i) outcome.floor = PlayAreaManager::i->currentFloorLevel;
    }
    outcome.seconds = static_cast<float>(frame) / GameTime::kTargetFrameRate;
    return outcome;
}

}  // namespace qb::bots
