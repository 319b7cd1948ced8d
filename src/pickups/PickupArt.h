// The pick-ups' procedural art: the gold and the rose coin, the coin's twinkle and the sparks of a
// collected one, the four power-up orbs with their glow, the magnet's pull ring, and the runner's
// boost sunglasses and shield bubble.
#pragma once

#include <string>

#include "pickups/PickupCatalogue.h"
#include "pickups/PowerUpType.h"
#include "platform/Color.h"
#include "platform/PixelImage.h"

namespace qb {

class SpriteLibrary;

class PickupArt {
public:
    static constexpr float kPixelsPerUnit = 64.0f;

    static constexpr const char* kTwinkle = "pickup/twinkle";
    static constexpr const char* kSpark = "pickup/spark";
    static constexpr const char* kGlow = "pickup/glow";
    static constexpr const char* kMagnetRing = "pickup/magnetRing";
    static constexpr const char* kShades = "pickup/shades";
    static constexpr const char* kShieldBubble = "pickup/shieldBubble";

    /// World sizes, in world units.
    static constexpr float kCoinSize = 1.3f;
    static constexpr float kRoseCoinSize = 1.75f;
    static constexpr float kOrbSize = 2.6f;
    static constexpr float kGlowSize = 4.0f;

    /// The colour each power-up's orb, glow and burst take.
    static Color Tint(PowerUpType type);
    static std::string CoinSprite(CoinLook look);
    static std::string PowerUpSprite(PowerUpType type);
    static float CoinSize(CoinLook look) { return look == CoinLook::Rose ? kRoseCoinSize : kCoinSize; }

    /// A glassy orb holding the power-up's emblem: a horseshoe magnet, a pair of cool sunglasses on
    /// an up-arrow, a hamster ball, a heart potion.
    static PixelImage Orb(PowerUpType type, int size);
    /// The boost's sunglasses, `width` pixels wide.
    static PixelImage Shades(int width);
    /// The shield: a clear bubble with a shine and a faint ring of air holes.
    static PixelImage ShieldBubble(int size);
    /// A soft round glow, for tinting behind pick-ups.
    static PixelImage Glow(int size);
    /// The magnet's reach: a faint golden dashed ring.
    static PixelImage MagnetRing(int size);

    /// Registers every pick-up sprite, painted on first use.
    static void RegisterAll(SpriteLibrary& library);
};

}  // namespace qb
