// A pet's body seen from the side: the coat (quills, ruff, down and wing), belly and markings.
#pragma once

#include <vector>

#include "pets/PetBrush.h"
#include "pets/PetLayout.h"
#include "platform/BoundingBox.h"

namespace qb {

/// Everything is in body space: origin at the bottom of the body, y up, the front towards +x.
class PetBodyArt {
public:
    /// The shapes the body's outline goes round.
    static std::vector<Shape> Silhouette(const PetLayout& layout);
    /// A box holding everything the body draws.
    static BoundingBox Bounds(const PetLayout& layout);
    static void Paint(PetBrush& brush, const PetLayout& layout);
};

}  // namespace qb
