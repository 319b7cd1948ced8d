// Procedural sprites: the requested size, real content with soft edges, no pure black, same pixels every
// time.
#include <gtest/gtest.h>

#include <functional>

#include "platform/SpriteArt.h"

namespace qb {
namespace {

// One sprite with the size it must come out at. The drawing is held as a function, not as a
// finished image, so the test can draw it twice and compare the results.
struct SpriteCase {
    const char* name;
    std::function<PixelImage()> draw;
    int width, height;
};

// Coin, cloud, particle and sparkle take a single size. For the cloud that is the width, and its
// height follows from it: 93 for 150.
const SpriteCase kSprites[] = {
    {"coin", [] { return SpriteArt::Coin(64); }, 64, 64},
    {"small coin", [] { return SpriteArt::Coin(16); }, 16, 16},
    {"cloud", [] { return SpriteArt::Cloud(150); }, 150, 93},
    {"particle", [] { return SpriteArt::Particle(32); }, 32, 32},
    {"sparkle", [] { return SpriteArt::Sparkle(48); }, 48, 48},
    {"panel", [] { return SpriteArt::Panel(200, 140); }, 200, 140},
    {"button", [] { return SpriteArt::Button(160, 56); }, 160, 56},
    {"bar", [] { return SpriteArt::Bar(180, 28, 0.4f); }, 180, 28},
};

TEST(SpriteArt, SpritesAreSizedSoftAndDeterministic) {
    for (const SpriteCase& c : kSprites) {
        const PixelImage image = c.draw();
        ASSERT_EQ(image.width(), c.width) << c.name;
        ASSERT_EQ(image.height(), c.height) << c.name;
        // The darkest value starts at 765, the channel sum of pure white, and can only go down.
        int solid = 0, partial = 0, darkest = 255 * 3;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const PixelImage::Pixel p = image.At(x, y);
                if (p.a == 255) ++solid;
                if (p.a > 0 && p.a < 255) ++partial;
                // Pixels at half alpha or less are left out of the darkness check, as their colour
                // hardly shows.
                if (p.a > 128) darkest = std::min(darkest, p.r + p.g + p.b);
            }
        }
        const int area = c.width * c.height;
        // At least a tenth of the area must be touched: more than 409 of the 4096 pixels for the
        // large coin.
        EXPECT_GT(solid + partial, area / 10) << c.name << " draws something";
        EXPECT_GT(partial, 0) << c.name << " has antialiased or soft edges";
        EXPECT_EQ(image.At(0, 0).a, 0) << c.name << " leaves its corner clear";
        EXPECT_GT(darkest, 100) << c.name << " tints its darks instead of using black";
        EXPECT_EQ(image.Hash(), c.draw().Hash()) << c.name << " is deterministic";
    }
}

TEST(SpriteArt, BarFillGrowsWithTheFraction) {
    constexpr int kWidth = 200, kHeight = 30;
    const Color fill = Color::Hex(0x30C060);
    // Measures the fill by counting green pixels along one row, row 20 of 30. The fill colour has
    // green 192 against red 48, a lead of 144, so a threshold of 60 still counts shaded fill.
    auto fillPixels = [&](float fraction) {
        const PixelImage bar = SpriteArt::Bar(kWidth, kHeight, fraction, fill);
        int count = 0;
        for (int x = 0; x < kWidth; ++x) {
            const PixelImage::Pixel p = bar.At(x, kHeight * 2 / 3);  // below the gloss
            if (p.g > p.r + 60) ++count;
        }
        return count;
    };
    EXPECT_EQ(fillPixels(0.0f), 0);
    const int quarter = fillPixels(0.25f), half = fillPixels(0.5f), threeQuarters = fillPixels(0.75f);
    const int full = fillPixels(1.0f);
    EXPECT_GT(quarter, 0);
    // Both differences cover a quarter of the range, so they may differ only by the rounding of an
    // edge to whole pixels.
    EXPECT_NEAR(half - quarter, threeQuarters - half, 1) << "grows in step with the fraction";
    // Even a full bar has a frame around it, so the test asks for more than 160 of the 200 columns
    // and not for all of them.
    EXPECT_GT(full, kWidth * 8 / 10);
    EXPECT_EQ(fillPixels(1.5f), full) << "fractions clamp at full";
}

TEST(SpriteArt, ButtonTakesItsFaceColour) {
    const PixelImage mint = SpriteArt::Button(120, 48, Palette::kMint);
    const PixelImage peach = SpriteArt::Button(120, 48, Palette::kPeach);
    EXPECT_NE(mint.Hash(), peach.Hash());
    // Samples the face at mid-width, slightly below the vertical centre of 24.
    const PixelImage::Pixel centre = peach.At(60, 28);
    EXPECT_GT(centre.r, centre.b) << "a peach button is warm in the middle";
}

// One bad dimension is enough to give an empty image, and neither zero nor a negative size may
// fail any other way.
TEST(SpriteArt, NonPositiveSizesGiveEmptyImages) {
    EXPECT_TRUE(SpriteArt::Coin(0).empty());
    EXPECT_TRUE(SpriteArt::Panel(-4, 30).empty());
    EXPECT_TRUE(SpriteArt::Bar(100, 0, 0.5f).empty());
}

}  // namespace
}  // namespace qb
