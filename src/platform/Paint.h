// What fills a shape: a solid colour, or a linear or radial gradient through colour stops.
#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/Vec2.h"

namespace qb {

/// One colour of a gradient at `offset` (0 at the gradient's start, 1 at its end).
struct GradientStop {
    float offset = 0.0f;
    Color color;
};

class Paint {
public:
    enum class Kind { Solid, Linear, Radial };

    /// A solid colour. Implicit, so a fill reads `Fill(shape, Palette::kGold)`.
    Paint(const Color& color = Color::White());
    /// Colour changes along the line from `from` to `to`, constant across it; clamped beyond the ends.
    static Paint Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
    static Paint Linear(Vec2 from, Vec2 to, const Color& start, const Color& end);
    /// Colour changes with the distance from `center`, reaching the last stop at `radius`.
    static Paint Radial(Vec2 center, float radius, std::vector<GradientStop> stops);
    static Paint Radial(Vec2 center, float radius, const Color& inner, const Color& outer);

    Kind kind() const { return kind_; }
    /// The colour at a point in the same coordinates as the shapes it fills.
    Color At(Vec2 p) const;

private:
    Paint(Kind kind, Vec2 origin, Vec2 axis, std::vector<GradientStop> stops);
    Color AtOffset(float t) const;

    Kind kind_ = Kind::Solid;
    Color solid_;
    Vec2 origin_;  // gradient start or centre
    Vec2 axis_;    // linear: direction scaled by 1/length²; radial: (1/radius, 0)
    std::vector<GradientStop> stops_;
};

}  // namespace qb
