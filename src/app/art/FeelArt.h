// The pictures of the game's feedback: the glow of danger along the run screen's bottom edge and
// the pointer that shows a new player their pet.
#pragma once

#include "platform/PixelImage.h"

namespace qb {

class SpriteLibrary;

class FeelArt {
public:
    static constexpr const char* kDangerEdgeSprite = "fx/dangerEdge";
    static constexpr const char* kPointerSprite = "home/pointer";
    /// The pointer's pixels per world unit: about one world unit tall at home.
    static constexpr float kPointerPixelsPerUnit = 120.0f;

    /// A glow rising from the bottom edge: hot rose at the edge, fading to nothing at the top.
    static PixelImage DangerEdge(int width, int height);
    /// A plump gold arrow pointing down, with an ink outline and a shine.
    static PixelImage Pointer(int size);
    static void RegisterAll(SpriteLibrary& library);
};

}  // namespace qb
