// What the platform lends the scene: time, randomness, input, the store, physics, audio, art, the clock,
// and the platform's own services (adverts, in-app store, game services).
#pragma once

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
    bool quitRequested = false;        ///< set by the game to quit; the loop ends after the frame
};

}  // namespace qb
