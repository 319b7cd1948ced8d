// A pet's head: ears, the round head with its face patch and markings, big eyes, cheeks and snout.
#pragma once

#include <vector>

#include "pets/PetBrush.h"
#include "pets/PetLayout.h"
#include "platform/BoundingBox.h"

namespace qb {

/// Everything is in head space: origin at the neck, y up, the face turned towards +x.
class PetHeadArt {
public:
    /// The shapes the head's outline goes round: the head, its ears, a snout that stands out, quills.
    static std::vector<Shape> Silhouette(const PetLayout& layout);
    /// A box holding everything the head draws.
    static BoundingBox Bounds(const PetLayout& layout);
    static void Paint(PetBrush& brush, const PetLayout& layout);
};

}  // namespace qb
