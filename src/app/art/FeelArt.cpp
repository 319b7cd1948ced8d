/*
 * Paints two feedback pictures in code and registers them under their sprite names. Sizes are
 * fixed at registration, while the shapes follow whatever size they are given.
 */
#include "app/art/FeelArt.h"

#include <array>
#include <cmath>

#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/Shape.h"
#include "platform/SpriteLibrary.h"

namespace qb {
namespace {

constexpr int kEdgeWidth = 64, kEdgeHeight = 256;
constexpr int kPointerSize = 128;
constexpr Color kDangerHot = Color::Hex(0xFF4F7B);
constexpr Color kDangerDeep = Color::Hex(0x8A2BE2);

}  // namespace

PixelImage FeelArt::DangerEdge(int width, int height) {
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y) {
        // 0 at the top, 1 at the bottom edge; the glow gathers towards the edge.
        const float depth = static_cast<float>(y) / static_cast<float>(std::max(1, height - 1));
        // The cube keeps the upper part faint: halfway down, 0.5 gives 0.125, an alpha of about
        // 0.11 against 0.85 on the last row. A picture one row high has depth 0 and so stays
        // clear.
        const float strength = depth * depth * depth;
        const Color color = Color::Lerp(kDangerDeep, kDangerHot, depth).WithAlpha(0.85f * strength);
        for (int x = 0; x < width; ++x) image.BlendOver(x, y, color, 1.0f);
    }
    return image;
}

PixelImage FeelArt::Pointer(int size) {
    PixelImage image(size, size);
    if (image.empty()) return image;
    Painter p(image);
    const float s = static_cast<float>(size);
    // Seven corners as shares of the size, clockwise from the shaft's top left; the tip is at 0.9,
    // leaving room for the outline below it.
    const std::array<Vec2, 7> arrow{{{s * 0.36f, s * 0.08f},
                                     {s * 0.64f, s * 0.08f},
                                     {s * 0.64f, s * 0.46f},
                                     {s * 0.86f, s * 0.46f},
                                     {s * 0.5f, s * 0.9f},
                                     {s * 0.14f, s * 0.46f},
                                     {s * 0.36f, s * 0.46f}}};
    const Shape shape = Shape::Polygon(arrow);
    // The outline goes first, so that the fill covers whatever part of it falls inside the arrow.
    p.Stroke(shape, s * 0.09f, Palette::kGoldInk);
    p.Fill(shape, Paint::Linear({0.0f, s * 0.08f}, {0.0f, s * 0.9f}, Palette::kGoldLight, Palette::kGoldDeep));
    p.InnerHighlight(shape, {0.0f, std::max(1.0f, s * 0.03f)}, 1, Palette::kShine.WithAlpha(0.6f));
    return image;
}

void FeelArt::RegisterAll(SpriteLibrary& library) {
    library.Register(kDangerEdgeSprite, {[] { return DangerEdge(kEdgeWidth, kEdgeHeight); }});
    // 128 pixels at 120 per unit make the picture about 1.07 world units tall.
    library.Register(kPointerSprite, {[] { return Pointer(kPointerSize); }, kPointerPixelsPerUnit});
}

}  // namespace qb
