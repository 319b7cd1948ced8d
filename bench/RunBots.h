// Seeded bot players for weighing the run's tuning: a random tapper, fixed-rhythm tappers (single or
// double taps at a steady period) and a simple reader that looks ahead for hazards and enemies. Each
// plays one run through the whole game scene to its game over (or a cap) and reports its score, how
// long it lasted, the coins it earned and the scores at which it was hit.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "RunWorld.h"
#include "platform/Random.h"
#include "platform/Rigidbody2D.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/MovingDeath.h"
#include "run/RunLayers.h"
#include "run/ScoreManager.h"
#include "shell/SavedState.h"

namespace qb::bots {

enum class Style { RandomTapper, Rhythm, Reader };

/// A bot: how it plays and, for a rhythm tapper, its beat in frames of 1/30 s.
struct Bot {
    Style style = Style::Reader;
    int periodFrames = 0;  ///< a rhythm tapper taps at every multiple of the period
    int gapFrames = 0;     ///< and, for a double tap, again this long after each (0: single taps)

    std::string Name() const {
        char text[96];
        switch (style) {
            case Style::RandomTapper:
                return "random tapper (a tap every 0.4-0.8 s)";
            case Style::Reader:
                return "reader (jumps what is ahead)";
            case Style::Rhythm:
                if (gapFrames == 0) {
                    std::snprintf(text, sizeof text, "rhythm tapper (a tap every %.2f s)",
                                  Seconds(periodFrames));
                } else {
                    std::snprintf(text, sizeof text, "rhythm tapper (two taps %.2f s apart every %.2f s)",
                                  Seconds(gapFrames), Seconds(periodFrames));
                }
                return text;
        }
        return {};
    }
    static float Seconds(int frames) { return static_cast<float>(frames) / GameTime::kTargetFrameRate; }
};

constexpr Bot kRandomTapper{Style::RandomTapper};
constexpr Bot kReader{Style::Reader};

/// The rhythm sweep's beats: periods from 0.2 to 0.8 s, double taps 0.15 to 0.35 s apart.
constexpr int kShortestPeriod = 6, kLongestPeriod = 24;
constexpr int kShortestGap = 5, kLongestGap = 10;
/// A double tap's pair fits its period with a frame up and a frame down to spare.
constexpr bool PairFits(int period, int gap) {
    return gap == 0 || period >= gap + 4;
}

inline std::vector<Bot> RhythmSweep() {
    std::vector<Bot> bots;
    for (int period = kShortestPeriod; period <= kLongestPeriod; ++period) {
        bots.push_back({Style::Rhythm, period, 0});
        for (int gap = kShortestGap; gap <= kLongestGap; ++gap) {
            if (PairFits(period, gap)) bots.push_back({Style::Rhythm, period, gap});
        }
    }
    return bots;
}

struct Outcome {
    float score = 0.0f;
    float seconds = 0.0f;
    int floor = 0;
    int coins = 0;                   ///< coins the run added to the balance
    std::vector<float> hitScores;    ///< the score at each hit
    std::vector<std::string> hitBy;  ///< what took each of them: the nearest thing that hurts
};

/// What most likely took a hit point: the death line when the runner is in its goo, else the
/// nearest hazard or enemy, by its object's name without spaces ("beetle", "Spikes").
inline std::string HitCause(const Scene& scene, Vec2 at) {
    constexpr float kInTheGoo = 2.0f;
    if (MovingDeath::i && at.y < MovingDeath::i->transform().position().y + kInTheGoo) return "deathLine";
    const GameObject* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (std::string_view tag : {RunLayers::kHazardsTag, RunLayers::kEnemiesTag}) {
        for (const GameObject* thing : scene.FindAllWithTag(tag)) {
            const float distance = Vec2::Distance(thing->transform().position(), at);
            if (!nearest || distance < nearestDistance) {
                nearest = thing;
                nearestDistance = distance;
            }
        }
    }
    if (!nearest) return "unknown";
    std::string name = nearest->name();
    constexpr std::string_view kEnemyPrefix = "Enemy ";
    if (name.starts_with(kEnemyPrefix)) name.erase(0, kEnemyPrefix.size());
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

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
    while (at > kRunnerReach || at < -kRunnerReach)
        at = at > kRunnerReach ? 2 * kRunnerReach - at : -2 * kRunnerReach - at;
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

    /// Whether to press in the run's `frame`.
    bool WantsToPress(const View& view, int frame) {
        switch (bot_.style) {
            case Style::RandomTapper:
                return Every(frame, random_.Range(12, 24));  // 0.4 to 0.8 s
            case Style::Rhythm: {
                const int beat = frame % bot_.periodFrames;
                return beat == 0 || (bot_.gapFrames > 0 && beat == bot_.gapFrames);
            }
            case Style::Reader:
                return Read(view);
        }
        return false;
    }

private:
    bool Every(int frame, int frames) {
        if (frame < next_) return false;
        next_ = frame + frames;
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
    int next_ = 0;
    bool airJumped_ = false;
};

/// Plays one run of `pet` with the seed until the game over or `capSeconds` of run time. A press lasts
/// one frame; a rhythm tapper's beat falling on the frame of a release is lost, as a finger's would be.
/// With a `save`, the run starts from it and leaves the store as the run ended in it.
inline Outcome PlayRun(Bot bot, std::uint64_t seed, float capSeconds, const std::string& pet = "Quillby",
                       const ContentPaths& content = ContentPaths{QB_CONTENT_DIR},
                       MemoryStore* save = nullptr) {
    Outcome outcome;
    bench::RunWorld world(seed, pet, content, save);
    CharacterPlayAreaAI::OnCharDamaged.Subscribe([&outcome, &world] {
        const GameObject* runner = bench::RunWorld::runner();
        outcome.hitScores.push_back(ScoreManager::i ? ScoreManager::i->finalScore : 0.0f);
        outcome.hitBy.push_back(runner ? HitCause(*world.scene, runner->transform().position()) : "unknown");
    });
    Player player(bot, seed);
    const int capFrames = static_cast<int>(capSeconds * GameTime::kTargetFrameRate);
    const std::int32_t coinsBefore = CoinBalance(world.store);
    int frame = 0;
    for (; frame < capFrames; ++frame) {
        const GameObject* runner = bench::RunWorld::runner();
        if (!runner) break;
        const auto* ai = runner->GetComponent<CharacterPlayAreaAI>();
        Input& input = world.services.input;
        if (input.PointerHeld()) {
            input.FingerUp(0, bench::RunWorld::kJumpPoint);
        } else if (ai && player.WantsToPress({*runner, *ai, *world.scene}, frame)) {
            input.FingerDown(0, bench::RunWorld::kJumpPoint);
        }
        world.Tick();
        if (ScoreManager::i) outcome.score = ScoreManager::i->finalScore;
        if (PlayAreaManager::i) outcome.floor = PlayAreaManager::i->currentFloorLevel;
    }
    outcome.seconds = static_cast<float>(frame) / GameTime::kTargetFrameRate;
    outcome.coins = CoinBalance(world.store) - coinsBefore;
    if (save) {
        save->DeleteAll();
        for (auto& [key, value] : world.store.Entries()) save->Set(key, std::move(value));
    }
    return outcome;
}

}  // namespace qb::bots
