// One launch of the game: its services, physics, interface and scene, from start-up to quitting.
// A relaunch ends one session (its quit handlers run) and starts the next on the same store.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/UiSystem.h"
#include "platform/Vec2.h"
#include "platform/box2d/Box2dPhysics.h"

namespace qb {

class Clock;
class KeyValueStore;
class AudioMixer;
class SpriteLibrary;
class ClipBank;
class ScreenCapture;
class StandinServices;

/// Lends a session services of the platform's own in place of the stand-ins'.
using PlatformServiceLender = std::function<void(Services&)>;

/// What outlives a session: the store, the clock, the audio and the art.
struct Platform {
    KeyValueStore* store = nullptr;
    Clock* clock = nullptr;
    AudioMixer* audio = nullptr;
    SpriteLibrary* sprites = nullptr;
    ClipBank* clips = nullptr;
    ScreenCapture* screen = nullptr;
    /// The stand-ins for the phone's adverts, store, game services, sharing, permissions, links and
    /// haptics.
    StandinServices* standins = nullptr;
    /// The application's temporary cache folder.
    std::filesystem::path cacheFolder;
    /// The pet album's photo folder.
    std::filesystem::path albumFolder;
    /// A host's own services, lent over the stand-ins' (the browser's share sheet, vibration, links).
    PlatformServiceLender lendServices;
};

class GameSession {
public:
    enum class SceneKind { Game, Demo };

    GameSession(const Platform& platform, std::uint64_t seed, SceneKind kind);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Scene& scene() { return *scene_; }
    Services& services() { return services_; }
    UiSystem& ui() { return ui_; }
    /// The stand-ins for the phone's services; nullptr when the session runs without them.
    StandinServices* standins() const { return standins_; }

    /// Everything of one frame up to drawing; FinishFrame ends it. The platform services answer
    /// first, so what they answer always arrives in a frame after the one that asked.
    void Tick(float frameSeconds);
    void FinishFrame() { scene_->FinishFrame(); }
    void Quit() { scene_->Quit(); }

    /// Filled by the scene builder: adds the game's own state (game state, area) to `state`.
    std::function<void(nlohmann::json&)> describeState;
    /// Filled by the scene builder: places a named run content near the runner and returns it;
    /// nullptr with `error` saying why when it cannot.
    std::function<GameObject*(const std::string& name, Vec2 offsetFromRunner, std::string& error)>
        spawnRunContent;

private:
    Services services_;
    StandinServices* standins_ = nullptr;
    Box2dPhysics physics_;
    UiSystem ui_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace qb
