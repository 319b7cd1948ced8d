// A pet's leg: a furry leg with a round paw (a haunch on the back legs), or a thin leg with a webbed
// foot; the legs on the far side are painted a shade deeper.
#pragma once

#include <vector>

#include "pets/PetBrush.h"
#include "pets/PetLayout.h"
#include "platform/BoundingBox.h"

namespace qb {

/// Everything is in leg space: origin at the top of the leg, where it swings; the ground is
/// the leg's height below; the toes point towards +x.
class PetLegArt {
public:
    /// The shapes the leg's outline goes round; `leg` is one of the four leg parts.
    static std::vector<Shape> Silhouette(const PetLayout& layout, PetPart leg);
    /// A box holding everything the leg draws.
    static BoundingBox Bounds(const PetLayout& layout, PetPart leg);
    static void Paint(PetBrush& brush, const PetLayout& layout, PetPart leg);
};

}  // namespace qb
