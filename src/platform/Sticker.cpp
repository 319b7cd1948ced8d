/*
 * Builds a sticker in layers, from the bottom up. PaintStickerImage makes the image and sets up a
 * painter whose grid fits its width, then hands over to a callback, which can pass the size it
 * receives on to PaintSticker. There the body pieces merge into one silhouette that gives both
 * shadow and ink, and the pieces are painted over it.
 */
#include "platform/Sticker.h"

#include <algorithm>
#include <cmath>

#include "platform/CoverageMask.h"
#include "platform/Painter.h"
#include "platform/Palette.h"

namespace qb {
namespace {

constexpr float kShineDrop = 0.025f;  // how far down the top-edge light reaches, as a share of the image size

}  // namespace

void PaintSticker(Painter& p, float imageSize, const std::vector<StickerPiece>& pieces, const StickerStyle& style) {
    CoverageMask silhouette;
    for (const StickerPiece& piece : pieces) {
        if (piece.detail) continue;
        silhouette.Unite(p.FillCoverage(piece.shape));
        // A stroke straddles the edge, so half of it lies under the piece: a width of 9 leaves 4.5
        // of ink showing.
        silhouette.Unite(p.StrokeCoverage(piece.shape, style.outline * 2.0f));
    }
    p.DropShadow(silhouette, {0.0f, std::round(imageSize * style.shadowDrop)},
                 static_cast<int>(std::max(1.0f, imageSize * style.shadowBlur)), Palette::kShadow);
    p.FillMask(silhouette, Palette::kInk);
    for (const StickerPiece& piece : pieces) {
        p.Fill(piece.shape, piece.paint);
        if (piece.shine) {
            p.InnerHighlight(piece.shape, {0.0f, std::max(1.0f, imageSize * kShineDrop)}, 1,
                             Palette::kShine.WithAlpha(style.shineAlpha));
        }
        if (piece.outlined) p.Stroke(piece.shape, style.innerOutline, Palette::kInk);
    }
}

PixelImage PaintStickerImage(Vec2 worldSize, float pixelsPerUnit, float gridWidth,
                             const std::function<void(Painter&, float imageSize)>& paint) {
    const int width = static_cast<int>(std::lround(worldSize.x * pixelsPerUnit));
    const int height = static_cast<int>(std::lround(worldSize.y * pixelsPerUnit));
    PixelImage image(width, height);
    if (image.empty()) return image;
    Painter p(image);
    const float inset = static_cast<float>(width) * 0.05f;
    p.Translate({inset, inset * 0.6f});
    // One scale serves both axes. An image 200 wide with a grid of 100 has insets of 10, giving
    // 180 / 100 = 1.8.
    p.Scale((static_cast<float>(width) - 2.0f * inset) / gridWidth);
    paint(p, static_cast<float>(std::max(width, height)));
    return image;
}

}  // namespace qb
