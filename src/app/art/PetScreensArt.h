// The art of the title and the pet screens: the logo's emblem (a rosette with the mascot's face), the
// mystery gift that stands for a random pet, and the soft card behind shop rows and starter choices.
#pragma once

#include "pets/PetAppearance.h"
#include "platform/PixelImage.h"

namespace qb {

class SpriteLibrary;

class PetScreensArt {
public:
    static constexpr const char* kEmblemSprite = "title/emblem";
    static constexpr const char* kMysterySprite = "shop/mystery";
    /// A 9-slice card, stretched to any size.
    static constexpr const char* kCardSprite = "ui/card";
    /// A gold medallion for the "2" of the logo.
    static constexpr const char* kMedalSprite = "title/medal";

    static constexpr int kEmblemSize = 640;
    static constexpr int kMysterySize = 512;
    static constexpr int kCardSize = 96;
    static constexpr int kMedalSize = 256;

    /// A scalloped gold rosette with a sky-blue face, little twinkles, and the mascot's head in the middle.
    static PixelImage Emblem(const PetAppearance& mascot, int size);
    /// A wrapped gift with a bow and a question mark on its front.
    static PixelImage MysteryGift(int size);
    /// A light rounded card with a thin edge and a soft lip.
    static PixelImage Card(int size);
    /// A round gold medallion with a rim.
    static PixelImage Medal(int size);
    /// Registers the four, with `mascot`'s face on the emblem.
    static void RegisterAll(SpriteLibrary& library, const PetAppearance& mascot);
};

}  // namespace qb
