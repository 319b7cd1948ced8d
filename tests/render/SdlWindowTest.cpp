/*
 * Drives a real SdlWindow without a display and checks both directions: events going in and pixels
 * coming out. Synthetic SDL events are pushed on SDL's queue, and Frame turns them into Input
 * state; draw lists go through the window's renderer and are read back either as the game area
 * alone or as the whole window with its bars. Positions are given in window points and expected in
 * reference pixels, two to a point when the game area is 540 x 960. Tests that need another size
 * or way of drawing replace the default window through Open before they draw. The hardware GL test
 * stands apart and sets up SDL itself.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "RenderFixture.h"
#include "platform/sdl/DisplayGl.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SdlWindow.h"

namespace qb::test {
namespace {

/// A real window on SDL's display-less "dummy" video driver, 1000 x 960: the 540 x 960 game
/// area sits between bars 230 points wide.
struct Window : ::testing::Test {
    // Declared before the window, which is opened on this library, so that it is destroyed after
    // it.
    SpriteLibrary sprites;
    std::unique_ptr<SdlWindow> window;
    Input input;

    void SetUp() override { Open({.width = 1000, .height = 960}); }

    // The old window goes before the new one is made, so there is one window at a time and
    // ShownPixels cannot pick up a stale one. The driver variable is set just for the opening and
    // removed again, so it does not leak into later tests.
    void Open(const SdlWindowDef& def) {
        window.reset();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window = SdlWindow::Open(sprites, def);
        unsetenv("SDL_VIDEODRIVER");
        ASSERT_TRUE(window) << "the dummy video driver is part of SDL2";
    }

    /// The pixels on show: the window's own, for a window drawn in software.
    static PixelImage ShownPixels() {
        SDL_Window* shown = nullptr;
        // SDL numbers windows from 1 upwards, so the first id that answers is the fixture's
        // window. With no window or no surface the result is an empty image, which the size checks
        // in the tests catch.
        for (Uint32 id = 1; id < 1000 && !shown; ++id) shown = SDL_GetWindowFromID(id);
        SDL_Surface* pixels = shown ? SDL_GetWindowSurface(shown) : nullptr;
        if (!pixels) return {};
        PixelImage image(pixels->w, pixels->h);
        // The surface has whatever format the driver chose; converting to RGBA32 gives bytes in
        // the order r, g, b, a on any machine.
        SDL_ConvertPixels(pixels->w, pixels->h, pixels->format->format, pixels->pixels, pixels->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch());
        return image;
    }

    void Push(SDL_Event event) { SDL_PushEvent(&event); }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union and motion and button events keep x and y at different places, so
        // the type decides which member is filled. Coordinates are window points, bars included.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
        }
        Push(e);
    }
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        // Unlike the mouse, SDL gives finger positions as fractions of the window: 0.5 of 1000
        // points is 500, which is 270 into the game area and so 540 reference pixels.
        e.tfinger.x = x, e.tfinger.y = y;
        Push(e);
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Push(e);
    }
    void Frame() {
        // Events are polled first and BeginFrame follows, so what was pushed before this call is
        // what the ThisFrame queries report after it.
        window->PollEvents(input);
        input.BeginFrame();
    }
};

TEST_F(Window, MouseAndTouchesArriveInReferencePixelsThroughTheLetterbox) {
    // Point 500 less the 230 of the bar is 270, and two reference pixels to a point make 540; 480
    // down makes 960.
    Mouse(SDL_MOUSEBUTTONDOWN, 230 + 270, 480);
    Frame();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].fingerId, 0);
    EXPECT_EQ(input.Touches()[0].position, (Vec2{540, 960}));
    EXPECT_TRUE(input.PointerPressedThisFrame());

    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);  // the mouse holds finger 0
    // The game area's top left corner in window points, so the touch held by the mouse moves to
    // the reference origin while the finger keeps its own id.
    Mouse(SDL_MOUSEMOTION, 230, 0);
    Frame();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].position, (Vec2{0, 0}));
    EXPECT_EQ(input.Touches()[1].fingerId, 1);
    EXPECT_EQ(input.Touches()[1].position, (Vec2{540, 480}));

    Mouse(SDL_MOUSEBUTTONUP, 230, 0);
    Finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    // Two frames, so the check is made on the frame after the one that received both releases.
    Frame();
    Frame();
    EXPECT_TRUE(input.Touches().empty());

    // A new SDL finger number, 78, gets id 0: ids are handed out from the free ones and do not
    // follow SDL's numbers.
    Finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f);
    Frame();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].fingerId, 0) << "a lifted finger's id is free again";
}

TEST_F(Window, KeysAndTextReachTheInputAndTextInputFollowsTheGame) {
    Key(SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(input.BackPressedThisFrame());
    // The back button of an Android device arrives as this key and must count the same as Escape.
    Key(SDLK_AC_BACK);
    Frame();
    EXPECT_TRUE(input.BackPressedThisFrame());

    EXPECT_FALSE(SDL_IsTextInputActive());
    // The game only states its wish on the Input; SDL's own text input state is checked after a
    // Frame has passed it on.
    input.SetTextInputWanted(true);
    Frame();
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The second character takes two bytes in UTF-8. The text must come through whole as one
    // keystroke, with Backspace and Enter after it in the order pushed. The bounded copy keeps to
    // the event's fixed array.
    SDL_strlcpy(text.text.text, "h\xc3\xa9", sizeof text.text.text);
    Push(text);
    Key(SDLK_BACKSPACE);
    Key(SDLK_RETURN);
    Frame();
    EXPECT_EQ(input.TypingThisFrame(),
              (std::vector<Keystroke>{{"h\xc3\xa9"}, {{}, EditKey::Backspace}, {{}, EditKey::Enter}}));
    input.SetTextInputWanted(false);
    Frame();
    EXPECT_FALSE(SDL_IsTextInputActive());

    EXPECT_FALSE(window->closeRequested());
    // A quit event just raises the flag; the window stays open for its owner to close.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_TRUE(window->closeRequested());
}

TEST_F(Window, FramesAreCapturedWithoutTheBars) {
    const SpriteId red = sprites.Register("red", {[] { return FlatImage(100, 100, kRed); }});
    DrawList list;
    list.clearColor = kBackground;
    SpriteDraw corner;
    corner.sprite = red;
    corner.pivot = {0, 0};
    // 100 reference pixels are 50 output pixels, so (10, 10) falls on the sprite and (300, 300) on
    // the clear colour.
    corner.size = {100, 100};
    list.Add(corner);
    window->renderer().Draw(list);
    EXPECT_EQ(window->renderer().OutputSize(), (PixelSize{540, 960}));
    const PixelImage frame = window->renderer().CaptureFrame();
    ASSERT_EQ(frame.width(), 540);
    EXPECT_TRUE(Near(frame.At(10, 10), kRed)) << "the game area's corner, not a bar";
    EXPECT_TRUE(Near(frame.At(300, 300), {0x20, 0x20, 0x20, 255}));
}

TEST_F(Window, AHeldFrameIsWhatACaptureReadsAndWhatIsShownNext) {
    const SpriteId red = sprites.Register("red", {[] { return FlatImage(54, 96, kRed); }});
    const SpriteId blue = sprites.Register("blue", {[] { return FlatImage(54, 96, kBlue); }});
    DrawList first, second;
    first.Add(FrameCover(red));
    second.Add(FrameCover(blue));
    window->renderer().Draw(first);
    // From here a drawn frame waits for PresentHeld instead of being shown. The first frame was
    // drawn before this, so red anywhere below would mean an old frame was read.
    window->renderer().HoldFrames();
    window->renderer().Draw(second);
    EXPECT_TRUE(Near(window->renderer().CaptureFrame().At(10, 10), kBlue))
        << "a capture made after drawing, as a screenshot is, reads the frame just drawn";
    // Presented after the capture on purpose: the capture must neither use up the held frame nor
    // replace it.
    EXPECT_TRUE(window->renderer().PresentHeld());
    EXPECT_FALSE(window->renderer().PresentHeld()) << "a held frame is shown once";
    // ShownPixels counts from the window's edge, so the 230 points of the left bar are added.
    EXPECT_TRUE(Near(ShownPixels().At(230 + 10, 10), kBlue)) << "the capture left the held frame to be shown";
}

TEST_F(Window, WarmingUpTheWaysOfDrawingLeavesNoMarkOnTheFrames) {
    Open({.width = 1000, .height = 960, .drawing = WindowDrawing::Textures});
    const SpriteId backdrop = sprites.Register("backdrop", {[] { return FlatImage(54, 96, kBlue); }});
    DrawList filled;
    filled.clearColor = kBackground;
    DrawList covered;
    covered.Add(FrameCover(backdrop));
    // Frames alternate between a bare clear and a full backdrop, so anything left over from the
    // frame before, or drawn besides the list, would show at the corner as the wrong colour. Even
    // frames expect the dark clear colour, odd ones blue.
    for (int frame = 0; frame < 12; ++frame) {
        const bool fill = frame % 2 == 0;
        window->renderer().Draw(fill ? filled : covered);
        const PixelImage shown = window->renderer().CaptureFrame();
        EXPECT_TRUE(Near(shown.At(0, 0), fill ? PixelImage::Pixel{0x20, 0x20, 0x20, 255} : kBlue))
            << "frame " << frame;
    }
}

TEST(DisplayGl, SoftwareGlAskedForRulesHardwareOut) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Window* window = SDL_CreateWindow("gl", 0, 0, 100, 100, 0);
    ASSERT_TRUE(window);
    // The same window is asked again after the variable changes, so the answer has to follow the
    // environment of the moment and not a remembered result. A null value stands for the variable
    // being unset, since setenv needs a string.
    for (const auto& [value, hardware] : {std::pair<const char*, bool>{nullptr, true}, {"1", false}, {"true", false},
                                          {"0", true}, {"false", true}, {"", true}}) {
        if (value) {
            setenv("LIBGL_ALWAYS_SOFTWARE", value, 1);
        } else {
            unsetenv("LIBGL_ALWAYS_SOFTWARE");
        }
        EXPECT_EQ(DisplayHasHardwareGl(window), hardware) << (value ? value : "unset");
    }
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
    // The window has to go before the video subsystem that made it, and both variables are cleared
    // so later tests start from a plain environment.
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("SDL_VIDEODRIVER");
}

/// A frame of every kind of draw: a backdrop, turned, tinted and mirrored sprites, a 9-slice panel, text.
DrawList EveryKindOfDraw(SpriteLibrary& sprites) {
    const SpriteId backdrop = sprites.Register("backdrop", {[] { return SplitImage(54, 96, kBlue, kGreen); }});
    const SpriteId split = sprites.Register("split", {[] { return SplitImage(100, 100, kRed, kWhite); }});
    // Borders of 10 pixels on a 30 pixel image leave a 10 pixel middle to stretch, and the colour
    // changes at x 15, inside that middle.
    const SpriteId panel = sprites.Register("panel", {[] { return SplitImage(30, 30, kWhite, kRed); },
                                                      100, {0.5f, 0.5f}, {10, 10, 10, 10}});
    DrawList list;
    list.Add(FrameCover(backdrop));
    SpriteDraw draw;
    draw.sprite = split;
    draw.position = {300, 400};
    draw.size = {260, 180};
    draw.rotation = 30.0f;
    list.Add(draw);
    draw.position = {760, 400};
    // The same SpriteDraw is reused, so the turn of the previous sprite has to be undone here.
    draw.rotation = 0.0f;
    draw.flipX = true;
    draw.tint = Color{0.5f, 1.0f, 1.0f, 0.6f};
    list.Add(draw);
    // Starts again from the defaults; otherwise the mirroring and tint above would carry over to
    // the panel.
    draw = {};
    draw.sprite = panel;
    draw.position = {540, 1200};
    draw.size = {700, 300};
    list.Add(draw);
    TextDraw text;
    text.runs = {TextRun{"Hello, Quillby!"}};
    text.boxPosition = {140, 1100};
    text.boxSize = {800, 200};
    text.fontSize = 64;
    list.Add(text);
    return list;
}

TEST_F(Window, TheBackdropTheWorldAndVeilsReachPastTheGameAreaAndTheRestOfTheInterfaceStaysInIt) {
    Open({.width = 1000,
          .height = 960,
          .renderer = {.letterboxToWindow = true, .extendBackdrop = true},
          .drawing = WindowDrawing::Textures});
    const SpriteId backdrop = sprites.Register("backdrop", {[] { return SplitImage(54, 96, kRed, kBlue); }});
    const SpriteId world = sprites.Register("world", {[] { return FlatImage(10, 10, kGreen); }});
    const SpriteId control = sprites.Register("control", {[] { return FlatImage(10, 10, kWhite); }});
    // 200 reference pixels square and starting 100 left of the game area, so it covers window x
    // 180 to 280: half over the bar, half inside.
    const auto acrossTheLeftEdge = [](SpriteId sprite, float top) {
        SpriteDraw draw;
        draw.sprite = sprite;
        draw.pivot = {0, 0};
        draw.position = {-100, top};
        draw.size = {200, 200};
        return draw;
    };
    DrawList list;
    list.Add(FrameCover(backdrop));
    list.Add(acrossTheLeftEdge(world, 200));
    // Counts the commands so far, here two, as the world. It must be taken after the last world
    // command and before the first interface one, because that split decides which sprites may
    // show past the game area.
    list.worldCommands = list.commands().size();
    list.Add(acrossTheLeftEdge(control, 600));
    // A white sprite tinted black at half opacity and covering the whole frame. It comes after the
    // world commands, yet it darkens the bars too.
    SpriteDraw veil = FrameCover(control);
    veil.tint = Color{0.0f, 0.0f, 0.0f, 0.5f};
    list.Add(veil);
    window->renderer().Draw(list);

    // The game area lies at x 230..770, half a point to a reference pixel.
    const PixelImage shown = ShownPixels();
    ASSERT_EQ(shown.width(), 1000);
    // Black at half opacity leaves half of each channel: red 230 becomes 115.
    const auto veiled = [](PixelImage::Pixel p) {
        return PixelImage::Pixel{static_cast<std::uint8_t>(p.r / 2), static_cast<std::uint8_t>(p.g / 2),
                                 static_cast<std::uint8_t>(p.b / 2), 255};
    };
    EXPECT_TRUE(Near(shown.At(5, 100), veiled(kRed))) << "the backdrop's left column, drawn out to the edge";
    EXPECT_TRUE(Near(shown.At(995, 100), veiled(kBlue))) << "its right column";
    EXPECT_TRUE(Near(shown.At(200, 150), veiled(kGreen))) << "the world past the game area";
    // Window y 350 is reference 700, within the control's 600 to 800. At x 200 it would lie left
    // of the game area, so the backdrop shows there instead; at x 260 it is drawn.
    EXPECT_TRUE(Near(shown.At(200, 350), veiled(kRed))) << "no control past it";
    EXPECT_TRUE(Near(shown.At(260, 350), veiled(kWhite))) << "the control in it";
    EXPECT_NEAR(window->renderer().ShownBeyondGameArea().x, 460.0f, 1.0f);
    EXPECT_EQ(window->renderer().CaptureFrame().width(), 540) << "a capture is the game area alone";
}

TEST_F(Window, AnInterfaceBandAcrossTheTopReachesUpPastTheGameAreaAndNoFurther) {
    // A window taller than the game area: it lies at y 120..1080, half a point to a reference pixel.
    Open({.width = 540,
          .height = 1200,
          .renderer = {.letterboxToWindow = true, .extendBackdrop = true},
          .drawing = WindowDrawing::Textures});
    const SpriteId backdrop = sprites.Register("backdrop", {[] { return FlatImage(54, 96, kBlue); }});
    const SpriteId band = sprites.Register("band", {[] { return FlatImage(54, 10, kRed); }});
    DrawList list;
    list.Add(FrameCover(backdrop));
    // The backdrop alone is the world; the band added next belongs to the interface.
    list.worldCommands = list.commands().size();
    SpriteDraw top;
    top.sprite = band;
    top.pivot = {0, 0};
    // Full reference width at the very top. Its 200 reference pixels are 100 points, so it covers
    // window y 120 to 220 before it is drawn out upwards.
    top.size = {Input::kReferenceSize.x, 200};
    list.Add(top);
    window->renderer().Draw(list);

    const PixelImage shown = ShownPixels();
    ASSERT_EQ(shown.height(), 1200);
    EXPECT_TRUE(Near(shown.At(270, 50), kRed)) << "the band drawn out above the game area, over the world";
    EXPECT_TRUE(Near(shown.At(270, 170), kRed)) << "the band itself";
    EXPECT_TRUE(Near(shown.At(270, 600), kBlue)) << "not drawn down over the game area";
    EXPECT_TRUE(Near(shown.At(270, 1150), kBlue)) << "nor below it, where the backdrop reaches";
}

TEST_F(Window, FramesDrawnInSoftwareAreTheHeadlessFramesBetweenTheBarsAtEverySize) {
    const DrawList list = EveryKindOfDraw(sprites);
    SDL_Window* shown = nullptr;
    for (Uint32 id = 1; id < 1000 && !shown; ++id) shown = SDL_GetWindowFromID(id);
    ASSERT_TRUE(shown);
    // 1000 x 960 (bars beside), then twice the game area's size, then a window as tall as it is wide.
    for (const auto& [width, height] : {std::pair{1000, 960}, std::pair{1080, 1920}, std::pair{600, 600}}) {
        SDL_SetWindowSize(shown, width, height);
        // Lets the window take in SDL's resize events before the next draw.
        Frame();
        window->renderer().Draw(list);
        const SDL_Rect area = SdlRenderer::Letterbox(width, height);
        // The reference picture is composited at exactly the size of the game area, from the same
        // list and library, so a difference can only come from the window's path.
        OffscreenTarget headless(sprites, area.w, area.h);
        headless.renderer().Draw(list);
        const PixelImage expected = headless.renderer().CaptureFrame();
        const PixelImage pixels = ShownPixels();
        ASSERT_EQ(pixels.width(), width);
        ASSERT_EQ(pixels.height(), height);
        int differing = 0;
        for (int y = 0; y < area.h; ++y) {
            // Mismatches are counted rather than asserted one by one: at 1080 x 1920 that would be
            // over two million checks. A tolerance of 2 leaves room for rounding.
            for (int x = 0; x < area.w; ++x) differing += !Near(pixels.At(area.x + x, area.y + y), expected.At(x, y), 2);
        }
        EXPECT_EQ(differing, 0) << width << " x " << height;
        const PixelImage::Pixel bar{0xF4, 0xE6, 0xD4, 255};
        // Bars beside exist at 1000 x 960 and 600 x 600. At 1080 x 1920 the game area fills the
        // window, so neither bar check runs.
        if (area.x > 0) {
            EXPECT_TRUE(Near(pixels.At(area.x - 1, height / 2), bar)) << width << " x " << height;
        }
        if (area.y > 0) {
            EXPECT_TRUE(Near(pixels.At(width / 2, area.y - 1), bar)) << width << " x " << height;
        }
        // Compared exactly and without bars, unlike the shown pixels above.
        EXPECT_EQ(window->renderer().CaptureFrame(), expected) << "captured as shown";
    }
}

}  // namespace
}  // namespace qb::test
