// The decorations' drawing style on top of the painter: fills outlined in a deeper shade of their own
// colour, lit from above, with a shine along the top, soft shadows on the floor and the wall, and
// little faces. The skins of every kind of decoration are painted with these.
#pragma once

#include <initializer_list>
#include <string_view>

#include "decoration/DecorationArt.h"
#include "platform/CoverageMask.h"
#include "platform/Paint.h"
#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/Shape.h"

namespace qb {

/// One skin's painting, laid out in room units (the room backdrop's 96 per world unit) within `size`.
struct DecorationPainting {
    std::string_view id;
    Vec2 size;
    void (*paint)(Painter&);
};

namespace DecorationBrush {

/// Image pixels per room unit.
inline constexpr float kPaintScale = DecorationArt::kPixelsPerUnit / 96.0f;
inline constexpr float kLine = 4.0f;      ///< outline of a whole piece, as the room backdrop draws its own
inline constexpr float kThinLine = 2.5f;  ///< lines inside a piece
inline constexpr float kShineAlpha = 0.5f;
inline constexpr float kShineDepth = 3.0f;

// --- materials several kinds share ---
inline constexpr Color kWood = Color::Hex(0xE8AE72);
inline constexpr Color kWhite = Color::Hex(0xFFFBF3);
inline constexpr Color kLeaf = Color::Hex(0x78CD6E);
inline constexpr Color kLeafDeep = Color::Hex(0x54AE57);
inline constexpr Color kTerracotta = Color::Hex(0xEE8C5E);
inline constexpr Color kGlow = Color::Hex(0xFFE8A0);
inline constexpr Color kBlush = Color::Hex(0xFF8FAB, 0.55f);
inline constexpr Color kLavender = Color::Hex(0xB9A6F0);

/// The outline colour of a fill: the fill moved towards the ink.
Color InkOf(const Color& fill);
/// Lighter at `top`, the colour itself at `bottom`.
Paint Lit(const Color& color, float top, float bottom);
/// A point `radius` from `center` at `degrees` (from +x towards +y, clockwise on screen).
Vec2 Polar(Vec2 center, float radius, float degrees);

/// A filled piece with its own outline.
void Piece(Painter& p, const Shape& shape, const Paint& fill, const Color& ink, float width = kLine);
/// Soft light along the inside of the shape's top edge.
void Shine(Painter& p, const Shape& shape);
/// What the shapes cover together, for pieces that read as one.
CoverageMask Union(Painter& p, std::initializer_list<Shape> shapes);
/// The shapes as one piece: an outline round their union, then one fill over them all.
void Sticker(Painter& p, std::initializer_list<Shape> shapes, const Paint& fill, const Color& ink);
/// Paints only where `clip` covers too.
void FillInside(Painter& p, const Shape& shape, const CoverageMask& clip, const Paint& paint);
/// A soft shadow on the floor under something standing there.
void FloorShadow(Painter& p, Vec2 center, Vec2 radii);
/// A soft shadow on the wall behind something hung on it.
void WallShadow(Painter& p, const Shape& shape);
/// Two dot eyes with catch lights, rosy cheeks and a small smile, centred between the eyes.
void Face(Painter& p, Vec2 center, float eyeGap, float eyeRadius, const Color& eyes);

}  // namespace DecorationBrush
}  // namespace qb
