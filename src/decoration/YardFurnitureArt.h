// The Backyard's furniture skins: garden benches standing on the lawn and the fences along its back.
#pragma once

#include <span>

#include "decoration/DecorationBrush.h"

namespace qb {

class YardFurnitureArt {
public:
    /// The benches and fences.
    static std::span<const DecorationPainting> Paintings();
};

}  // namespace qb
