// The Backyard's growing things: trees, flower beds and ponds, painted in the decorations' style.
#pragma once

#include <span>

#include "decoration/DecorationBrush.h"

namespace qb {

class GardenArt {
public:
    /// The trees, flower beds and ponds.
    static std::span<const DecorationPainting> Paintings();
};

}  // namespace qb
