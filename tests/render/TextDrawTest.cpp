/*
 * Draws text through the real renderer and judges it from the captured pixels, or from how many
 * laid-out texts the renderer keeps. Text() builds a description in a fixed box, Show() draws it
 * as one frame on black, Draw() also reads the frame back, and FindInk() reduces that frame to the
 * bounds and count of its lit pixels. The renderer's text cache lives on from frame to frame, so
 * in the tests that check CachedTexts() the number and order of draws before a check are part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RenderFixture.h"

namespace qb::test {
namespace {

/// Where a frame differs from the black background, in output pixels.
struct Ink {
    // The bounds start inside out, so the first lit pixel sets all four. On a blank frame they
    // stay that way and width() and height() come out hugely negative, so check pixels before
    // trusting them.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int pixels = 0;
    // Both edges are inclusive: ink from column 120 to column 120 is 1 wide.
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

Ink FindInk(const PixelImage& frame) {
    Ink ink;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const PixelImage::Pixel p = frame.At(x, y);
            // Faint edge pixels count as background: (20, 20, 19) sums to 59 and is skipped, (20,
            // 20, 20) is ink. Summing the channels lets pure red or blue count as well as white.
            if (p.r + p.g + p.b < 60) continue;
            ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            ++ink.pixels;
        }
    }
    return ink;
}

struct TextDrawing : RenderFixture {
    /// A box of 600 x 300 reference pixels (300 x 150 in the output) at (240, 800).
    static constexpr Vec2 kBoxPosition{240, 800};
    static constexpr Vec2 kBoxSize{600, 300};

    static TextDraw Text(std::vector<TextRun> runs, float fontSize = 48) {
        TextDraw text;
        text.runs = std::move(runs);
        text.boxPosition = kBoxPosition;
        text.boxSize = kBoxSize;
        text.fontSize = fontSize;
        return text;
    }
    static TextDraw Text(std::string plain, float fontSize = 48) { return Text({TextRun{std::move(plain)}}, fontSize); }

    void Show(const TextDraw& text) {
        // FindInk measures against black, so the clear colour set here must stay dark.
        DrawList list;
        list.clearColor = Color::Black();
        list.Add(text);
        target.renderer().Draw(list);
    }
    PixelImage Draw(const TextDraw& text) {
        Show(text);
        return target.renderer().CaptureFrame();
    }
    Ink DrawInk(const TextDraw& text) { return FindInk(Draw(text)); }
};

// The fixture's box halved: 240 / 2 = 120 and (240 + 600) / 2 = 420 across, 800 / 2 = 400 and (800
// + 300) / 2 = 550 down. Change these together with kBoxPosition and kBoxSize.
constexpr int kBoxLeft = 120, kBoxTop = 400, kBoxRight = 420, kBoxBottom = 550;  // in output pixels
constexpr int kLinePixels = 24;  // a 48-pixel line in the half-size output

TEST_F(TextDrawing, TextLandsInsideItsBoxWhereItsAlignmentPutsIt) {
    struct Case {
        TextAlign horizontal, vertical;
    };
    const Case cases[] = {{TextAlign::Start, TextAlign::Start},   {TextAlign::Center, TextAlign::Center},
                          {TextAlign::End, TextAlign::End},       {TextAlign::Start, TextAlign::End},
                          {TextAlign::End, TextAlign::Start}};
    constexpr int kSlack = 8;  // side bearings and the empty part of the line above and below the glyphs
    for (const Case& c : cases) {
        TextDraw text = Text("Hello there");
        text.horizontal = c.horizontal, text.vertical = c.vertical;
        const Ink ink = DrawInk(text);
        const std::string what = "alignment " + std::to_string(int(c.horizontal)) + "/" + std::to_string(int(c.vertical));
        // Stops the test on a nearly blank frame, whose bounds would make the checks below
        // meaningless.
        ASSERT_GT(ink.pixels, 100) << what;
        EXPECT_GE(ink.left, kBoxLeft) << what;
        EXPECT_LE(ink.right, kBoxRight) << what;
        EXPECT_GE(ink.top, kBoxTop) << what;
        EXPECT_LE(ink.bottom, kBoxBottom) << what;
        switch (c.horizontal) {
            case TextAlign::Start: EXPECT_LE(ink.left, kBoxLeft + kSlack) << what; break;
            // The middle is (120 + 420) / 2 = 270, give or take 3. The vertical check allows 6,
            // since "Hello there" has no descenders and its ink need not be centred in its line.
            case TextAlign::Center: EXPECT_NEAR((ink.left + ink.right) / 2, (kBoxLeft + kBoxRight) / 2, 3) << what; break;
            case TextAlign::End: EXPECT_GE(ink.right, kBoxRight - kSlack) << what; break;
        }
        switch (c.vertical) {
            case TextAlign::Start: EXPECT_LE(ink.top, kBoxTop + kSlack) << what; break;
            case TextAlign::Center: EXPECT_NEAR((ink.top + ink.bottom) / 2, (kBoxTop + kBoxBottom) / 2, 6) << what; break;
            case TextAlign::End: EXPECT_GE(ink.bottom, kBoxBottom - kSlack) << what; break;
        }
    }
}

TEST_F(TextDrawing, MarkupInARunIsDrawnAsWritten) {
    const Ink plain = DrawInk(Text("Hi"));
    const Ink tagged = DrawInk(Text("<b>Hi</b>"));
    // Nine characters are drawn against two. Had the tags been read, the width would be close to
    // that of "Hi" alone.
    EXPECT_GT(tagged.width(), plain.width() * 3) << "the tags are drawn as characters, not read";
    TextDraw bold = Text({TextRun{"Hi", Color::White(), true}});
    EXPECT_GT(DrawInk(bold).pixels, plain.pixels) << "bold is the run's style, not markup";
}

TEST_F(TextDrawing, EachRunKeepsItsColourAndStyle) {
    // The last two values of a run are bold and italic, so the second run is slanted but not bold.
    TextDraw text = Text({TextRun{"Red", Color{1, 0, 0, 1}}, TextRun{"Blue", Color{0, 0, 1, 1}, false, true}});
    text.horizontal = TextAlign::Start;
    const PixelImage frame = Draw(text);
    const Ink ink = FindInk(frame);
    // With no blue found, leftmostBlue would stay huge and the order check would pass by itself,
    // which is why both counts are checked first.
    int redPixels = 0, bluePixels = 0, rightmostRed = -1, leftmostBlue = 1 << 30;
    for (int y = ink.top; y <= ink.bottom; ++y) {
        for (int x = ink.left; x <= ink.right; ++x) {
            const PixelImage::Pixel p = frame.At(x, y);
            // Strict limits leave out the dim pixels at glyph edges: (160, 0, 0) counts as red,
            // (100, 0, 0) as neither colour.
            if (p.r > 150 && p.b < 50) ++redPixels, rightmostRed = std::max(rightmostRed, x);
            if (p.b > 150 && p.r < 50) ++bluePixels, leftmostBlue = std::min(leftmostBlue, x);
        }
    }
    EXPECT_GT(redPixels, 50);
    EXPECT_GT(bluePixels, 50);
    EXPECT_LT(rightmostRed, leftmostBlue) << "the first run, then the second";

    TextDraw upright = Text({TextRun{"Blue", Color{0, 0, 1, 1}}});
    TextDraw slanted = Text({TextRun{"Blue", Color{0, 0, 1, 1}, false, true}});
    EXPECT_NE(Draw(upright).Hash(), Draw(slanted).Hash()) << "italic changes the glyphs";
}

TEST_F(TextDrawing, LongTextWrapsAtTheBoxOrShrinksToFitIt) {
    const std::string words = "a long line of friendly words that cannot fit in one row";
    TextDraw wrapped = Text(words);
    const Ink wrappedInk = DrawInk(wrapped);
    // Has both a tall letter and a descender, so its height stands for the full ink of one line.
    const Ink oneLine = DrawInk(Text("a long"));
    // A second line sits about 24 pixels lower. If one line's ink is 20 high, two must reach 24 +
    // 10 = 34, which a single line cannot.
    EXPECT_GE(wrappedInk.height(), kLinePixels + oneLine.height() / 2) << "more than one line";
    EXPECT_GE(wrappedInk.left, kBoxLeft);
    EXPECT_LE(wrappedInk.right, kBoxRight);

    TextDraw shrunk = Text(words);
    shrunk.wrap = false;
    const Ink shrunkInk = DrawInk(shrunk);
    EXPECT_GE(shrunkInk.left, kBoxLeft);
    EXPECT_LE(shrunkInk.right, kBoxRight);
    EXPECT_LT(shrunkInk.height(), oneLine.height() + 4) << "one line, in a smaller size";

    TextDraw oneWord = Text("Supercalifragilisticexpialidocious-and-more");
    const Ink brokenWord = DrawInk(oneWord);
    EXPECT_LE(brokenWord.right, kBoxRight) << "a word wider than the box breaks inside";
    EXPECT_GE(brokenWord.height(), kLinePixels + oneLine.height() / 2);
}

TEST_F(TextDrawing, BrokenUtf8AndControlCharactersAreReplacedWithoutBreakingTheLine) {
    const Ink reference = DrawInk(Text("AB"));
    // Some literals are split before the B because it is a hex digit and would be taken into the
    // escape. The embedded NUL needs an explicit length, or the string would end at it.
    const std::string inputs[] = {
        "A\xff\xfe" "B",          // bytes that never start a character
        "A\x01\x1b[2JB",          // control characters, an escape sequence
        "A\xe2\x82" "B",          // a truncated sequence
        "A\xed\xa0\x80" "B",      // an encoded surrogate
        "A\xc0\xaf" "B",          // an overlong slash
        std::string("A\0B", 3),   // an embedded NUL
        "A\tB",
        "A\xe2\x82",              // truncated at the very end
    };
    for (const std::string& input : inputs) {
        const Ink ink = DrawInk(Text(input));
        // Half the ink is enough because the last input has no B at all, just an A and what
        // replaces the broken bytes.
        EXPECT_GT(ink.pixels, reference.pixels / 2) << "drawn: " << testing::PrintToString(input);
        EXPECT_LT(ink.height(), reference.height() + 8) << "still one line: " << testing::PrintToString(input);
    }
    EXPECT_EQ(DrawInk(Text("")).pixels, 0);
    EXPECT_EQ(DrawInk(Text("\n\n")).pixels, 0);
    // The B moves down one line of 24 pixels, less 2 for rounding: a reference 17 high must grow
    // to at least 39.
    EXPECT_GE(DrawInk(Text("A\nB")).height(), reference.height() + kLinePixels - 2) << "a line break still breaks";
}

TEST_F(TextDrawing, AnOutlineSurroundsTheGlyphsInItsColour) {
    TextDraw text = Text("O", 96);
    text.runs[0].color = Color{1, 1, 1, 1};
    text.outline = Color{0, 1, 0, 1};
    text.outlineWidth = 8;
    const PixelImage frame = Draw(text);
    const Ink ink = FindInk(frame);
    int green = 0, white = 0;
    for (int y = ink.top; y <= ink.bottom; ++y) {
        for (int x = ink.left; x <= ink.right; ++x) {
            const PixelImage::Pixel p = frame.At(x, y);
            if (p.g > 200 && p.r < 60) ++green;
            // Pixels blended between fill and outline, such as (128, 255, 128), fall in neither
            // count.
            if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
        }
    }
    EXPECT_GT(green, 50);
    EXPECT_GT(white, 50);
    // At mid-height the leftmost ink belongs to the rim of the O. Looking one pixel further in
    // avoids the faint outermost edge.
    EXPECT_TRUE(Near(frame.At(ink.left + 1, (ink.top + ink.bottom) / 2), {0, 255, 0, 255}, 60)) << "the rim is outline";
}

TEST_F(TextDrawing, SteadyTextIsLaidOutOnceAndDroppedWhenNoLongerShown) {
    TextDraw score = Text("Score 100");
    for (int frame = 0; frame < 5; ++frame) Show(score);
    EXPECT_EQ(target.renderer().CachedTexts(), 1u);
    score.runs[0].color = Color{1, 0, 0, 1};
    score.boxPosition = {10, 10};
    Show(score);
    EXPECT_EQ(target.renderer().CachedTexts(), 1u) << "colour and position reuse the laid-out text";
    score.runs[0].text = "Score 101";
    Show(score);
    // The old score's layout is still held beside the new one, as it went unused for just one
    // frame.
    EXPECT_EQ(target.renderer().CachedTexts(), 2u);
    // Runs kKeepUnusedFrames + 1 times, so the old score is unused for longer than the limit while
    // the new one is drawn each frame.
    for (int frame = 0; frame <= SdlTextRenderer::kKeepUnusedFrames; ++frame) Show(score);
    EXPECT_EQ(target.renderer().CachedTexts(), 1u) << "the old score was dropped";
}

TEST_F(TextDrawing, TextChangingSizeEveryFrameIsLaidOutOnceAndAgainWhenItRests) {
    TextDraw pulse = Text("Tap to start");
    const auto sized = [&](float grow) {
        TextDraw text = pulse;
        text.fontSize *= grow;
        text.boxSize = kBoxSize * grow;
        // Moves the corner back by half the growth so the box swells about its centre: at 1.1 it
        // is 660 x 330 and starts at (210, 785).
        text.boxPosition = kBoxPosition - (text.boxSize - kBoxSize) * 0.5f;
        return text;
    };
    // This draw also makes the layout at rest size that the pulse below reuses.
    const int restWidth = DrawInk(pulse).width();
    for (int frame = 1; frame <= 12; ++frame) Show(sized(1.0f + 0.01f * static_cast<float>(frame)));
    EXPECT_EQ(target.renderer().CachedTexts(), 1u) << "a pulse draws its one layout, scaled";
    const int grownWidth = DrawInk(sized(1.12f)).width();
    // A rest width of 120 must grow to about 134, within 3 pixels.
    EXPECT_NEAR(grownWidth, restWidth * 1.12f, 3.0f) << "the scaled layout is drawn at the text's size";

    // Repeating one size is what makes the text count as resting. The rest-size layout has not yet
    // been dropped, hence two.
    for (int frame = 0; frame < 3; ++frame) Show(sized(1.12f));
    EXPECT_EQ(target.renderer().CachedTexts(), 2u) << "once it keeps a size it is laid out for it";
    EXPECT_NEAR(DrawInk(sized(1.12f)).width(), grownWidth, 4.0f);

    Show(sized(2.0f));
    // Counts the rest, 1.12 and 2.0 layouts together, so adding many frames above could let the
    // oldest expire and change the number.
    EXPECT_EQ(target.renderer().CachedTexts(), 3u) << "a jump in size is laid out at once, not blown up";
}

TEST_F(TextDrawing, TheSameTextAtTwoSizesInOneFrameGetsTwoLayouts) {
    DrawList list;
    list.Add(Text("Buy", 48));
    // 40 is close enough to 48 to look like a step of a pulse, but both sizes are shown in the
    // same frame, so neither may take over the other's layout.
    list.Add(Text("Buy", 40));
    target.renderer().Draw(list);
    EXPECT_EQ(target.renderer().CachedTexts(), 2u) << "neither is the other scaled";
    // Drawing the same pair again must neither add layouts nor merge the two.
    for (int frame = 0; frame < 3; ++frame) target.renderer().Draw(list);
    EXPECT_EQ(target.renderer().CachedTexts(), 2u);
}

}  // namespace
}  // namespace qb::test
