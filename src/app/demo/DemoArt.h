// Art of the engine demonstration: a round critter, a grassy ledge, a glowing hoop, a soft sky.
#pragma once

#include "platform/PixelImage.h"

namespace qb {

class SpriteLibrary;

class DemoArt {
public:
    static PixelImage Critter(int size);
    static PixelImage Ledge(int width, int height);
    static PixelImage Hoop(int size);
    static PixelImage Sky(int width, int height);
    /// Registers every demo sprite under "demo/..." names.
    static void Register(SpriteLibrary& sprites);
};

}  // namespace qb
