/*
 * Finds a painting by its id among five tables, one per kind of decoration, and paints it into a
 * new image with a margin for its shadows. The smoke and the stage skip the tables and are painted
 * from the size asked for. Registering hands the sprite library a function that paints, under the
 * sprite's name, so no image is made or kept here at that point.
 */
#include "decoration/DecorationArt.h"

#include <algorithm>
#include <array>
#include <span>

#include "decoration/DecorationBrush.h"
#include "decoration/DecorationSkins.h"
#include "decoration/FurnitureArt.h"
#include "decoration/GardenArt.h"
#include "decoration/PlantArt.h"
#include "decoration/WallArt.h"
#include "decoration/YardFurnitureArt.h"
#include "platform/SpriteLibrary.h"

namespace qb {
namespace {

using DecorationBrush::kPaintScale;

// Room left round every painting for the spread of its soft shadows, in room units.
constexpr float kShadowRoom = 12.0f;

// The smoke puff: a few round puffs merged, shaded underneath, on a 100 × 100 grid.
constexpr float kSmokeGrid = 100.0f;
constexpr int kSmokeSize = 96;
constexpr Color kSmokeShade = Color::Hex(0xE6E0EE);
constexpr int kStageWidth = 300, kStageHeight = 230;
constexpr float kStageCornerShare = 0.18f;

std::array<std::span<const DecorationPainting>, 5> AllKinds() {
    return {FurnitureArt::Paintings(), WallArt::Paintings(), PlantArt::Paintings(),
            YardFurnitureArt::Paintings(), GardenArt::Paintings()};
}

// Searches the kinds in the order AllKinds lists them and takes the first match, so an id repeated
// in a later table would never be reached. The result points into the kind's own table, not into
// the temporary array of spans, so it outlives the loop.
const DecorationPainting* Find(std::string_view art) {
    for (std::span<const DecorationPainting> kind : AllKinds()) {
        for (const DecorationPainting& painting : kind) {
            if (painting.id == art) return &painting;
        }
    }
    return nullptr;
}

}  // namespace

bool DecorationArt::Has(std::string_view art) {
    return Find(art) != nullptr;
}

std::vector<std::string_view> DecorationArt::Ids() {
    std::vector<std::string_view> ids;
    for (std::span<const DecorationPainting> kind : AllKinds()) {
        for (const DecorationPainting& painting : kind) ids.push_back(painting.id);
    }
    return ids;
}

PixelImage DecorationArt::Draw(std::string_view art) {
    const DecorationPainting* painting = Find(art);
    if (!painting) return {};
    // The margin goes on both sides: a 100 × 50 painting takes 124 × 74 room units, which at 2
    // pixels per unit makes an image of 248 × 148.
    const Vec2 size = painting->size + Vec2{2.0f * kShadowRoom, 2.0f * kShadowRoom};
    PixelImage image(static_cast<int>(size.x * kPaintScale), static_cast<int>(size.y * kPaintScale));
    Painter p(image);
    p.Scale(kPaintScale);
    // Comes after the scale because the margin is in room units; each painting can then lay itself
    // out from its own (0, 0).
    p.Translate({kShadowRoom, kShadowRoom});
    painting->paint(p);
    return image;
}

PixelImage DecorationArt::Smoke(int size) {
    PixelImage image(size, size);
    if (image.empty()) return image;
    Painter p(image);
    p.Scale(static_cast<float>(size) / kSmokeGrid);
    const CoverageMask puff =
        DecorationBrush::Union(p, {Shape::Circle({50, 58}, 30), Shape::Circle({30, 52}, 20),
                                   Shape::Circle({70, 52}, 20), Shape::Circle({48, 34}, 22)});
    // The gradient spans the merged circles exactly: the highest starts at 34 - 22 = 12 and the
    // lowest ends at 58 + 30 = 88.
    p.FillMask(puff, Paint::Linear({0, 12}, {0, 88}, Palette::kCloud, kSmokeShade));
    // The offset is a share of the image's size, not of the grid: -4.8 for 96 pixels. Its sign is
    // the reverse of the stage's, which shades the top edge.
    p.InnerHighlight(puff, {0.0f, -static_cast<float>(size) * 0.05f}, 1, kSmokeShade);
    return image;
}

PixelImage DecorationArt::Stage(int width, int height) {
    PixelImage image(width, height);
    if (image.empty()) return image;
    Painter p(image);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Taken from the shorter side, so the corners stay in proportion on wide or tall stages: 300 ×
    // 230 gives 41.4.
    const float radius = std::min(w, h) * kStageCornerShare;
    const Shape stage = Shape::RoundedRect({1, 1}, {w - 2, h - 2}, radius);
    p.Fill(stage, Paint::Linear({0, 0}, {0, h}, Palette::kPanelEdge.WithAlpha(0.55f),
                                Palette::Lighter(Palette::kPanelEdge, 0.5f).WithAlpha(0.55f)));
    // Sunk into the panel: shaded along its top inside edge.
    p.InnerHighlight(stage, {0.0f, h * 0.04f}, static_cast<int>(std::max(1.0f, h * 0.02f)),
                     Palette::Darker(Palette::kPanelEdge, 0.3f).WithAlpha(0.6f));
    return image;
}

void DecorationArt::RegisterSkin(SpriteLibrary& library, const DecorationSkins& skin) {
    // The id is copied into the function, which therefore does not depend on the skin object
    // living on.
    library.Register(skin.decoSkins, {[art = skin.art] { return Draw(art); }, kPixelsPerUnit});
}

void DecorationArt::RegisterEditorArt(SpriteLibrary& library) {
    library.Register(kSmokeSprite, {[] { return Smoke(kSmokeSize); }});
    library.Register(kStageSprite, {[] { return Stage(kStageWidth, kStageHeight); }});
}

}  // namespace qb
