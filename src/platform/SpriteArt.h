// Engine-wide procedural sprites (coin, cloud, particle, sparkle, panel, button, bar), drawn with the
// Painter.
#pragma once

#include "platform/Palette.h"
#include "platform/PixelImage.h"

namespace qb {

/// The colours of a coin: its lit rim, its face, the deep shade of both and its ink.
struct CoinTint {
    Color light = Palette::kGoldLight;
    Color face = Palette::kGold;
    Color deep = Palette::kGoldDeep;
    Color ink = Palette::kGoldInk;
};

/// Each function draws a fresh image of the requested pixel size, the same pixels on every call.
/// Sizes of 0 or less give an empty image. UI pieces leave a margin inside the image for their shadow.
class SpriteArt {
public:
    /// A gold coin: outlined rim, recessed face with an embossed paw, a glint on the rim.
    static PixelImage Coin(int size, const CoinTint& tint = {});
    /// A fluffy cloud `width` wide and kCloudAspect × width tall.
    static PixelImage Cloud(int width);
    /// A soft white dot fading to transparent, for tinting in particle effects.
    static PixelImage Particle(int size);
    /// A four-pointed twinkle with a warm glow.
    static PixelImage Sparkle(int size);
    /// A rounded cream panel with a darker bottom lip and a soft shadow.
    static PixelImage Panel(int width, int height);
    /// A rounded button in `face` colour: light top, darker bottom edge, soft shadow.
    static PixelImage Button(int width, int height, const Color& face = Palette::kMint);
    /// A pill-shaped bar track with a pill of `fill` colour covering `fraction` (0..1) of it.
    static PixelImage Bar(int width, int height, float fraction, const Color& fill = Palette::kRose);

    static constexpr float kCloudAspect = 0.62f;
};

}  // namespace qb
