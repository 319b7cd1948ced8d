// The ray shown behind a reward (a received pet, the daily reward): a soft golden sunburst that
// spins with RewardRaySpin.
#pragma once

#include "platform/PixelImage.h"
#include "platform/Scene.h"
#include "platform/Vec2.h"

namespace qb {

class SpriteLibrary;

class RewardRay {
public:
    static constexpr const char* kSprite = "reward/ray";
    static constexpr float kPixelsPerUnit = 64.0f;
    /// The sprite's own size in world units.
    static constexpr Vec2 kSize{6.0f, 6.0f};

    static PixelImage Paint();
    /// Registers the sprite (painted on first use).
    static void Register(SpriteLibrary& library);
    /// A world object drawing the ray at `diameter` world units on `sortingLayer` and `sortingOrder`,
    /// spinning. Without a library it draws nothing but spins the same.
    static ObjectTemplate Template(SpriteLibrary* sprites, float diameter, int sortingLayer,
                                   int sortingOrder);
};

}  // namespace qb
