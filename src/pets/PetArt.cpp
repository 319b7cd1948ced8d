// Every picture of a pet: its parts as sprites, a head icon for panels and a whole-pet portrait for
// the shop, all painted from the pet's appearance.
#include "pets/PetArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "pets/PetBodyArt.h"
#include "pets/PetBrush.h"
#include "pets/PetCatalogue.h"
#include "pets/PetDirtArt.h"
#include "pets/PetHeadArt.h"
#include "pets/PetLayout.h"
#include "pets/PetLegArt.h"
#include "pets/PetTailArt.h"
#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/SpriteLibrary.h"

namespace qb {
namespace {

// The shadow keeps this strength from its centre out to kShadowCore of the radius, then fades to
// nothing at the rim.
constexpr float kShadowCoreAlpha = 0.34f;
constexpr float kShadowCore = 0.45f;  // share of the radius at full strength

// The highlight is a glowing ring on the ground around the pet's feet, wider than its shadow.
constexpr Vec2 kHighlightRadii{1.3f, 2.3f};  // of the shadow's radii
// Gradient stops from the centre outwards, which must stay in rising order: a faint glow at 0.55,
// strong at 0.8, brightest at 0.9, and gone again at 1.0.
constexpr float kHighlightInner = 0.55f, kHighlightRing = 0.8f, kHighlightPeak = 0.9f;  // of the radius
constexpr float kHighlightInnerAlpha = 0.18f, kHighlightRingAlpha = 0.75f, kHighlightPeakAlpha = 0.95f;

constexpr float kShadowPadding = 0.02f;   // world units around the soft ground pieces
constexpr float kPortraitMargin = 0.06f;  // of the picture's side, clear all round
constexpr Color kGhostWash = Color::Hex(0xE8F1FF);
constexpr float kGhostWashShare = 0.45f;

/// An image for a part-space box: its size, and the pixel where the part's pivot lands, on the pixel
/// grid so composed pictures line up exactly.
struct Canvas {
    int width = 0, height = 0;
    Vec2 origin;
};

// Each side is rounded up on its own, measured from the pivot, so the pivot falls on a whole pixel
// and nothing is cut off. At 10 pixels per unit, a box from (-0.52, -0.18) to (0.61, 0.33) gives
// left 6, right 7, top 4 and bottom 2: a 13 × 6 image with its origin at (6, 4). Part space has y
// upwards and the image downwards, hence the top is taken from max.y.
Canvas CanvasFor(const BoundingBox& box, float pixelsPerUnit) {
    const float left = std::ceil(-box.min.x * pixelsPerUnit), top = std::ceil(box.max.y * pixelsPerUnit);
    const float right = std::ceil(box.max.x * pixelsPerUnit), bottom = std::ceil(-box.min.y * pixelsPerUnit);
    return {static_cast<int>(left + right), static_cast<int>(top + bottom), {left, top}};
}

BoundingBox Around(Vec2 radii, float padding) {
    return BoundingBox{-radii, radii}.Grown(padding);
}

Vec2 HighlightRadii(const PetLayout& layout) {
    return Vec2::Scale(layout.shadowRadii(), kHighlightRadii);
}

// A dirt overlay takes the box of the part it covers, so both get the same canvas and pivot and
// lie exactly over each other. The painting of a part has to stay within the box given here, since
// the image is no larger.
BoundingBox PartBounds(const PetLayout& layout, PetPart part) {
    switch (part) {
        case PetPart::Head:
        case PetPart::DirtHead:
            return PetHeadArt::Bounds(layout);
        case PetPart::Body:
        case PetPart::DirtBody:
            return PetBodyArt::Bounds(layout);
        case PetPart::Tail:
            return PetTailArt::Bounds(layout);
        case PetPart::LegBackFar:
        case PetPart::LegFrontFar:
        case PetPart::LegBack:
        case PetPart::LegFront:
            return PetLegArt::Bounds(layout, part);
        case PetPart::Shadow:
            return Around(layout.shadowRadii(), kShadowPadding);
        case PetPart::Highlight:
            return Around(HighlightRadii(layout), kShadowPadding);
    }
    return {};
}

/// A flattened disc of radial paint: the ground pieces lie on the floor seen at a slant.
void FillGroundDisc(Painter& p, Vec2 radii, std::vector<GradientStop> stops) {
    p.Save();
    // Squeezes the circle and its gradient together, so the fade follows the ellipse: radii of 0.5
    // and 0.1 give a vertical scale of 0.2. The horizontal radius must not be zero. Save and
    // Restore keep the squeeze from whatever is painted next.
    p.Scale({1.0f, radii.y / radii.x});
    p.Fill(Shape::Circle({}, radii.x), Paint::Radial({}, radii.x, std::move(stops)));
    p.Restore();
}

void PaintShadow(Painter& p, const PetLayout& layout) {
    const Color shade = Palette::kShadow;
    FillGroundDisc(p, layout.shadowRadii(),
                   {{0.0f, shade.WithAlpha(kShadowCoreAlpha)},
                    {kShadowCore, shade.WithAlpha(kShadowCoreAlpha)},
                    {1.0f, shade.WithAlpha(0.0f)}});
}

void PaintHighlight(Painter& p, const PetLayout& layout) {
    const Color glow = Palette::kSparkleGlow, light = Palette::kGoldLight;
    FillGroundDisc(p, HighlightRadii(layout),
                   {{0.0f, glow.WithAlpha(0.0f)},
                    {kHighlightInner, glow.WithAlpha(kHighlightInnerAlpha)},
                    {kHighlightRing, glow.WithAlpha(kHighlightRingAlpha)},
                    {kHighlightPeak, light.WithAlpha(kHighlightPeakAlpha)},
                    {1.0f, light.WithAlpha(0.0f)}});
}

void PaintPart(PetBrush& brush, const PetLayout& layout, PetPart part) {
    switch (part) {
        case PetPart::Head:
            PetHeadArt::Paint(brush, layout);
            break;
        case PetPart::Body:
            PetBodyArt::Paint(brush, layout);
            break;
        case PetPart::Tail:
            PetTailArt::Paint(brush, layout);
            break;
        case PetPart::DirtHead:
            PetDirtArt::Paint(brush, layout, PetPart::Head);
            break;
        case PetPart::DirtBody:
            PetDirtArt::Paint(brush, layout, PetPart::Body);
            break;
        case PetPart::LegBackFar:
        case PetPart::LegFrontFar:
        case PetPart::LegBack:
        case PetPart::LegFront:
            PetLegArt::Paint(brush, layout, part);
            break;
        case PetPart::Shadow:
            PaintShadow(brush.painter(), layout);
            break;
        case PetPart::Highlight:
            PaintHighlight(brush.painter(), layout);
            break;
    }
}

/// The box the listed parts fill together in pet space.
BoundingBox PlacedBounds(const PetLayout& layout, const std::vector<PetPart>& parts) {
    // Starts empty and grows by both corners of each part, moved to the part's resting position.
    // With no parts it stays empty, which Compose checks for.
    BoundingBox box;
    for (const PetPart part : parts) {
        const BoundingBox own = PartBounds(layout, part);
        box.Include(own.min + layout.Position(part));
        box.Include(own.max + layout.Position(part));
    }
    return box;
}

/// The parts back to front, as a picture of the resting pet shows them.
std::vector<PetPart> RestingParts(const PetLayout& layout, bool withShadow) {
    std::vector<PetPart> parts;
    for (const PetPartInfo& info : kPetParts) {
        const bool ground = info.part == PetPart::Shadow || info.part == PetPart::Highlight;
        const bool dirt = info.part == PetPart::DirtHead || info.part == PetPart::DirtBody;
        // Leaves out parts this pet does not have, dirt always, and the highlight always; the
        // shadow stays only on request.
        if (!layout.Has(info.part) || dirt || (ground && !(withShadow && info.part == PetPart::Shadow)))
            continue;
        parts.push_back(info.part);
    }
    // Later parts are painted over earlier ones, so the order decides what covers what. The sort
    // is stable so that parts of equal order keep their order in kPetParts.
    std::stable_sort(parts.begin(), parts.end(),
                     [](PetPart a, PetPart b) { return InfoOf(a).baseOrder < InfoOf(b).baseOrder; });
    return parts;
}

/// The parts painted at `pixelsPerUnit` with the pet's origin at the pixel `petOrigin`, each at its
/// resting place.
void DrawResting(PixelImage& image, const PetAppearance& look, const std::vector<PetPart>& parts,
                 float pixelsPerUnit, Vec2 petOrigin) {
    const PetLayout layout(look);
    for (const PetPart part : parts) {
        const Canvas canvas = CanvasFor(PartBounds(layout, part), pixelsPerUnit);
        const Vec2 pivot = layout.Position(part);
        // Finds the pivot's pixel, with y negated because image rows run downwards, then steps
        // back to the canvas corner. With the pet's origin at (50, 80), a pivot at (0.2, 0.3), 100
        // pixels per unit and a canvas origin of (12, 20), the pivot lands on (70, 50) and the
        // corner on (58, 30).
        const Vec2 corner = petOrigin + Vec2{pivot.x, -pivot.y} * pixelsPerUnit - canvas.origin;
        image.DrawOver(PetArt::Paint(look, part, pixelsPerUnit), static_cast<int>(std::lround(corner.x)),
                       static_cast<int>(std::lround(corner.y)));
    }
}

/// The parts painted to fit a size × size square, centred, each at its resting place.
PixelImage Compose(const PetAppearance& look, const std::vector<PetPart>& parts, int size) {
    PixelImage image(size, size);
    const BoundingBox box = PlacedBounds(PetLayout(look), parts);
    // A picture without area or a list without parts ends here, before the division by the extent
    // below.
    if (image.empty() || box.empty()) return image;
    const Vec2 extent = box.max - box.min;
    // The longer side decides, so the whole pet fits without distortion. For a size of 100 and an
    // extent of 2 × 1, the margins leave 88 pixels, hence 44 per unit.
    const float pixelsPerUnit =
        static_cast<float>(size) * (1.0f - 2.0f * kPortraitMargin) / std::max(extent.x, extent.y);
    const Vec2 middle = (box.min + box.max) * 0.5f;
    const float half = static_cast<float>(size) * 0.5f;
    // Puts the middle of the box at the middle of the square. Its y is added, not subtracted,
    // because a pet whose middle lies above its origin needs that origin lower in the image.
    DrawResting(image, look, parts, pixelsPerUnit,
                {half - middle.x * pixelsPerUnit, half + middle.y * pixelsPerUnit});
    return image;
}

/// The canvas of the whole resting pet without its shadow, at the part sprites' scale.
Canvas GhostCanvas(const PetAppearance& look) {
    const PetLayout layout(look);
    return CanvasFor(PlacedBounds(layout, RestingParts(layout, false)), PetArt::kPixelsPerUnit);
}

}  // namespace

PixelImage PetArt::Paint(const PetAppearance& look, PetPart part, float pixelsPerUnit) {
    const PetLayout layout(look);
    // A part the pet lacks, or a scale that is not positive, gives an empty image.
    if (!layout.Has(part) || pixelsPerUnit <= 0.0f) return {};
    const Canvas canvas = CanvasFor(PartBounds(layout, part), pixelsPerUnit);
    PixelImage image(canvas.width, canvas.height);
    Painter painter(image);
    // Moves the origin to the pivot's pixel first, then scales with y flipped, so the part
    // painters can work in world units with y upwards. In the other order the offset, which is in
    // pixels, would be scaled too.
    painter.Translate(canvas.origin);
    painter.Scale({pixelsPerUnit, -pixelsPerUnit});
    PetBrush brush(painter, look.palette, pixelsPerUnit, layout.outline());
    PaintPart(brush, layout, part);
    return image;
}

// The pivot as a fraction of the image, measured from its top left: an origin of (6, 4) on 13 × 6
// pixels gives about (0.46, 0.67). It fits only an image painted at the same pixelsPerUnit, as the
// rounding in CanvasFor depends on it.
Vec2 PetArt::Pivot(const PetAppearance& look, PetPart part, float pixelsPerUnit) {
    const Canvas canvas = CanvasFor(PartBounds(PetLayout(look), part), pixelsPerUnit);
    if (canvas.width <= 0 || canvas.height <= 0) return {0.5f, 0.5f};
    return {canvas.origin.x / static_cast<float>(canvas.width),
            canvas.origin.y / static_cast<float>(canvas.height)};
}

PixelImage PetArt::HeadIcon(const PetAppearance& look, int size) {
    return Compose(look, {PetPart::Head}, size);
}

PixelImage PetArt::Portrait(const PetAppearance& look, int size) {
    return Compose(look, RestingParts(PetLayout(look), true), size);
}

PixelImage PetArt::Ghost(const PetAppearance& look) {
    const Canvas canvas = GhostCanvas(look);
    PixelImage image(canvas.width, canvas.height);
    if (image.empty()) return image;
    // The canvas origin serves as the pet's origin, since the canvas was measured around the whole
    // pet and not one part.
    DrawResting(image, look, RestingParts(PetLayout(look), false), kPixelsPerUnit, canvas.origin);
    // Washed out towards a pale blue, so the copy reads as a memory and not as a second pet.
    const auto wash = [](std::uint8_t channel, float towards) {
        const float value = static_cast<float>(channel) / 255.0f;
        // Moves the channel 45% of the way to the wash: 100 towards 232 becomes 159. The alpha is
        // kept below, so soft edges stay soft.
        return static_cast<std::uint8_t>(std::lround((value + (towards - value) * kGhostWashShare) * 255.0f));
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            PixelImage::Pixel pixel = image.At(x, y);
            if (pixel.a == 0) continue;
            pixel = {wash(pixel.r, kGhostWash.r), wash(pixel.g, kGhostWash.g), wash(pixel.b, kGhostWash.b),
                     pixel.a};
            image.Set(x, y, pixel);
        }
    }
    return image;
}

