// A pet's tail: a nub, a cotton puff, a long curl, a bushy plume, tail feathers or a short wagger.
#pragma once

#include <vector>

#include "pets/PetBrush.h"
#include "pets/PetLayout.h"
#include "platform/BoundingBox.h"

namespace qb {

/// Everything is in tail space: origin at the tail's root, where it turns when it wags; y up; the
/// tail reaches back towards -x.
class PetTailArt {
public:
    /// The shapes the tail's outline goes round; a long tail is a chain of capsules along its curve.
    static std::vector<Shape> Silhouette(const PetLayout& layout);
    /// A box holding everything the tail draws.
    static BoundingBox Bounds(const PetLayout& layout);
    static void Paint(PetBrush& brush, const PetLayout& layout);
};

}  // namespace qb
