// Paint: gradients reach their stop colours at the ends, clamp beyond them and blend between stops.
#include <gtest/gtest.h>

#include "platform/Paint.h"

namespace qb {
namespace {

void ExpectColorNear(const Color& got, const Color& want, const char* what) {
    constexpr float kTolerance = 1e-4f;
    EXPECT_NEAR(got.r, want.r, kTolerance) << what;
    EXPECT_NEAR(got.g, want.g, kTolerance) << what;
    EXPECT_NEAR(got.b, want.b, kTolerance) << what;
    EXPECT_NEAR(got.a, want.a, kTolerance) << what;
}

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST(Paint, LinearGradientHitsItsStopsInAnyDirection) {
    // Diagonal, running up and to the left, with stops given out of order.
    const Paint paint = Paint::Linear({10, 10}, {0, 0}, {{1.0f, kBlue}, {0.0f, kRed}, {0.25f, kGreen}});
    struct Case {
        const char* what;
        Vec2 at;
        Color expected;
    };
    const Case cases[] = {
        {"start", {10, 10}, kRed},
        {"end", {0, 0}, kBlue},
        {"middle stop", {7.5f, 7.5f}, kGreen},
        {"a third from green to blue", {10, 0}, {0, 2.0f / 3.0f, 1.0f / 3.0f, 1}},  // projects to t = 0.5
        {"clamped before the start", {20, 20}, kRed},
        {"clamped past the end", {-5, -5}, kBlue},
    };
    for (const Case& c : cases) ExpectColorNear(paint.At(c.at), c.expected, c.what);
}

TEST(Paint, RadialGradientFollowsTheDistanceFromItsCentre) {
    const Paint paint = Paint::Radial({5, 5}, 10, kRed, kBlue);
    ExpectColorNear(paint.At({5, 5}), kRed, "centre");
    ExpectColorNear(paint.At({5, 15}), kBlue, "radius");
    ExpectColorNear(paint.At({5 + 3, 5 + 4}), {0.5f, 0, 0.5f, 1}, "half way");
    ExpectColorNear(paint.At({50, 50}), kBlue, "beyond");
}

TEST(Paint, FadeToClearKeepsTheColour) {
    // Blending straight colour would darken towards the clear stop's black.
    const Paint paint = Paint::Linear({0, 0}, {1, 0}, kRed, Color::Clear());
    ExpectColorNear(paint.At({0.5f, 0}), {1, 0, 0, 0.5f}, "half way to clear");
}

}  // namespace
}  // namespace qb
