// The pictures of home life: the poop (a swirly chocolate dollop with a shine, a smile and tiny stink
// lines) and the speech-bubble marks a pet shows over its head when it spots food.
#pragma once

#include <string_view>

#include "platform/PixelImage.h"

namespace qb {

class SpriteLibrary;

class HomeLifeArt {
public:
    static constexpr std::string_view kPoopSprite = "home/poop";
    /// "!" over a pet heading for ordinary food, "!!!" for its favourite.
    static constexpr std::string_view kOrdinaryMarkSprite = "home/mark/ordinary";
    static constexpr std::string_view kFavouriteMarkSprite = "home/mark/favourite";

    /// Pixel sizes and pixels per world unit of the sprites.
    static constexpr int kPoopSize = 128;
    static constexpr float kPoopPixelsPerUnit = 165.0f;
    static constexpr int kMarkSize = 112;
    static constexpr float kMarkPixelsPerUnit = 190.0f;

    /// A size × size poop, the same pixels on every call; empty for sizes of 0 or less.
    static PixelImage Poop(int size);
    /// A size × size speech bubble holding `exclamations` marks (1 to 3), its tail at the bottom.
    static PixelImage Mark(int size, int exclamations);
    /// Registers the poop and both marks; the mark sprites pivot on the tip of their tail.
    static void RegisterAll(SpriteLibrary& library);
};

}  // namespace qb
