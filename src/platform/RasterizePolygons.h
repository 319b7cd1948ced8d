// Antialiased nonzero-winding fill of polygons: supersampled scanlines with exact horizontal coverage.
#pragma once

#include <span>

#include "platform/CoverageMask.h"
#include "platform/Path.h"
#include "platform/PixelRect.h"

namespace qb {

/// Coverage of the region the contours enclose under the nonzero rule, in pixel coordinates, limited to
/// `clip`. Every contour counts as closed. The mask spans the contours' bounds within the clip.
CoverageMask RasterizePolygons(std::span<const Polyline> contours, const PixelRect& clip);

}  // namespace qb
