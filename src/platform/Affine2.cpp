/*
 * Holds the matrix operations that need trigonometry, a division or a square root.
 */
#include "platform/Affine2.h"

#include <cmath>

namespace qb {

Affine2 Affine2::Rotation(float degrees) {
    const float r = degrees * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0.0f, 0.0f};
}

Affine2 Affine2::Inverse() const {
    const float det = Determinant();
    if (det == 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const float inv = 1.0f / det;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    // Undoes the translation through the inverted linear part: for a scale of 2 with tx = 6, ia is
    // 0.5 and the new tx is -3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine2::LengthScale() const {
    return std::sqrt(std::fabs(Determinant()));
}

}  // namespace qb
