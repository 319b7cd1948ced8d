// The wall skins: a curtained window with a view outside, and framed pictures hung on a nail.
#pragma once

#include <span>

#include "decoration/DecorationBrush.h"

namespace qb {

class WallArt {
public:
    /// The windows and pictures.
    static std::span<const DecorationPainting> Paintings();
};

}  // namespace qb
