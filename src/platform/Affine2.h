// 2D affine matrix (rotation, scale, shear and translation) for the painter's transform stack.
#pragma once

#include "platform/Vec2.h"

namespace qb {

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translation(Vec2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.x, t.y}; }
    static constexpr Affine2 Scaling(Vec2 s) { return {s.x, 0.0f, 0.0f, s.y, 0.0f, 0.0f}; }
    /// Same sense as Vec2::Rotate; in y-down pixel space a positive angle turns clockwise on screen.
    static Affine2 Rotation(float degrees);

    /// The transform that applies `rhs` first, then this one.
    constexpr Affine2 operator*(const Affine2& rhs) const {
        return {a * rhs.a + c * rhs.b, b * rhs.a + d * rhs.b,        a * rhs.c + c * rhs.d,
                b * rhs.c + d * rhs.d, a * rhs.tx + c * rhs.ty + tx, b * rhs.tx + d * rhs.ty + ty};
    }
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr float Determinant() const { return a * d - b * c; }
    /// The inverse; a degenerate (zero-area) transform yields the all-zero matrix.
    Affine2 Inverse() const;
    /// How much the transform stretches lengths on average: sqrt(|det|). Exact for uniform scales.
    float LengthScale() const;
    constexpr bool operator==(const Affine2&) const = default;
};

}  // namespace qb
