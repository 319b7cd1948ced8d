// Turns polylines into the polygons a stroke covers, so the nonzero fill can draw strokes.
#pragma once

#include <span>
#include <vector>

#include "platform/Path.h"

namespace qb {

/// Polygons whose nonzero union is everything within `halfWidth` of the polylines: one quad per
/// segment, a disc at each cap and sharp corner (round joins and caps), a wedge at gentle corners.
/// All are wound the same way, so overlaps never cancel. Discs are flattened to within `tolerance`.
std::vector<Polyline> StrokeOutline(std::span<const Polyline> lines, float halfWidth, float tolerance);

}  // namespace qb
