/*
 * Paints a sunburst as twelve separate wedges sharing one radial gradient, with a bright disc over
 * the point where they meet, and registers it as a sprite. Everything is measured from the image's
 * middle, so the picture can be turned about its centre.
 */
#include "app/art/RewardArt.h"

#include <cmath>
#include <numbers>

#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/Path.h"
#include "platform/Shape.h"
#include "platform/SpriteLibrary.h"

namespace qb {
namespace {

// Rays sit 30 degrees apart, so a half width of 9 leaves gaps of 12 degrees; at 15 they would
// merge.
constexpr float kRayHalfWidthDegrees = 9.0f;

}  // namespace

PixelImage RewardArt::Ray(int size) {
    PixelImage image(size, size);
    if (image.empty()) return image;
    Painter p(image);
    const float half = static_cast<float>(size) * 0.5f;
    const Vec2 middle{half, half};
    // Alpha reaches zero at the wedge tips, which hides their straight outer edges.
    const Paint glow = Paint::Radial(middle, half,
                                     {{0.0f, Palette::kGoldLight.WithAlpha(0.95f)},
                                      {0.55f, Palette::kGold.WithAlpha(0.55f)},
                                      {1.0f, Palette::kGold.WithAlpha(0.0f)}});
    auto at = [&](float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        return middle + Vec2{std::cos(radians), std::sin(radians)} * half;
    };
    for (int ray = 0; ray < kRayCount; ++ray) {
        const float angle = 360.0f * static_cast<float>(ray) / kRayCount;
        const Vec2 wedge[] = {middle, at(angle - kRayHalfWidthDegrees), at(angle + kRayHalfWidthDegrees)};
        p.Fill(Shape::Polygon(wedge), glow);
    }
    p.Fill(Shape::Circle(middle, half * 0.3f), Paint::Radial(middle, half * 0.3f, Palette::kGoldLight.WithAlpha(0.9f),
                                                             Palette::kGoldLight.WithAlpha(0.0f)));
    return image;
}

void RewardArt::RegisterAll(SpriteLibrary& library) {
    library.Register(kRaySprite, {[] { return Ray(kRaySize); }});
}

}  // namespace qb
