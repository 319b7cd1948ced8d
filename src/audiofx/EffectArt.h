// How the shared effects look: their particle sprites (gold stars, soft cloud puffs, sparkles),
// painted with the Painter, and the burst settings that throw them.
#pragma once

#include <string_view>

#include "platform/PixelImage.h"

namespace qb {

class ParticleBurst;
class SpriteLibrary;

class EffectArt {
public:
    static constexpr std::string_view kStarSprite = "fx/star";
    static constexpr std::string_view kPuffSprite = "fx/puff";
    static constexpr std::string_view kSparkleSprite = "fx/sparkle";
    /// Effects draw above the pets and the food.
    static constexpr int kSortingLayer = 5;

    /// A plump gold star with an ink outline and a glint.
    static PixelImage Star(int size);
    /// A soft round cloud puff.
    static PixelImage Puff(int size);
    /// Registers the three particle sprites.
    static void RegisterAll(SpriteLibrary& library);

    /// A burst of spinning stars thrown all round: something was hit.
    static void StyleHit(ParticleBurst& burst, const SpriteLibrary* sprites);
    /// A few puffs that swell, drift up and fade: a small poof.
    static void StylePoof(ParticleBurst& burst, const SpriteLibrary* sprites);
    /// A quick ring of small sparkles: a finger touched the screen.
    static void StyleTap(ParticleBurst& burst, const SpriteLibrary* sprites);
};

}  // namespace qb
