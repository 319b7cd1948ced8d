// The art of reward screens: the sunburst of rays that turns behind a reward.
#pragma once

#include "platform/PixelImage.h"

namespace qb {

class SpriteLibrary;

class RewardArt {
public:
    static constexpr const char* kRaySprite = "reward/ray";
    static constexpr int kRaySize = 512;
    static constexpr int kRayCount = 12;

    /// Soft gold rays from the middle, fading out towards the edge, on a transparent square.
    static PixelImage Ray(int size);
    static void RegisterAll(SpriteLibrary& library);
};

}  // namespace qb
