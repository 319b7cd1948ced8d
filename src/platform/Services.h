// What the platform lends the scene: time, randomness, input, the store, physics, audio, art, the clock,
// and the platform's own services (adverts, in-app store, game services, sharing, permissions, links,
// haptics).
#pragma once

#include <filesystem>

#include "platform/GameTime.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace qb {

class Clock;
class KeyValueStore;
class PhysicsSystem;
class AudioMixer;
class ClipBank;
class AdsClient;
class InAppStore;
class GameServices;
class ScreenCapture;
class SpriteLibrary;
class ShareSheet;
class RuntimePermissions;
class LinkOpener;
class Haptics;

struct Services {
    GameTime time;
    Random random;
    Input input;
    Clock* clock = nullptr;
    KeyValueStore* store = nullptr;
    PhysicsSystem* physics = nullptr;  ///< none in scenes that need no physics
    AudioMixer* audio = nullptr;       ///< none in scenes that need no sound
    ClipBank* clips = nullptr;         ///< the synthesized sound clips
    SpriteLibrary* sprites = nullptr;  ///< the procedural art, registered by name
    ScreenCapture* screen = nullptr;   ///< writes what the screen shows to a PNG
    AdsClient* ads = nullptr;          ///< the video adverts; none where they cannot run
    InAppStore* purchases = nullptr;   ///< the in-app store; none where nothing can be bought
    GameServices* gameServices = nullptr;  ///< the game-services account; none where there is none
    ShareSheet* share = nullptr;              ///< the system share sheet; none where nothing can be shared
    RuntimePermissions* permissions = nullptr;  ///< none where the platform asks for none
    LinkOpener* links = nullptr;              ///< opens addresses outside the game; none where it cannot
    Haptics* haptics = nullptr;               ///< the vibration motor; none where there is none
    /// The application's temporary cache folder (the system may empty it); empty where there is none.
    std::filesystem::path cacheFolder;
    /// Where the pet album keeps its photos, beside the save; empty where there is none.
    std::filesystem::path albumFolder;
    bool quitRequested = false;        ///< set by the game to quit; the loop ends after the frame
};

}  // namespace qb
