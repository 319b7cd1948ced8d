// The furniture skins: beds seen from the side with a quilt draped over, floor lamps glowing round
// their shades, and rugs lying flat on the floor.
#pragma once

#include <span>

#include "decoration/DecorationBrush.h"

namespace qb {

class FurnitureArt {
public:
    /// The beds, lamps and rugs.
    static std::span<const DecorationPainting> Paintings();
};

}  // namespace qb
