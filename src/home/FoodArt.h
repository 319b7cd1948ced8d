// The foods as they look: glossy outlined stickers painted with the Painter, one per look, used for
// the food lying on the floor and for the shop's and feeding menu's pictures.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/PixelImage.h"

namespace qb {

class SpriteLibrary;

class FoodArt {
public:
    enum class Look { Drumstick, Fish, Shrimp, Croissant, Cupcake, Carrot, Broccoli, Apple, Strawberry };
    static constexpr Look kAll[] = {Look::Drumstick, Look::Fish,    Look::Shrimp,
                                    Look::Croissant, Look::Cupcake, Look::Carrot,
                                    Look::Broccoli,  Look::Apple,   Look::Strawberry};

    /// Pixel size of the sprite of a food lying on the floor, and its pixels per world unit.
    static constexpr int kWorldSize = 144;
    static constexpr float kWorldPixelsPerUnit = 200.0f;
    /// Pixel size of the interface picture; the interface scales it to its rect.
    static constexpr int kIconSize = 220;

    /// A size × size image of the food, the same pixels on every call; empty for sizes of 0 or less.
    static PixelImage Draw(Look look, int size);
    /// The look's name in content files, like "drumstick".
    static std::string_view Name(Look look);
    /// The look named `name`; nullopt for any other text.
    static std::optional<Look> FromName(std::string_view name);
    /// Sprite names: "food/drumstick" for the floor, "food/icon/drumstick" for the interface.
    static std::string WorldSprite(Look look);
    static std::string IconSprite(Look look);
    /// Registers both sprites of every look.
    static void RegisterAll(SpriteLibrary& library);
};

}  // namespace qb
