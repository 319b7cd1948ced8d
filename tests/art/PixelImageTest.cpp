// PixelImage: straight-alpha compositing, region copies and the content hash.
#include <gtest/gtest.h>

#include "platform/PixelImage.h"

namespace qb {
namespace {

using Pixel = PixelImage::Pixel;

// Each row blends one colour into a fresh single pixel. The colour's alpha times the coverage is
// the weight, and the stored colour isn't premultiplied: half coverage of opaque red on a clear
// pixel gives alpha 128 while red stays 255.
TEST(PixelImage, BlendOverKeepsStraightAlpha) {
    struct Case {
        const char* what;
        Pixel start;
        Color color;
        float coverage;
        Pixel expected;
    };
    const Case cases[] = {
        {"half coverage on clear keeps the colour", {}, {1, 0, 0, 1}, 0.5f, {255, 0, 0, 128}},
        {"coverage scales the colour's own alpha", {}, {0, 0, 1, 0.5f}, 0.5f, {0, 0, 255, 64}},
        {"half red over opaque blue mixes", {0, 0, 255, 255}, {1, 0, 0, 1}, 0.5f, {128, 0, 128, 255}},
        {"opaque replaces", {10, 20, 30, 200}, {0, 1, 0, 1}, 1.0f, {0, 255, 0, 255}},
        {"zero coverage leaves the pixel", {10, 20, 30, 200}, {0, 1, 0, 1}, 0.0f, {10, 20, 30, 200}},
        // Half red (a 0.5) over half blue: a = 0.75, colour weighted 0.5 red to 0.25 blue.
        {"translucent over translucent", {0, 0, 255, 128}, {1, 0, 0, 1}, 0.5f, {170, 0, 85, 191}},
    };
    for (const Case& c : cases) {
        PixelImage image(1, 1);
        image.Set(0, 0, c.start);
        image.BlendOver(0, 0, c.color, c.coverage);
        const Pixel got = image.At(0, 0);
        // One step of slack per channel allows for either rounding direction when fractions are
        // stored as bytes.
        EXPECT_NEAR(got.r, c.expected.r, 1) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 1) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 1) << c.what;
        EXPECT_NEAR(got.a, c.expected.a, 1) << c.what;
    }
}

TEST(PixelImage, BleedingGivesClearPixelsTheirNeighboursColourAndKeepsThemClear) {
    // Row 0: opaque red, clear, half-covered blue, clear, clear. Row 1 all clear.
    PixelImage image(5, 2);
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(2, 0, {0, 0, 255, 128});
    // The clear pixel at (1, 0) sits between alpha 255 and alpha 128: red is 255 * 255 / 383 =
    // 169.8, cut to 169, and blue is 255 * 128 / 383 = 85. Colour travels one pixel per call, so
    // column 4, two away from the blue, stays untouched.
    image.BleedIntoClear();
    // Weighted by alpha: red counts twice as much as the half-covered blue.
    EXPECT_EQ(image.At(1, 0), (Pixel{169, 0, 85, 0}));
    EXPECT_EQ(image.At(0, 1), (Pixel{255, 0, 0, 0}));
    EXPECT_EQ(image.At(3, 0), (Pixel{0, 0, 255, 0}));
    EXPECT_EQ(image.At(4, 0), (Pixel{}));  // no coloured neighbour
    EXPECT_EQ(image.At(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.At(2, 0), (Pixel{0, 0, 255, 128}));
}

TEST(PixelImage, OutsideAccessIsIgnoredAndReadsClear) {
    PixelImage image(2, 2);
    // The probes sit just past the left and right edges and well below the bottom; a missing
    // bounds check on x could land in a neighbouring row.
    image.BlendOver(-1, 0, Color::White(), 1.0f);
    image.BlendOver(2, 1, Color::White(), 1.0f);
    image.Set(0, 5, {1, 2, 3, 4});
    EXPECT_EQ(image, PixelImage(2, 2));
    EXPECT_EQ(image.At(7, 7), Pixel{});
}

TEST(PixelImage, CopyTakesTheRegionAndLeavesOutsideClear) {
    PixelImage image(4, 3);
    for (int y = 0; y < 3; ++y) {
        // Each pixel stores its own coordinates in red and green, so a wrong offset in the copy
        // shows up as wrong values.
        for (int x = 0; x < 4; ++x)
            image.Set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
    }
    // The region spans columns 2 to 4 and rows 1 to 3 of a 4 by 3 image. Only its upper left 2 by
    // 2 pixels have a source, yet the result keeps the requested size.
    const PixelImage part = image.Copy(2, 1, 3, 3);
    ASSERT_EQ(part.width(), 3);
    ASSERT_EQ(part.height(), 3);
    EXPECT_EQ(part.At(0, 0), (Pixel{2, 1, 0, 255}));
    EXPECT_EQ(part.At(1, 1), (Pixel{3, 2, 0, 255}));
    EXPECT_EQ(part.At(2, 0), Pixel{}) << "column 4 lies outside the source";
    EXPECT_EQ(part.At(0, 2), Pixel{}) << "row 3 lies outside the source";
}

TEST(PixelImage, DrawOverCompositesAtAnOffsetAndClips) {
    PixelImage base(3, 3);
    base.Fill(Color::Hex(0x0000FF));
    PixelImage stamp(2, 2);
    stamp.Fill(Color::Hex(0xFF0000, 0.5f));
    // The stamp covers columns 2 to 3 and rows -1 to 0, so (2, 0) is the only pixel that lands on
    // the base.
    base.DrawOver(stamp, 2, -1);
    EXPECT_EQ(base.At(2, 0), (Pixel{128, 0, 127, 255}));
    EXPECT_EQ(base.At(1, 0), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(base.At(2, 1), (Pixel{0, 0, 255, 255}));
}

TEST(PixelImage, HashSeesEveryByteAndTheShape) {
    PixelImage a(4, 2), b(4, 2);
    EXPECT_EQ(a.Hash(), b.Hash());
    // Only one alpha byte of the last pixel differs, by the smallest step, so a hash that stopped
    // early or skipped alpha would miss it.
    b.Set(3, 1, {0, 0, 0, 1});
    EXPECT_NE(a.Hash(), b.Hash());
    EXPECT_NE(PixelImage(4, 2).Hash(), PixelImage(2, 4).Hash()) << "same bytes, different size";
}

}  // namespace
}  // namespace qb
