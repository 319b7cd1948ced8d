/*
 * Paints the title and pet screen pictures in code and hands the library one painting function per
 * sprite name. Emblem, MysteryGift and Medal draw in units of a 100-wide grid through GridPainter,
 * while Card works directly in image pixels. Emblem and Medal get their shadow, ink and fill from
 * Sticker; MysteryGift repeats those steps for several shapes merged into one silhouette. In each
 * picture later fills cover earlier ones, so the order of the calls is the stacking order.
 */
#include "app/art/PetScreensArt.h"

#include <cmath>
#include <future>

#include "pets/PetArt.h"
#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/SpriteLibrary.h"

namespace qb {
namespace {

// Drawings are laid out on a 100 × 100 grid and scaled to the image.
constexpr float kGrid = 100.0f;
constexpr float kOutline = 3.5f;  // ink around each sticker, in grid units
// Shadow sizes are shares of the image's pixel width, not grid units: a 640 px emblem gets a drop
// of 19 px and a blur of 16 px.
constexpr float kShadowDrop = 0.03f;
constexpr float kShadowBlur = 0.025f;

constexpr Color kRosette = Palette::kGold;
constexpr Color kFace = Color::Hex(0xBFE6FA);
constexpr Color kGiftBox = Color::Hex(0xB9A6F0);
constexpr Color kGiftRibbon = Palette::kRose;
constexpr Color kCardFace = Color::Hex(0xFFFBF3);
constexpr float kMascotShare = 0.66f;  // of the emblem's width
constexpr float kCardCornerShare = 0.3f;
// This is a fixed pixel count while the corner radius is a share of the size (28.8 px at 96), so a
// change to kCardSize needs a new border too.
constexpr int kCardBorder = 30;  // 9-slice border of the card, image pixels

/// A painter working in grid units over the whole image, with a little inset for the shadow.
Painter GridPainter(PixelImage& image, float inset) {
    // The shift is given in pixels, so it comes before the scale. At 640 px with inset 0.05 the
    // grid is 576 px wide and starts at (32, 19.2); the smaller top margin leaves 44.8 px below
    // for the shadow.
    Painter p(image);
    const float pixels = static_cast<float>(image.width());
    p.Translate({pixels * inset, pixels * inset * 0.6f});
    p.Scale(pixels * (1.0f - 2.0f * inset) / kGrid);
    return p;
}

// The gradient runs between two heights in grid units, so callers pass roughly the shape's own top
// and bottom to show the whole range from light to full colour.
Paint Lit(const Color& color, float top, float bottom) {
    return Paint::Linear({0.0f, top}, {0.0f, bottom}, Palette::Lighter(color, 0.35f), color);
}

/// Shadow and ink outline round the shape, then its fill.
void Sticker(Painter& p, float imageSize, const Shape& shape, const Paint& fill) {
    // The stroke is centred on the edge, so twice kOutline leaves 3.5 units of ink outside the
    // shape; the final fill covers the inner half. Shadow and ink share one mask, which makes the
    // shadow follow the outlined shape.
    CoverageMask silhouette = p.FillCoverage(shape);
    silhouette.Unite(p.StrokeCoverage(shape, kOutline * 2.0f));
    p.DropShadow(silhouette, {0.0f, std::round(imageSize * kShadowDrop)},
                 static_cast<int>(std::max(1.0f, imageSize * kShadowBlur)), Palette::kShadow);
    p.FillMask(silhouette, Palette::kInk);
    p.Fill(shape, fill);
}

// A four-pointed star with its first point straight up. The inner radius of 32% pinches it into a
// glint, and it gets neither ink nor shadow.
void Twinkle(Painter& p, Vec2 center, float radius) {
    p.Fill(Shape::Star(center, 4, radius, radius * 0.32f, -90.0f, radius * 0.08f), Palette::kSparkleCore);
}

}  // namespace

PixelImage PetScreensArt::Emblem(const PetAppearance& mascot, int size) {
    PixelImage image(size, size);
    if (image.empty()) return image;
    const float pixels = static_cast<float>(size);
    // The title's first sight: the mascot's head is painted alongside the rosette, and laid over it.
    const int head = static_cast<int>(pixels * kMascotShare);
#ifdef QB_SINGLE_THREADED
    constexpr auto kAlongside = std::launch::deferred;  // painted where it is laid over, after the rosette
#else
    constexpr auto kAlongside = std::launch::async;
#endif
    // The task borrows `mascot` by reference, so it must not outlive this call. The get() below
    // waits for it, and if painting throws first, the future's destructor waits for an async task,
    // while a deferred one is simply dropped.
    std::future<PixelImage> headIcon =
        std::async(kAlongside, [&mascot, head] { return PetArt::HeadIcon(mascot, head); });
    {
        Painter p = GridPainter(image, 0.05f);
        const Vec2 center{50.0f, 50.0f};
        const Shape rosette = Shape::Star(center, 18, 47.0f, 41.0f, -90.0f, 2.5f);
        Sticker(p, pixels, rosette,
                Paint::Radial({42.0f, 36.0f}, 60.0f, Palette::kGoldLight, Palette::kGoldDeep));
        p.InnerHighlight(rosette, {0.0f, 2.0f}, 2, Palette::kShine.WithAlpha(0.5f));
        const Shape face = Shape::Circle(center, 36.0f);
        p.Fill(face, Paint::Radial({44.0f, 38.0f}, 44.0f, Palette::Lighter(kFace, 0.5f), kFace));
        p.Stroke(face, 2.5f, Palette::kGoldInk);
        p.InnerHighlight(face, {0.0f, -3.0f}, 3, Palette::Darker(kFace, 0.25f).WithAlpha(0.6f));
        // A soft hill of grass behind the mascot's chin, kept inside the face.
        CoverageMask hill = p.FillCoverage(Shape::Ellipse({50.0f, 88.0f}, {44.0f, 20.0f}));
        // The ellipse spans x 6 to 94 but the face only 14 to 86, so without the intersection
        // grass would spill onto the rosette. What remains runs from y 68 down to the face's lower
        // edge at 86.
        hill.Intersect(p.FillCoverage(face));
        p.FillMask(hill, Lit(Palette::kMint, 70.0f, 90.0f));
        // The hill has just covered the inner half of the rim along the bottom, so the rim is
        // stroked again.
        p.Stroke(face, 2.5f, Palette::kGoldInk);
        Twinkle(p, {18.0f, 22.0f}, 7.0f);
        Twinkle(p, {84.0f, 30.0f}, 5.0f);
        Twinkle(p, {80.0f, 80.0f}, 4.0f);
    }
    // The head is centred, then lowered by a fortieth of the size: at 640 px it is 422 px wide and
    // lands at (109, 125).
    image.DrawOver(headIcon.get(), (size - head) / 2, (size - head) / 2 + size / 40);
    return image;
}

PixelImage PetScreensArt::MysteryGift(int size) {
    PixelImage image(size, size);
    if (image.empty()) return image;
    const float pixels = static_cast<float>(size);
    Painter p = GridPainter(image, 0.08f);
    const Shape box = Shape::RoundedRect({16.0f, 40.0f}, {68.0f, 52.0f}, 6.0f);
    const Shape lid = Shape::RoundedRect({10.0f, 28.0f}, {80.0f, 18.0f}, 6.0f);
    const Shape loopLeft = Shape::Ellipse({38.0f, 20.0f}, {13.0f, 8.0f}, -25.0f);
    const Shape loopRight = Shape::Ellipse({62.0f, 20.0f}, {13.0f, 8.0f}, 25.0f);
    // All four parts are merged before any shadow or ink is laid down. Calling Sticker for each
    // would cast the lid's shadow onto the box and the box's onto the bow.
    CoverageMask silhouette;
    for (const Shape& shape : {box, lid, loopLeft, loopRight}) {
        silhouette.Unite(p.FillCoverage(shape));
        silhouette.Unite(p.StrokeCoverage(shape, kOutline * 2.0f));
    }
    p.DropShadow(silhouette, {0.0f, std::round(pixels * kShadowDrop)},
                 static_cast<int>(std::max(1.0f, pixels * kShadowBlur)), Palette::kShadow);
    p.FillMask(silhouette, Palette::kInk);
    for (const Shape& loop : {loopLeft, loopRight}) {
        p.Fill(loop, Lit(kGiftRibbon, 10.0f, 30.0f));
        p.Stroke(loop, 2.0f, Palette::kInk);
    }
    p.Fill(box, Lit(kGiftBox, 40.0f, 92.0f));
    p.Fill(Shape::Rect({44.0f, 40.0f}, {12.0f, 52.0f}), Lit(kGiftRibbon, 40.0f, 92.0f));
    p.Stroke(box, 2.0f, Palette::kInk);
    // The lid comes after the box because it overlaps the box's top six units (40 to 46) and
    // overhangs it by six on both sides. The knot follows last to cover the inner ends of the
    // loops.
    p.Fill(lid, Lit(Palette::Lighter(kGiftBox, 0.2f), 28.0f, 46.0f));
    p.Fill(Shape::Rect({43.0f, 28.0f}, {14.0f, 18.0f}), Lit(kGiftRibbon, 28.0f, 46.0f));
    p.InnerHighlight(lid, {0.0f, 2.0f}, 1, Palette::kShine.WithAlpha(0.6f));
    p.Stroke(lid, 2.0f, Palette::kInk);
    p.Fill(Shape::Circle({50.0f, 24.0f}, 5.5f), Lit(kGiftRibbon, 18.0f, 30.0f));
    p.Stroke(Shape::Circle({50.0f, 24.0f}, 5.5f), 2.0f, Palette::kInk);
    // A question mark on each side of the ribbon: a hook, a stem and a dot.
    for (const float x : {30.0f, 70.0f}) {
        Path hook;
        // The arc starts at the left, sweeps 250 degrees over the top and ends at 450, which is
        // straight down at (x, 62). The curve's control point lies on the same vertical, so the
        // stem is straight.
        hook.ArcTo({x, 56.0f}, 6.0f, 200.0f, 250.0f).QuadTo({x, 66.0f}, {x, 70.0f});
        // The wide ink stroke under the narrower cream one leaves a 2-unit outline on both sides.
        // The dot is built the same way from two circles.
        p.Stroke(Shape::FromPath(hook), 8.5f, Palette::kInk);
        p.Stroke(Shape::FromPath(hook), 4.5f, Palette::kCream);
        p.Fill(Shape::Circle({x, 80.0f}, 4.2f), Palette::kInk);
        p.Fill(Shape::Circle({x, 80.0f}, 2.3f), Palette::kCream);
    }
    Twinkle(p, {86.0f, 16.0f}, 7.0f);
    Twinkle(p, {12.0f, 14.0f}, 4.5f);
    return image;
}

PixelImage PetScreensArt::Card(int size) {
    PixelImage image(size, size);
    if (image.empty()) return image;
    Painter p(image);
    const float pixels = static_cast<float>(size);
    const float radius = pixels * kCardCornerShare;
    const float lip = pixels * 0.06f;
    const Shape outer = Shape::RoundedRect({2.0f, 2.0f}, {pixels - 4.0f, pixels - 4.0f}, radius);
    p.Fill(outer, Palette::kPanelEdge);
    // The face is inset 2 px from the outer shape at the top and sides, but also shortened by the
    // lip. At 96 px that leaves 7.76 px of edge colour showing below it, which reads as thickness.
    const Shape face = Shape::RoundedRect({4.0f, 4.0f}, {pixels - 8.0f, pixels - 8.0f - lip}, radius - 2.0f);
    p.Fill(face, Paint::Linear({0.0f, 0.0f}, {0.0f, pixels}, Color::White(), kCardFace));
    p.InnerHighlight(face, {0.0f, -3.0f}, 2, Palette::kPanelEdge.WithAlpha(0.5f));
    return image;
}

PixelImage PetScreensArt::Medal(int size) {
    PixelImage image(size, size);
    if (image.empty()) return image;
    const float pixels = static_cast<float>(size);
    Painter p = GridPainter(image, 0.06f);
    // Radius 46 plus 3.5 of ink reaches 49.5, just inside the grid's half width of 50.
    const Shape rim = Shape::Circle({50.0f, 50.0f}, 46.0f);
    Sticker(p, pixels, rim, Paint::Radial({40.0f, 34.0f}, 60.0f, Palette::kGoldLight, Palette::kGoldDeep));
    const Shape face = Shape::Circle({50.0f, 50.0f}, 37.0f);
    p.Fill(face, Paint::Radial({44.0f, 40.0f}, 48.0f, Palette::kGold, Palette::kGoldDeep));
    p.Stroke(face, 2.0f, Palette::kGoldInk);
    p.InnerHighlight(rim, {0.0f, 3.0f}, 2, Palette::kShine.WithAlpha(0.6f));
    return image;
}

void PetScreensArt::RegisterAll(SpriteLibrary& library, const PetAppearance& mascot) {
    // The mascot is copied into the function, so the library can paint the emblem without relying
    // on the caller's object still existing.
    library.Register(kEmblemSprite, {[mascot] { return Emblem(mascot, kEmblemSize); }});
    library.Register(kMysterySprite, {[] { return MysteryGift(kMysterySize); }});
    library.Register(
        kCardSprite,
        {[] { return Card(kCardSize); }, 1.0f, {}, {kCardBorder, kCardBorder, kCardBorder, kCardBorder}});
    library.Register(kMedalSprite, {[] { return Medal(kMedalSize); }});
}

}  // namespace qb
