// The potted plant skins: each plant with a pot of its own colour.
#pragma once

#include <span>

#include "decoration/DecorationBrush.h"

namespace qb {

class PlantArt {
public:
    /// The potted plants.
    static std::span<const DecorationPainting> Paintings();
};

}  // namespace qb
