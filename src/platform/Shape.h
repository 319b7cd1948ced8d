// Shapes the painter fills and strokes: analytic ones measured by signed distance, the rest as paths.
#pragma once

#include <span>

#include "platform/BoundingBox.h"
#include "platform/Path.h"
#include "platform/Vec2.h"

namespace qb {

/// Radii of a rounded rectangle's corners, clockwise from the top left (y down).
struct CornerRadii {
    float topLeft = 0.0f, topRight = 0.0f, bottomRight = 0.0f, bottomLeft = 0.0f;
    static constexpr CornerRadii All(float r) { return {r, r, r, r}; }
};

/// A value describing one shape in user coordinates (pixels before the painter's transform, y down).
/// Angles are degrees from +x towards +y, so positive angles turn clockwise on screen.
class Shape {
public:
    enum class Kind { Circle, Ellipse, RoundedRect, Capsule, Outline };

    static Shape Circle(Vec2 center, float radius);
    /// An ellipse with half-axes `radii`, turned by `rotationDegrees`.
    static Shape Ellipse(Vec2 center, Vec2 radii, float rotationDegrees = 0.0f);
    /// The rectangle from `topLeft` spanning `size`.
    static Shape Rect(Vec2 topLeft, Vec2 size);
    /// A rectangle with rounded corners; radii are clamped to half the shorter side.
    static Shape RoundedRect(Vec2 topLeft, Vec2 size, float radius);
    static Shape RoundedRect(Vec2 topLeft, Vec2 size, CornerRadii radii);
    /// Every point within `radius` of the segment a–b: a thick line with round caps.
    static Shape Capsule(Vec2 a, Vec2 b, float radius);
    /// Any polygon, concave or self-crossing, filled by the nonzero rule.
    static Shape Polygon(std::span<const Vec2> points);
    /// A path; filling closes open contours, stroking leaves them open with round caps.
    static Shape FromPath(Path path);
    /// A regular star with `points` tips, the first pointing along `rotationDegrees` (-90 is up);
    /// `cornerRadius` rounds tips and notches for a softer look.
    static Shape Star(Vec2 center, int points, float outerRadius, float innerRadius,
                      float rotationDegrees = -90.0f, float cornerRadius = 0.0f);
    /// A plump heart `width` wide, centred on `center`, point down.
    static Shape Heart(Vec2 center, float width);
    /// The part of a ring between the radii spanning `sweepDegrees` from `startDegrees`; a full turn or
    /// more gives the whole ring, and an inner radius of 0 a pie slice.
    static Shape Arc(Vec2 center, float innerRadius, float outerRadius, float startDegrees,
                     float sweepDegrees);

    Kind kind() const { return kind_; }
    bool analytic() const { return kind_ != Kind::Outline; }
    /// Signed distance in user units from `p` to the edge, negative inside. Analytic kinds only.
    float SignedDistance(Vec2 p) const;
    /// Whether SignedDistance is exact everywhere; for ellipses it is exact only on the edge.
    bool exactDistance() const { return kind_ != Kind::Ellipse && analytic(); }
    /// A box holding the whole shape, in user units.
    BoundingBox Bounds() const;
    /// The outline of an Outline shape (empty for analytic kinds).
    const Path& path() const { return path_; }

private:
    explicit Shape(Kind kind) : kind_(kind) {}

    Kind kind_;
    Vec2 center_;                    // circle, ellipse, rounded rect centre; capsule start
    Vec2 extent_;                    // ellipse radii, rect half size; capsule end
    float radius_ = 0.0f;            // circle, capsule
    float cos_ = 1.0f, sin_ = 0.0f;  // ellipse rotation
    CornerRadii corners_;
    Path path_;
};

}  // namespace qb
