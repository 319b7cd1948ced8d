// The gadgets' procedural art: the leaf shield, the acorn popper and the shots it pops.
#pragma once

#include <array>
#include <string_view>

#include "platform/PixelImage.h"

namespace qb {

class SpriteLibrary;

class GadgetArt {
public:
    static constexpr float kPixelsPerUnit = 64.0f;
    static constexpr const char* kLeafShield = "gadget/leafShield";
    static constexpr const char* kAcornPopper = "gadget/acornPopper";
    /// The popper's shots; each shot shows one of them.
    static constexpr std::array<const char*, 3> kShots{"gadget/shot/acorn", "gadget/shot/berry",
                                                       "gadget/shot/pebble"};

    /// The sprite of that name as it is painted; an empty image for an unknown name.
    static PixelImage Paint(std::string_view sprite);
    static void RegisterAll(SpriteLibrary& library);
};

}  // namespace qb