Vec2 PetArt::GhostPivot(const PetAppearance& look) {
    const Canvas canvas = GhostCanvas(look);
    // An empty picture falls back to the middle of its bottom edge, as y counts from the top.
    if (canvas.width <= 0 || canvas.height <= 0) return {0.5f, 1.0f};
    return {canvas.origin.x / static_cast<float>(canvas.width),
            canvas.origin.y / static_cast<float>(canvas.height)};
}

// In the pet's own units, before any scale of the object that carries the parts. Shadow and
// highlight are left out, so a collider made from it fits the pet and not the ground around it.
BoundingBox PetArt::Extent(const PetAppearance& look) {
    const PetLayout layout(look);
    return PlacedBounds(layout, RestingParts(layout, false));
}

std::string PetArt::SpriteName(std::string_view petId, PetPart part) {
    return "pet/" + std::string(petId) + "/" + std::string(InfoOf(part).spriteKey);
}

std::string PetArt::IconName(std::string_view petId) {
    return "pet/" + std::string(petId) + "/icon";
}

std::string PetArt::PortraitName(std::string_view petId) {
    return "pet/" + std::string(petId) + "/portrait";
}

std::string PetArt::GhostName(std::string_view petId) {
    return "pet/" + std::string(petId) + "/ghost";
}

void PetArt::Register(SpriteLibrary& sprites, const PetKind& kind) {
    // The painters below run after this call may have returned, so each captures its own copy of
    // the look and not a reference to `kind`.
    const PetAppearance look = kind.appearance;
    const PetLayout layout(look);
    auto add = [&](const std::string& name, SpriteDef def) {
        // The first registration of a name stands: a repeated call for the same pet changes
        // nothing, even with a different appearance.
        if (!sprites.Find(name)) sprites.Register(name, std::move(def));
    };
    for (const PetPartInfo& info : kPetParts) {
        if (!layout.Has(info.part)) continue;
        // The pivot is worked out now, the picture only when the painter is called. Both must use
        // the same scale, or the part would sit off its joint.
        add(SpriteName(kind.id, info.part),
            {[look, part = info.part] { return Paint(look, part); }, kPixelsPerUnit, Pivot(look, info.part)});
    }
    add(IconName(kind.id), {[look] { return HeadIcon(look, kIconSize); }});
    add(PortraitName(kind.id), {[look] { return Portrait(look, kPortraitSize); }});
    add(GhostName(kind.id), {[look] { return Ghost(look); }, kPixelsPerUnit, GhostPivot(look)});
}

}  // namespace qb
