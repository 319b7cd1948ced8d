// Sticker-style pictures: coloured pieces under one warm ink outline and a soft drop shadow.
#pragma once

#include <functional>
#include <vector>

#include "platform/Paint.h"
#include "platform/PixelImage.h"
#include "platform/Shape.h"
#include "platform/Vec2.h"

namespace qb {

class Painter;

/// One coloured piece of a sticker. Body pieces make the silhouette the outline goes round; detail
/// pieces (seeds, eyes, gloss spots) are painted on top without widening it.
struct StickerPiece {
    Shape shape;
    Paint paint;
    bool shine = false;     ///< a soft light along the piece's top edge
    bool outlined = false;  ///< a thinner ink line round the piece itself, inside the sticker
    bool detail = false;
};

/// How a family of stickers is inked, in the units its pieces are drawn in.
struct StickerStyle {
    float outline = 4.5f;       ///< ink round the whole sticker
    float innerOutline = 3.0f;  ///< ink round an outlined piece
    float shadowDrop = 0.035f;  ///< shadow offset, as a share of the image size
    float shadowBlur = 0.03f;   ///< shadow blur, as a share of the image size
    float shineAlpha = 0.55f;
};

/// Paints the pieces as one sticker: shadow, ink outline round the body pieces, then every piece
/// in order with its shine and inner outline.
void PaintSticker(Painter& p, float imageSize, const std::vector<StickerPiece>& pieces, const StickerStyle& style);

/// A sticker's image, `worldSize` at `pixelsPerUnit`: `paint` draws on a grid `gridWidth` units wide
/// scaled to the image's width within a small inset that keeps the outline and the shadow inside.
/// It gets the image's larger side, for PaintSticker.
PixelImage PaintStickerImage(Vec2 worldSize, float pixelsPerUnit, float gridWidth,
                             const std::function<void(Painter&, float imageSize)>& paint);

}  // namespace qb
