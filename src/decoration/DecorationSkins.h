// One look of a decoration: the sprite it is drawn with and what it costs.
#pragma once

#include <cstdint>
#include <string>

namespace qb {

struct DecorationSkins {
    /// Name of the skin's sprite: it names the skin in saved keys and to the player, so it is unique
    /// across the game.
    std::string decoSkins;
    /// Price in coins.
    std::int32_t decoPrice = 0;
    /// The painting that draws the sprite (see DecorationArt).
    std::string art;
};

}  // namespace qb
