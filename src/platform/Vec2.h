// 2D vector used for positions, velocities and sizes throughout the game.
#pragma once

#include <cmath>

namespace qb {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Does not test for zero; the caller must know that s is not zero.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares exactly, with no tolerance, so two values reached by different arithmetic may
    // differ. Code that looks for a change has to compare against a stored copy.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float LengthSquared() const { return x * x + y * y; }
    // A length of 1e-6 or less gives the zero vector instead of a huge or undefined one. Callers
    // can test for that result to detect a missing direction.
    Vec2 Normalized() const {
        float len = Length();
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    /// Component-wise product, for applying a scale.
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    /// Rotates counter-clockwise by the given degrees.
    static Vec2 Rotate(Vec2 v, float degrees);
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// Defined down here because it needs kDegToRad, which is declared after the struct. Rotating (1,
// 0) by 90 degrees gives about (0, 1).
inline Vec2 Vec2::Rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace qb
