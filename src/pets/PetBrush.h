// The pets' drawing style on top of the painter: outlined, softly shaded blobs, gloss, eyes and cheeks.
#pragma once

#include <vector>

#include "pets/PetAppearance.h"
#include "platform/BoundingBox.h"
#include "platform/CoverageMask.h"
#include "platform/Paint.h"
#include "platform/Painter.h"
#include "platform/Path.h"
#include "platform/Shape.h"

namespace qb {

/// Works in part space: the painter's transform maps world units (y up) to the image's pixels.
class PetBrush {
public:
    PetBrush(Painter& painter, const PetPalette& palette, float pixelsPerUnit, float outline);

    Painter& painter() { return painter_; }
    const PetPalette& palette() const { return palette_; }
    float outline() const { return outline_; }

    /// What the shapes cover together.
    CoverageMask Cover(const std::vector<Shape>& shapes) const;
    /// Fills the shapes as one blob ringed outside by an outline of `ink`, `widthShare` of the usual
    /// width; no seams show where the shapes overlap. Returns what the fill covers.
    CoverageMask Outlined(const std::vector<Shape>& shapes, const Paint& fill, const Color& ink,
                          float widthShare = 1.0f);
    /// The same with the palette's outline colour.
    CoverageMask Outlined(const std::vector<Shape>& shapes, const Paint& fill) {
        return Outlined(shapes, fill, palette_.outline);
    }
    /// Fills `paint` only where `within` covers too, so markings stay on their part.
    void FillWithin(const CoverageMask& within, const std::vector<Shape>& shapes, const Paint& paint);

    /// Soft fur around a blob's centre: lighter towards the upper left, where the light comes from,
    /// deeper towards the far edge.
    static Paint Fur(const Color& base, Vec2 center, float radius);
    /// Fur over a whole box: centred in it, reaching its corners.
    static Paint Fur(const Color& base, const BoundingBox& box);
    /// Lights the top rim inside the mask and shades its bottom rim, so the blob reads round.
    void Round(const CoverageMask& mask, const Color& base);
    /// A soft white gloss spot.
    void Gloss(Vec2 center, Vec2 radii, float rotationDegrees = 0.0f);
    /// A big shiny eye: a warm dark oval, a glow low in it and two catch lights.
    void Eye(Vec2 center, Vec2 radii);
    /// A rosy cheek fading out at its edge.
    void Cheek(Vec2 center, Vec2 radii);
    /// A round-capped line along the path.
    void Line(const Path& path, float width, const Paint& paint);

    /// A direction `degrees` from straight up, positive towards the front (+x).
    static Vec2 FromUp(float degrees);
    /// A box holding the shapes with their outline and a little room for antialiasing.
    static BoundingBox Bounds(const std::vector<Shape>& shapes, float outline);

    /// A length in part space as whole image pixels, at least one.
    int Pixels(float length) const;

private:
    Painter& painter_;
    PetPalette palette_;
    float pixelsPerUnit_;
    float outline_;
};

}  // namespace qb
