/*
 * Paints the particle sprites for three effects and holds the burst settings that go with them.
 * RegisterAll hands the painters to the sprite library under fixed names. The Style functions
 * later copy one fixed look into a caller's burst and find its sprite by that name, so
 * registration has to come first. Shapes are measured as shares of the image size, so the
 * paintings keep their proportions at other sizes.
 */
#include "audiofx/EffectArt.h"

#include <algorithm>
#include <cmath>

#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/ParticleBurst.h"
#include "platform/SpriteArt.h"
#include "platform/SpriteLibrary.h"

namespace qb {
namespace {

constexpr int kParticleSize = 96;
// At 96 pixels a sprite is 0.6 world units across by itself.
constexpr float kParticlePixelsPerUnit = 160.0f;

// Star, as shares of the image size.
constexpr float kStarOuter = 0.42f, kStarInner = 0.22f, kStarCorner = 0.05f;
// The part that shows outside the star. The stroke is drawn twice as wide, because the fill then
// covers its inner half.
constexpr float kStarOutline = 0.045f;
constexpr float kStarGlintAlpha = 0.8f;

// Puff: three overlapping balls, as shares of the image size.
struct Ball {
    Vec2 center;
    float radius;
};
// The side balls are 0.32 apart with radii adding up to 0.44, so they overlap and the puff has no
// hole. The outline still fits: the leftmost edge is 0.34 - 0.22 - 0.025 = 0.095.
constexpr Ball kPuffBalls[] = {{{0.34f, 0.58f}, 0.22f}, {{0.66f, 0.58f}, 0.22f}, {{0.5f, 0.42f}, 0.27f}};
constexpr float kPuffOutline = 0.025f;
constexpr float kPuffOutlineAlpha = 0.55f;

/// The settings of one effect's burst; sizes in world units, speeds in world units per second.
struct BurstLook {
    // The values below are defaults for whatever a look does not name. The tap look, for one,
    // keeps zero gravity and a size jitter of 0.3.
    std::string_view sprite;
    int count = 10;
    float minSpeed = 2.0f, maxSpeed = 5.0f;
    float gravity = 0.0f;  ///< negative drifts up
    float minLifetime = 0.4f, maxLifetime = 0.7f;
    float startSize = 0.4f, endSize = 0.1f;
    float sizeJitter = 0.3f;
    float maxSpin = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
};

// Stars fly out fast, fall under positive gravity and shrink to a fifth of their size while fading
// from white.
constexpr BurstLook kHit{.sprite = EffectArt::kStarSprite,
                         .count = 10,
                         .minSpeed = 2.5f,
                         .maxSpeed = 5.0f,
                         .gravity = 3.0f,
                         .minLifetime = 0.35f,
                         .maxLifetime = 0.6f,
                         .startSize = 0.5f,
                         .endSize = 0.1f,
                         .maxSpin = 360.0f};
// Puffs work the other way round: slow, drifting up, and growing from 0.5 to 0.95 as they fade,
// like smoke thinning out.
constexpr BurstLook kPoof{.sprite = EffectArt::kPuffSprite,
                          .count = 9,
                          .minSpeed = 0.8f,
                          .maxSpeed = 2.0f,
                          .gravity = -0.8f,
                          .minLifetime = 0.45f,
                          .maxLifetime = 0.8f,
                          .startSize = 0.5f,
                          .endSize = 0.95f,
                          .sizeJitter = 0.35f,
                          .maxSpin = 60.0f};
// The smallest and shortest burst, with no particle lasting beyond 0.45 seconds. The end color is
// clear, so sparkles change hue and fade together.
constexpr BurstLook kTap{.sprite = EffectArt::kSparkleSprite,
                         .count = 7,
                         .minSpeed = 1.2f,
                         .maxSpeed = 2.6f,
                         .minLifetime = 0.25f,
                         .maxLifetime = 0.45f,
                         .startSize = 0.38f,
                         .endSize = 0.05f,
                         .maxSpin = 180.0f,
                         .startColor = Palette::kSparkleCore,
                         .endColor = Palette::kSparkleGlow.WithAlpha(0.0f)};

// Overwrites each setting a look has, so a burst can be restyled without keeping values from its
// former look. A field added to BurstLook has no effect until it is copied here. Without a library
// the sprite id is empty but the motion is still set.
void Apply(const BurstLook& look, ParticleBurst& burst, const SpriteLibrary* sprites) {
    burst.sprite = sprites ? sprites->Find(look.sprite) : SpriteId{};
    burst.count = look.count;
    burst.minSpeed = look.minSpeed;
    burst.maxSpeed = look.maxSpeed;
    burst.gravity = look.gravity;
    burst.minLifetime = look.minLifetime;
    burst.maxLifetime = look.maxLifetime;
    burst.startSize = look.startSize;
    burst.endSize = look.endSize;
    burst.sizeJitter = look.sizeJitter;
    burst.maxSpin = look.maxSpin;
    burst.startColor = look.startColor;
    burst.endColor = look.endColor;
    burst.sortingLayer = EffectArt::kSortingLayer;
}

}  // namespace

PixelImage EffectArt::Star(int size) {
    PixelImage image(size, size);
    // An image without pixels is returned before a painter is made for it.
    if (image.empty()) return image;
    Painter p(image);
    const float s = static_cast<float>(size);
    // Slightly below the middle, because a five-pointed star reaches higher than it reaches down.
    // The top tip lands at 0.52 - 0.42 = 0.10 of the height and the lower tips near 0.86, which
    // leaves similar room at both ends.
    const Vec2 center{s * 0.5f, s * 0.52f};
    const Shape star = Shape::Star(center, 5, s * kStarOuter, s * kStarInner, -90.0f, s * kStarCorner);
    // Has to come before the fill. At 96 pixels the stroke is 8.64 wide and the fill hides the
    // inner half, leaving an outline of about 4.3.
    p.Stroke(star, s * kStarOutline * 2.0f, Palette::kGoldInk);
    p.Fill(star, Paint::Linear({0.0f, s * 0.1f}, {0.0f, s * 0.9f}, Palette::kGoldLight, Palette::kGoldDeep));
    // The offset is kept to at least one pixel, so the highlight does not vanish on a small image.
    p.InnerHighlight(star, {0.0f, std::max(1.0f, s * 0.04f)}, 1, Palette::kShine.WithAlpha(0.6f));
    p.Fill(Shape::Ellipse(center + Vec2{-s * 0.08f, -s * 0.1f}, {s * 0.06f, s * 0.035f}, -30.0f),
           Palette::kShine.WithAlpha(kStarGlintAlpha));
    return image;
}

PixelImage EffectArt::Puff(int size) {
    PixelImage image(size, size);
    if (image.empty()) return image;
    Painter p(image);
    const float s = static_cast<float>(size);
    // The balls are joined into one mask before painting, so the shading runs across the whole
    // puff instead of starting again on each ball.
    CoverageMask puff;
    for (const Ball& ball : kPuffBalls)
        puff.Unite(p.FillCoverage(Shape::Circle(ball.center * s, ball.radius * s)));
    CoverageMask rim;
    for (const Ball& ball : kPuffBalls) {
        rim.Unite(p.StrokeCoverage(Shape::Circle(ball.center * s, ball.radius * s), s * kPuffOutline * 2.0f));
    }
    // Takes away the inner half of each ring and the arcs that cross neighboring balls, leaving
    // just the outer contour, 2.4 pixels wide at size 96. All the balls must be in the puff mask
    // by now, or their seams would stay.
    rim.Subtract(puff);
    p.FillMask(rim, Palette::kCloudInk.WithAlpha(kPuffOutlineAlpha));
    p.FillMask(puff, Paint::Radial({s * 0.42f, s * 0.36f}, s * 0.5f, Palette::kCloud, Palette::kCloudShade));
    // The offset points up, opposite to the star's, and the color is the shade, so this pass
    // darkens an edge rather than lighting one.
    p.InnerHighlight(puff, {0.0f, -std::max(1.0f, s * 0.05f)}, 2, Palette::kCloudShade);
    return image;
}

void EffectArt::RegisterAll(SpriteLibrary& library) {
    library.Register(kStarSprite, {[] { return Star(kParticleSize); }, kParticlePixelsPerUnit});
    library.Register(kPuffSprite, {[] { return Puff(kParticleSize); }, kParticlePixelsPerUnit});
    // The sparkle's painting comes from the shared sprite art; only its particle size and scale
    // are set here, to match the other two.
    library.Register(kSparkleSprite,
                     {[] { return SpriteArt::Sparkle(kParticleSize); }, kParticlePixelsPerUnit});
}

void EffectArt::StyleHit(ParticleBurst& burst, const SpriteLibrary* sprites) {
    Apply(kHit, burst, sprites);
}

void EffectArt::StylePoof(ParticleBurst& burst, const SpriteLibrary* sprites) {
    Apply(kPoof, burst, sprites);
}

void EffectArt::StyleTap(ParticleBurst& burst, const SpriteLibrary* sprites) {
    Apply(kTap, burst, sprites);
}

}  // namespace qb
