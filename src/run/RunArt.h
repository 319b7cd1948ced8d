// The run's procedural art: the tower's walls and ledges, the hazards, the rising goo with its face,
// the sky and its parallax layers, the clouds, the HUD icons and the screen dirt.
#pragma once

#include <string>

#include "platform/PixelImage.h"

namespace qb {

class SpriteLibrary;

class RunArt {
public:
    /// World art is painted at this many pixels per world unit.
    static constexpr float kPixelsPerUnit = 24.0f;
    /// The backdrop layers are 540 × 960 pictures spanning this many world units in height.
    static constexpr float kBackdropHeight = 48.0f;

    static constexpr const char* kSpikes = "run/spikes";
    static constexpr const char* kSaw = "run/sawflower";
    static constexpr const char* kSeedPod = "run/seedpod";
    static constexpr const char* kSeed = "run/seed";
    static constexpr const char* kRaft = "run/raft";
    static constexpr const char* kGoo = "run/goo";
    static constexpr const char* kSky = "run/sky";
    static constexpr const char* kFarLayer = "run/far";
    static constexpr const char* kNearLayer = "run/near";
    static constexpr const char* kCloud = "run/cloud";
    static constexpr const char* kHeart = "run/icon/heart";
    static constexpr const char* kShieldIcon = "run/icon/shield";
    static constexpr const char* kBoostIcon = "run/icon/boost";
    static constexpr const char* kMagnetIcon = "run/icon/magnet";
    /// The first run's lessons: a down arrow onto a creature, and a turn through one.
    static constexpr const char* kStompIcon = "run/icon/stomp";
    static constexpr const char* kSpinIcon = "run/icon/spin";
    static constexpr const char* kVignette = "run/vignette";
    static constexpr const char* kScreenDirt = "run/dirt";
    static constexpr const char* kHudBand = "run/hudBand";

    /// World sizes, in world units.
    static constexpr float kSpikesWidth = 3.0f, kSpikesHeight = 1.2f;
    static constexpr float kSeedPodSize = 1.8f;
    static constexpr float kSeedSize = 0.8f;
    static constexpr float kGooWidth = 34.0f, kGooHeight = 40.0f;
    static constexpr float kRaftHeight = 1.0f;

    /// A wooden wall post `height` world units tall, wrapped in a vine.
    static PixelImage Wall(float thickness, float height);
    /// A grassy ledge `width` world units wide.
    static PixelImage Ledge(float width, float thickness);
    static PixelImage Spikes();
    /// A flower with saw-tooth petals and a cross little face, `radius` world units.
    static PixelImage SawFlower(float radius);
    static PixelImage SeedPod();
    static PixelImage Seed();
    /// A small cloud raft with a propeller leaf, `width` world units wide.
    static PixelImage Raft(float width);
    /// The shadowy goo: a wavy, dripping top edge with a grinning face, filled below.
    static PixelImage Goo();
    static PixelImage Sky(int width, int height);
    /// Tileable upward: what leaves the top comes back at the bottom.
    static PixelImage FarLayer(int width, int height);
    static PixelImage NearLayer(int width, int height);
    static PixelImage HudIcon(const char* name, int size);
    static PixelImage Vignette(int width, int height);
    static PixelImage ScreenDirt(int width, int height);
    /// The HUD's band across the top of the screen: opaque cream with a trimmed lower edge.
    static PixelImage HudBand(int width, int height);

    /// The sprite of a wall of this size, registered on first use ("run/wall/1.4x12").
    static std::string WallSprite(SpriteLibrary& library, float thickness, float height);
    /// The sprite of a ledge of this size, registered on first use.
    static std::string LedgeSprite(SpriteLibrary& library, float width, float thickness);
    static std::string SawSprite(SpriteLibrary& library, float radius);
    static std::string RaftSprite(SpriteLibrary& library, float width);
    /// Registers the fixed sprites (hazards, goo, backdrops, cloud, icons, overlays).
    static void RegisterAll(SpriteLibrary& library);
};

}  // namespace qb
