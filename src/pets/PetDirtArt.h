// The mucky overlays shown on a dirty pet: brown smudges and specks sitting on its head or body.
#pragma once

#include "pets/PetBrush.h"
#include "pets/PetLayout.h"

namespace qb {

class PetDirtArt {
public:
    /// Paints the dirt for `part` (PetPart::Head or PetPart::Body) in that part's space, kept inside
    /// its silhouette so it lines up with the part it sits on.
    static void Paint(PetBrush& brush, const PetLayout& layout, PetPart part);
};

}  // namespace qb
