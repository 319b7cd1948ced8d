/*
 * Checks drawing without a window, from the pixels up to the saved file, and the placing of the
 * picture on outputs of other shapes. The screenshot tests draw a list through an offscreen
 * target, save it, and read the file back or expect the save to fail. The letterbox test needs no
 * target, since it calls a static function with plain numbers.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "platform/sdl/PngFile.h"
#include "../support/StoreTestSupport.h"

namespace qb::test {
namespace {

using Offscreen = RenderFixture;

TEST_F(Offscreen, ScreenshotIsAPngOfTheOutputSizeWithoutADisplay) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // Built after the variables are cleared, unlike the fixture's own target, which exists before
    // the test body runs. The variables stay cleared for later tests in the same process.
    OffscreenTarget headless(sprites);
    ASSERT_TRUE(headless.ok());
    AddSprite(red, {0, 0});
    headless.renderer().Draw(WorldList());

    const TempFolder folder;  // of this run alone: test programs of other builds may run at once
    const auto file = folder.path() / "offscreen.png";
    ASSERT_TRUE(headless.renderer().SaveScreenshot(file));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "offscreen drawing must not need the video subsystem";

    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    const auto loaded = LoadPng(file);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->width(), 540);
    EXPECT_EQ(loaded->height(), 960);
    EXPECT_EQ(headless.renderer().OutputSize(), (PixelSize{540, 960}));
    EXPECT_TRUE(Near(At(*loaded, {0, 0}), kRed));
    EXPECT_TRUE(Near(At(*loaded, {2, 2}), {0x20, 0x20, 0x20, 255})) << "the camera's background clears the frame";
}

TEST_F(Offscreen, ScreenshotToAnUnwritablePlaceFails) {
    target.renderer().Draw(WorldList());
    EXPECT_FALSE(target.renderer().SaveScreenshot("/nonexistent-folder/shot.png"));
}

TEST(Letterbox, FitsTheReferenceAreaCentredWithBarsWithinTheSafeInsets) {
    struct Case {
        int w, h;
        SafeInsets insets;
        SDL_Rect expected;
    };
    // With insets of 100 and 200, 900 of 1200 rows remain: 900 * 9 / 16 gives a width of 506, and
    // (540 - 506) / 2 puts it at 17. With 300 and 40 at the sides, 660 columns remain, and the
    // spare 120 is split evenly, so x is 300 + 60.
    const Case cases[] = {
        {540, 960, {}, {0, 0, 540, 960}},                             // exactly 9:16
        {1000, 960, {}, {230, 0, 540, 960}},                          // wide: bars left and right
        {540, 1200, {}, {0, 120, 540, 960}},                          // tall: bars above and below
        {540, 1200, {.top = 100}, {0, 170, 540, 960}},                // a notch: centred below it
        {540, 1200, {.top = 100, .bottom = 200}, {17, 100, 506, 900}},  // no room for both: smaller
        {1000, 960, {.right = 40, .left = 300}, {360, 0, 540, 960}},  // cut-outs at the sides
    };
    for (const Case& c : cases) {
        const SDL_Rect r = SdlRenderer::Letterbox(c.w, c.h, c.insets);
        EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace qb::test
