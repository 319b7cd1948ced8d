#include "platform/SpriteArt.h"

#include <algorithm>
#include <cmath>

#include "platform/Painter.h"

namespace qb {

namespace {

// Outlines: a share of a sprite's smaller side, never thinner than what still reads.
constexpr float kOutlineShare = 0.05f;
constexpr float kMinOutline = 1.5f;
// How strongly shine (white) overlays show, as alpha of Palette::kShine.
constexpr float kRimShine = 0.55f;
constexpr float kFaceShine = 0.6f;
constexpr float kGlossTopShine = 0.55f, kGlossBottomShine = 0.1f;

float OutlineWidth(float size, float share) {
    return std::max(kMinOutline, size * share);
}

// --- Coin ---------------------------------------------------------------------------------------
constexpr float kCoinFaceShare = 0.74f;      // face radius / rim radius
constexpr float kCoinFaceRingShare = 0.45f;  // ring around the face / outline
constexpr float kCoinFaceRingTint = 0.25f;
constexpr float kCoinPawScale = 0.58f;      // paw unit / rim radius
constexpr float kCoinEmbossShare = 0.035f;  // emboss offset / rim radius
constexpr float kMinEmboss = 0.75f;
constexpr float kCoinEmbossShadeTint = 0.3f;
constexpr float kCoinEmbossLightTint = 0.4f;
// The glint: a streak on the rim at the upper left and a dot further round, sized by the rim band.
constexpr float kGlintAngle = -140.0f, kGlintTilt = -50.0f;
constexpr Vec2 kGlintRadii{0.75f, 0.28f};
constexpr float kGlintDotAngle = -103.0f, kGlintDotRadius = 0.17f;

struct Pad {
    Vec2 center, radii;
    float rotation;
};
// A paw print in paw units: the big pad, then four toes fanned above it.
constexpr Pad kPawPads[] = {
    {{0.0f, 0.28f}, {0.44f, 0.34f}, 0.0f},     {{-0.56f, -0.16f}, {0.15f, 0.19f}, -25.0f},
    {{-0.21f, -0.50f}, {0.15f, 0.20f}, -8.0f}, {{0.21f, -0.50f}, {0.15f, 0.20f}, 8.0f},
    {{0.56f, -0.16f}, {0.15f, 0.19f}, 25.0f},
};

void FillPaw(Painter& p, Vec2 center, float unit, const Paint& paint) {
    CoverageMask paw;
    for (const Pad& pad : kPawPads) {
        paw.Unite(p.FillCoverage(Shape::Ellipse(center + pad.center * unit, pad.radii * unit, pad.rotation)));
    }
    p.FillMask(paw, paint);
}

// --- Cloud --------------------------------------------------------------------------------------
struct Puff {
    Vec2 center;
    float radius;
};
// Puffs in units of the cloud's width, left to right, over a flat capsule base.
constexpr Puff kCloudPuffs[] = {{{0.13f, 0.47f}, 0.095f},
                                {{0.28f, 0.37f}, 0.15f},
                                {{0.49f, 0.28f}, 0.2f},
                                {{0.70f, 0.35f}, 0.155f},
                                {{0.86f, 0.46f}, 0.1f}};
constexpr Vec2 kCloudBaseFrom{0.15f, 0.48f}, kCloudBaseTo{0.85f, 0.48f};
constexpr float kCloudBaseRadius = 0.085f;
constexpr float kCloudOutlineShare = 0.028f;
constexpr float kCloudTop = 0.1f;             // where the shading gradient starts, in cloud units
constexpr float kCloudShadeStart = 0.55f;     // share of the gradient that stays pure white
constexpr float kCloudUndersideDepth = 2.0f;  // inner shade along the bottom, in outlines

// --- Particle and sparkle -----------------------------------------------------------------------
constexpr float kParticleCore = 0.3f;  // share of the radius at nearly full strength
constexpr float kParticleCoreAlpha = 0.9f;

constexpr float kSparkleWaist = 0.26f;      // how far the curved sides bow in towards the centre
constexpr float kSparkleBackScale = 0.74f;  // the diagonal twinkle behind, relative to the main one
constexpr float kSparkleGlowShare = 0.75f;
constexpr float kSparkleGlowAlpha = 0.7f;
constexpr float kSparkleBackLightening = 0.2f;
constexpr float kSparkleCoreStop = 0.35f, kSparkleFillReach = 0.8f;
constexpr float kSparkleOutlineShare = 0.012f;
constexpr float kSparkleOutlineTint = 0.35f;

Shape Twinkle(Vec2 center, float radius, float rotation) {
    constexpr int kTips = 4;
    constexpr float kQuarter = 90.0f;
    Path path;
    const float waist = radius * kSparkleWaist;
    for (int i = 0; i < kTips; ++i) {
        const float a = rotation + kQuarter * static_cast<float>(i);
        const Vec2 tip = center + Vec2::Rotate({radius, 0.0f}, a - kQuarter);
        const Vec2 next = center + Vec2::Rotate({radius, 0.0f}, a);
        const Vec2 bend = center + Vec2::Rotate({waist, 0.0f}, a - kQuarter * 0.5f);
        if (i == 0) path.MoveTo(tip);
        path.QuadTo(bend, next);
    }
    return Shape::FromPath(std::move(path.Close()));
}

// --- UI pieces ----------------------------------------------------------------------------------
constexpr float kUiOutlineShare = 0.035f;
constexpr float kUiMaxOutline = 4.0f;
constexpr float kShadowBlurShare = 0.035f;  // of the smaller side
constexpr float kShadowDropShare = 0.03f;
constexpr float kFaceLightening = 0.32f;
constexpr float kLipDarkening = 0.3f;
constexpr float kOutlineDarkening = 0.72f;

constexpr float kPanelCornerShare = 0.14f;
constexpr float kPanelLipShare = 0.05f;
constexpr float kPanelTrimShare = 0.06f;  // inset of the panel's inner trim line

constexpr float kButtonCornerShare = 0.42f;  // of the height
constexpr float kButtonLipShare = 0.13f;     // of the height
constexpr float kButtonGlossShare = 0.34f;   // gloss height / face height
constexpr float kButtonGlossInset = 0.6f;    // gloss inset from the ends / corner radius

constexpr float kBarOutlineShare = 0.08f;  // of the height
constexpr float kBarInsetShare = 0.12f;    // gap between track and fill / track height
constexpr float kBarTrackShadeDepth = 0.15f;
constexpr float kBarTrackShadeTint = 0.35f, kBarTrackShadeAlpha = 0.6f;
constexpr float kBarFillLightening = 0.3f, kBarFillDarkening = 0.15f, kBarFillMiddle = 0.6f;
constexpr float kBarGlossInset = 0.28f, kBarGlossRadius = 0.12f;  // of the fill height
constexpr float kBarGlossShine = 0.6f;

// Where a UI body sits inside its image so the outline and the shadow below fit.
struct Body {
    Vec2 topLeft, size;
    float outline, blur, drop;
};

Body FitBody(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float side = std::min(w, h);
    Body body;
    body.outline = std::min(OutlineWidth(side, kUiOutlineShare), kUiMaxOutline);
    body.blur = std::max(1.0f, std::round(side * kShadowBlurShare));
    body.drop = std::max(1.0f, side * kShadowDropShare);
    const float edge = body.outline * 0.5f + body.blur;
    body.topLeft = {edge, body.outline * 0.5f + 1.0f};
    body.size = {w - 2.0f * edge, h - body.topLeft.y - edge - body.drop - body.blur};
    return body;
}

// A raised slab: shadow, darker lip below, lit face with a shine along its top, outline over all.
void DrawSlab(Painter& p, const Body& body, float cornerRadius, float lip, const Color& face,
              const Color& lipColor, const Color& ink) {
    const Shape slab = Shape::RoundedRect(body.topLeft, body.size, cornerRadius);
    const Shape top = Shape::RoundedRect(body.topLeft, body.size - Vec2{0.0f, lip}, cornerRadius);
    p.DropShadow(slab, {0.0f, body.drop + lip * 0.5f}, static_cast<int>(body.blur), Palette::kShadow);
    p.Fill(slab, lipColor);
    p.Fill(top, Paint::Linear(body.topLeft, body.topLeft + Vec2{0.0f, body.size.y - lip},
                              Palette::Lighter(face, kFaceLightening), face));
    p.InnerHighlight(top, {0.0f, body.outline * 1.5f}, 1, Palette::kShine.WithAlpha(kFaceShine));
    p.Stroke(slab, body.outline, ink);
}

}  // namespace

PixelImage SpriteArt::Coin(int size, const CoinTint& tint) {
    PixelImage image(size, size);
    if (image.empty()) return image;
    Painter p(image);
    const float s = static_cast<float>(size);
    const Vec2 c{s * 0.5f, s * 0.5f};
    const float outline = OutlineWidth(s, kOutlineShare);
    const float r = s * 0.5f - outline * 0.5f - 0.5f;
    const Shape rim = Shape::Circle(c, r);
    const Shape face = Shape::Circle(c, r * kCoinFaceShare);
    const Vec2 top = c - Vec2{0, r}, bottom = c + Vec2{0, r};

    // A bright rim around a face that dips in: the face's gradient runs the other way.
    p.Fill(rim, Paint::Linear(top, bottom, tint.light, tint.deep));
    p.InnerHighlight(rim, {0.0f, outline}, 1, Palette::kShine.WithAlpha(kRimShine));
    p.Fill(face, Paint::Linear(top, bottom, tint.deep, tint.face));
    p.Stroke(face, outline * kCoinFaceRingShare, Palette::Darker(tint.deep, kCoinFaceRingTint));

    // The paw stands out: shaded below right, lit above left.
    const float unit = r * kCoinPawScale;
    const float emboss = std::max(kMinEmboss, r * kCoinEmbossShare);
    FillPaw(p, c + Vec2{emboss, emboss}, unit, Palette::Darker(tint.deep, kCoinEmbossShadeTint));
    FillPaw(p, c - Vec2{emboss, emboss}, unit, Palette::Lighter(tint.light, kCoinEmbossLightTint));
    FillPaw(p, c, unit, Paint::Linear(c - Vec2{0, unit}, c + Vec2{0, unit}, tint.light, tint.face));

    const float rimMiddle = r * (1.0f + kCoinFaceShare) * 0.5f;
    const float rimBand = r * (1.0f - kCoinFaceShare);
    p.Fill(Shape::Ellipse(c + Vec2::Rotate({rimMiddle, 0}, kGlintAngle), kGlintRadii * rimBand, kGlintTilt),
           Palette::kShine);
    p.Fill(Shape::Circle(c + Vec2::Rotate({rimMiddle, 0}, kGlintDotAngle), rimBand * kGlintDotRadius),
           Palette::kShine);
    p.Stroke(rim, outline, tint.ink);
    return image;
}

PixelImage SpriteArt::Cloud(int width) {
    PixelImage image(width, static_cast<int>(std::lround(static_cast<float>(width) * kCloudAspect)));
    if (image.empty()) return image;
    Painter p(image);
    const float w = static_cast<float>(width);
    const float outline = OutlineWidth(w, kCloudOutlineShare);
    // Shrunk a touch so the outline stays inside the image.
    const float unit = w - 2.0f * outline;
    const Vec2 origin{outline, outline * 0.5f};
    auto at = [&](Vec2 v) { return origin + v * unit; };

    // The puffs merge into one body; the outline is the same puffs grown, drawn first, so no
    // seams show where they overlap.
    CoverageMask body, rim;
    auto addPuff = [&](const Shape& inner, const Shape& outer) {
        body.Unite(p.FillCoverage(inner));
        rim.Unite(p.FillCoverage(outer));
    };
    for (const Puff& puff : kCloudPuffs) {
        addPuff(Shape::Circle(at(puff.center), puff.radius * unit),
                Shape::Circle(at(puff.center), puff.radius * unit + outline));
    }
    addPuff(Shape::Capsule(at(kCloudBaseFrom), at(kCloudBaseTo), kCloudBaseRadius * unit),
            Shape::Capsule(at(kCloudBaseFrom), at(kCloudBaseTo), kCloudBaseRadius * unit + outline));

    const float top = at({0, kCloudTop}).y, bottom = at({0, kCloudBaseFrom.y + kCloudBaseRadius}).y;
    p.FillMask(rim, Palette::kCloudInk);
    p.FillMask(body, Paint::Linear({0, top}, {0, bottom},
                                   {{0.0f, Palette::kCloud},
                                    {kCloudShadeStart, Palette::kCloud},
                                    {1.0f, Palette::kCloudShade}}));
    p.InnerHighlight(body, {0.0f, -outline * kCloudUndersideDepth}, static_cast<int>(std::ceil(outline)),
                     Palette::kCloudShade);
    return image;
}

PixelImage SpriteArt::Particle(int size) {
    PixelImage image(size, size);
    if (image.empty()) return image;
    Painter p(image);
    const float r = static_cast<float>(size) * 0.5f;
    const Vec2 c{r, r};
    const Color white = Color::White();
    p.Fill(Shape::Circle(c, r), Paint::Radial(c, r,
                                              {{0.0f, white},
                                               {kParticleCore, white.WithAlpha(kParticleCoreAlpha)},
                                               {1.0f, white.WithAlpha(0.0f)}}));
    return image;
}

PixelImage SpriteArt::Sparkle(int size) {
    PixelImage image(size, size);
    if (image.empty()) return image;
    Painter p(image);
    const float s = static_cast<float>(size);
    const Vec2 c{s * 0.5f, s * 0.5f};
    const float r = s * 0.5f - 1.0f;
    const Color glow = Palette::kSparkleGlow;
    const float glowRadius = r * kSparkleGlowShare;
    p.Fill(Shape::Circle(c, glowRadius),
           Paint::Radial(c, glowRadius, glow.WithAlpha(kSparkleGlowAlpha), glow.WithAlpha(0.0f)));
    const float backRadius = r * kSparkleBackScale;
    p.Fill(Twinkle(c, backRadius, 45.0f), Paint::Radial(c, backRadius, Palette::kSparkleCore,
                                                        Palette::Lighter(glow, kSparkleBackLightening)));
    const Shape front = Twinkle(c, r, 0.0f);
    p.Fill(front,
           Paint::Radial(
               c, r * kSparkleFillReach,
               {{0.0f, Palette::kSparkleCore}, {kSparkleCoreStop, Palette::kSparkleCore}, {1.0f, glow}}));
    p.Stroke(front, std::max(kMinOutline * 0.6f, s * kSparkleOutlineShare),
             Palette::Darker(glow, kSparkleOutlineTint));
    return image;
}

PixelImage SpriteArt::Panel(int width, int height) {
    PixelImage image(width, height);
    if (image.empty()) return image;
    Painter p(image);
    const Body body = FitBody(width, height);
    const float side = std::min(body.size.x, body.size.y);
    const float lip = side * kPanelLipShare;
    const float radius = side * kPanelCornerShare;
    DrawSlab(p, body, radius, lip, Palette::kPanel, Palette::kPanelEdge, Palette::kPanelInk);
    // A thin trim line inside the face, like a stitched border.
    const float trim = side * kPanelTrimShare;
    p.Stroke(Shape::RoundedRect(body.topLeft + Vec2{trim, trim},
                                body.size - Vec2{2.0f * trim, 2.0f * trim + lip}, radius - trim),
             body.outline * 0.5f, Palette::kPanelEdge);
    return image;
}

PixelImage SpriteArt::Button(int width, int height, const Color& face) {
    PixelImage image(width, height);
    if (image.empty()) return image;
    Painter p(image);
    const Body body = FitBody(width, height);
    const float lip = body.size.y * kButtonLipShare;
    const float radius = body.size.y * kButtonCornerShare;
    DrawSlab(p, body, radius, lip, face, Palette::Darker(face, kLipDarkening),
             Palette::Darker(face, kOutlineDarkening));
    // A soft gloss band across the top of the face.
    const float glossHeight = (body.size.y - lip) * kButtonGlossShare;
    const Vec2 glossTopLeft = body.topLeft + Vec2{radius * kButtonGlossInset, body.outline + 1.0f};
    const Vec2 glossSize{body.size.x - 2.0f * radius * kButtonGlossInset, glossHeight};
    p.Fill(Shape::RoundedRect(glossTopLeft, glossSize, glossHeight * 0.5f),
           Paint::Linear(glossTopLeft, glossTopLeft + Vec2{0, glossHeight},
                         Palette::kShine.WithAlpha(kGlossTopShine),
                         Palette::kShine.WithAlpha(kGlossBottomShine)));
    return image;
}

PixelImage SpriteArt::Bar(int width, int height, float fraction, const Color& fill) {
    PixelImage image(width, height);
    if (image.empty()) return image;
    Painter p(image);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float outline = OutlineWidth(h, kBarOutlineShare);
    const Vec2 topLeft{outline * 0.5f + 0.5f, outline * 0.5f + 0.5f};
    const Vec2 size{w - 2.0f * topLeft.x, h - 2.0f * topLeft.y};
    const Shape track = Shape::RoundedRect(topLeft, size, size.y * 0.5f);
    p.Fill(track, Palette::kBarTrack);
    // The track is sunk in: shaded along its top inside edge.
    p.InnerHighlight(track, {0.0f, size.y * kBarTrackShadeDepth}, 1,
                     Palette::Darker(Palette::kBarTrack, kBarTrackShadeTint).WithAlpha(kBarTrackShadeAlpha));

    const float inset = outline * 0.5f + size.y * kBarInsetShare;
    const Vec2 fillTopLeft = topLeft + Vec2{inset, inset};
    const Vec2 fillSize = size - Vec2{2.0f * inset, 2.0f * inset};
    const float filled = fillSize.x * std::clamp(fraction, 0.0f, 1.0f);
    if (filled > 0.0f && fillSize.y > 0.0f) {
        // A pill never shorter than it is tall; below that it is cut off at the fill line.
        const float pillLength = std::max(filled, fillSize.y);
        CoverageMask fillMask =
            p.FillCoverage(Shape::RoundedRect(fillTopLeft, {pillLength, fillSize.y}, fillSize.y * 0.5f));
        fillMask.Intersect(p.FillCoverage(Shape::Rect(fillTopLeft, {filled, fillSize.y})));
        p.FillMask(fillMask, Paint::Linear(fillTopLeft, fillTopLeft + Vec2{0, fillSize.y},
                                           {{0.0f, Palette::Lighter(fill, kBarFillLightening)},
                                            {kBarFillMiddle, fill},
                                            {1.0f, Palette::Darker(fill, kBarFillDarkening)}}));
        const float glossInset = fillSize.y * kBarGlossInset;
        CoverageMask gloss = p.FillCoverage(Shape::Capsule(
            fillTopLeft + Vec2{glossInset, glossInset},
            fillTopLeft + Vec2{pillLength - glossInset, glossInset}, fillSize.y * kBarGlossRadius));
        gloss.Intersect(fillMask);
        p.FillMask(gloss, Palette::kShine.WithAlpha(kBarGlossShine));
    }
    p.Stroke(track, outline, Palette::kPanelInk);
    return image;
}

}  // namespace qb
