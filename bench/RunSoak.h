// Seeded bot runs through the whole game scene: a player who taps at uneven moments, jumping from
// the ground and again in the air, plays each run to its end. A spell in which the runner, alive and
// unpaused, does not move is a stall: the runner is held somewhere with no way to jump out.
// Shared by the soak program (run_soak) and the short soak test.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/HomeSceneBuilder.h"
#include "app/scenes/RunSceneBuilder.h"
#include "pets/CharacterScript.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiSystem.h"
#include "platform/box2d/Box2dPhysics.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/PlayAreaManager.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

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

/// The game's scene as the app builds it, entered from the title, on a store in memory.
class RunWorld {
public:
    static constexpr Vec2 kTitleTapPoint{540.0f, 1500.0f};
    static constexpr Vec2 kJumpPoint{540.0f, 1300.0f};
    static constexpr float kTallestFloor = 12.0f;

    explicit RunWorld(std::uint64_t seed) {
        Log::SetQuiet(true);
        SetPresenceFlag(store_, SaveKeys::kDoneWithAgreement);
        SetPresenceFlag(store_, SaveKeys::kStartingCharacter);
        SetPresenceFlag(store_, "Quillby");
        SetPresenceFlag(store_, SaveKeys::PetKey("Quillby", SaveKeys::kActiveSuffix));
        services_.store = &store_;
        services_.physics = &physics_;
        services_.sprites = &sprites_;
        services_.random.Seed(seed);
        scene_ = std::make_unique<Scene>(services_);
        ui_.Attach(*scene_);
        scene_->CreateObject("Main Camera").AddComponent<Camera>();
        const ContentPaths content{QB_CONTENT_DIR};
        flow_ = &HomeSceneBuilder::Build(*scene_, content);
        RunSceneBuilder::Build(*scene_, *flow_, content);
        Frame();
        services_.input.FingerDown(0, kTitleTapPoint);
        Frame();
        services_.input.FingerUp(0, kTitleTapPoint);
        Frame();
        flow_->PlayArea();  // as the pet panel's start control does
        Frame();
    }
    ~RunWorld() {
        scene_->Quit();
        ui_.Detach();
        scene_.reset();
    }
    RunWorld(const RunWorld&) = delete;
    RunWorld& operator=(const RunWorld&) = delete;

    void Frame() {
        scene_->Tick(GameTime::kFrameSeconds);
        scene_->FinishFrame();
    }
    Input& input() { return services_.input; }
    static GameObject* runner() { return PlayAreaManager::i ? PlayAreaManager::i->runner() : nullptr; }

    /// The name of the live floor whose span holds the height (a floor's root is at its top).
    std::string FloorAt(float y) const {
        if (!PlayAreaManager::i) return {};
        for (ObjectId id : PlayAreaManager::i->liveFloors) {
            const GameObject* floor = scene_->Resolve(id);
            const float top = floor ? floor->transform().position().y : 0.0f;
            if (floor && y <= top && y > top - kTallestFloor) return floor->name();
        }
        return {};
    }

private:
    MemoryStore store_;
    SpriteLibrary sprites_;
    Box2dPhysics physics_;
    Services services_;
    UiSystem ui_;
    std::unique_ptr<Scene> scene_;
    GameStateManager* flow_ = nullptr;
};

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
    RunWorld world(seed);
    Player player(seed);
    RunOutcome outcome{.seed = seed};
    const int stallFrames = static_cast<int>(kStallSeconds * GameTime::kTargetFrameRate);
    const int capFrames = static_cast<int>(capSeconds * GameTime::kTargetFrameRate);
    Vec2 stillFrom;
    int stillSince = 0;
    bool stallReported = false;
    int frame = 0;
    for (; frame < capFrames; ++frame) {
        GameObject* runner = RunWorld::runner();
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
                                      PlayAreaManager::i->currentFloorLevel, world.FloorAt(at.y)});
        }
        if (world.input().PointerHeld()) {
            world.input().FingerUp(0, RunWorld::kJumpPoint);
        } else if (ai && player.WantsToPress(*ai)) {
            world.input().FingerDown(0, RunWorld::kJumpPoint);
        }
        world.Frame();
        outcome.floorLevel = PlayAreaManager::i ? PlayAreaManager::i->currentFloorLevel : 0;
    }
    outcome.seconds = static_cast<float>(frame) / GameTime::kTargetFrameRate;
    return outcome;
}

}  // namespace qb::soak
