// CoverageMask: combining masks and the box blur that softens shadows.
#include <gtest/gtest.h>

#include "platform/CoverageMask.h"

namespace qb {
namespace {

// Each box pass spreads the dot by the radius, 2 pixels, and three passes by 6. The area therefore
// starts at 10 - 6 = 4 and is 1 + 2 * 6 = 13 wide; column 16 is the last one reached.
TEST(CoverageMask, BlurSpreadsEvenlyAndKeepsTheTotal) {
    constexpr int kRadius = 2;
    CoverageMask dot({10, 10, 1, 1});
    dot.Set(10, 10, 1.0f);
    const CoverageMask soft = dot.Blurred(kRadius);
    EXPECT_EQ(soft.area(), (PixelRect{4, 4, 13, 13})) << "grown by three radii on every side";
    EXPECT_NEAR(soft.Sum(), 1.0, 1e-5);
    EXPECT_GT(soft.At(10, 10), soft.At(11, 10));
    EXPECT_GT(soft.At(11, 10), soft.At(12, 10));
    EXPECT_FLOAT_EQ(soft.At(8, 10), soft.At(12, 10));
    // Both pixels are three away from the dot, one along each axis, so the blur must treat rows
    // and columns alike.
    EXPECT_FLOAT_EQ(soft.At(10, 7), soft.At(13, 10));
    EXPECT_GT(soft.At(16, 10), 0.0f) << "three passes reach three radii";
    EXPECT_EQ(soft.At(17, 10), 0.0f);
}

// The masks share only pixel 1, with 0.5 in a and 0.8 in b. Uniting takes the larger, 0.8;
// intersecting multiplies to 0.4; subtracting leaves 0.5 * (1 - 0.8) = 0.1. Outside its area a
// mask counts as 0.
TEST(CoverageMask, CombinesPerPixel) {
    CoverageMask a({0, 0, 2, 1}), b({1, 0, 2, 1});
    a.Set(0, 0, 0.5f);
    a.Set(1, 0, 0.5f);
    b.Set(1, 0, 0.8f);
    b.Set(2, 0, 1.0f);

    CoverageMask united = a;
    united.Unite(b);
    EXPECT_EQ(united.area(), (PixelRect{0, 0, 3, 1}));
    EXPECT_FLOAT_EQ(united.At(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(united.At(1, 0), 0.8f);
    EXPECT_FLOAT_EQ(united.At(2, 0), 1.0f);

    CoverageMask common = a;
    common.Intersect(b);
    EXPECT_FLOAT_EQ(common.At(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(common.At(1, 0), 0.4f);

    CoverageMask rest = a;
    rest.Subtract(b);
    EXPECT_FLOAT_EQ(rest.At(0, 0), 0.5f);
    EXPECT_NEAR(rest.At(1, 0), 0.1f, 1e-6f);

    // The value at (1, 0) moves to (0, 3), and its old place reads 0.
    const CoverageMask moved = b.Shifted(-1, 3);
    EXPECT_FLOAT_EQ(moved.At(0, 3), 0.8f);
    EXPECT_FLOAT_EQ(moved.At(1, 0), 0.0f);
}

TEST(CoverageMask, FromAlphaPlacesAnImagesAlpha) {
    PixelImage layer(3, 2);
    layer.Set(0, 0, {255, 0, 0, 255});
    layer.Set(2, 1, {0, 0, 0, 51});
    // Layer pixel (2, 1) lands at (12, 0) with 51 / 255 = 0.2; colour plays no part.
    const CoverageMask mask = CoverageMask::FromAlpha(layer, 10, -1);
    EXPECT_EQ(mask.area(), (PixelRect{10, -1, 3, 2}));
    EXPECT_FLOAT_EQ(mask.At(10, -1), 1.0f);
    EXPECT_FLOAT_EQ(mask.At(12, 0), 0.2f);
    EXPECT_FLOAT_EQ(mask.At(11, 0), 0.0f);
}

}  // namespace
}  // namespace qb
