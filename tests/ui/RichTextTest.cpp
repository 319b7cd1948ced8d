/*
 * Compares the styled runs that the markup parser makes from a string with the runs expected by
 * hand. A table feeds markup through the parser with a plain white base style, covering nesting,
 * unclosed tags and tags that stay as text. Two further tests check that the base style carries
 * into the result and that a text object parses its string just when its rich text switch is on.
 * The printing and comparison helpers let the test framework compare whole lists and show readable
 * differences.
 */
#include <gtest/gtest.h>

#include "platform/RichText.h"
#include "platform/UiText.h"

namespace qb {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextRun; moved into the anonymous namespace below, it would no longer be picked up when a list
// of runs is printed.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << '"' << run.text << "\" rgba(" << run.color.r << ',' << run.color.g << ',' << run.color.b << ','
         << run.color.a << ')' << (run.bold ? " bold" : "") << (run.italic ? " italic" : "");
}

// Comparing two vectors of runs needs this operator, and lookup from inside the standard library
// finds it through the namespace of TextRun.
bool operator==(const TextRun& a, const TextRun& b) {
    return a.text == b.text && a.color == b.color && a.bold == b.bold && a.italic == b.italic;
}

namespace test {
namespace {

using Runs = std::vector<TextRun>;

constexpr Color kWhite = Color::White();
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
// Alpha is hex 80, so 128 of 255, to match the last two digits of `#00ff0080` in the table.
constexpr Color kHalfGreen{0, 1, 0, 128.0f / 255.0f};

TextRun Plain(const char* text, Color color = kWhite) {
    return {text, color, false, false};
}
TextRun Styled(const char* text, Color color, bool bold, bool italic) {
    return {text, color, bold, italic};
}

struct ParseCase {
    const char* markup;
    Runs expected;
};

TEST(RichText, ParsesTagsIntoRunsAndKeepsWhatItCannotReadAsText) {
    const ParseCase cases[] = {
        {"", {}},
        {"plain", {Plain("plain")}},
        {"a<color=#FF0000FF>red</color>b", {Plain("a"), Plain("red", kRed), Plain("b")}},
        {"<color=#00ff0080>g</color>", {Plain("g", kHalfGreen)}},
        {"<color=#0000FF>six digits</color>", {Plain("six digits", kBlue)}},
        {"<b>bold <i>both</i></b> none",
         {Styled("bold ", kWhite, true, false), Styled("both", kWhite, true, true), Plain(" none")}},
        {"<color=#FF0000FF>r<color=#0000FFFF>b</color>r</color>",
         {Plain("r", kRed), Plain("b", kBlue), Plain("r", kRed)}},
        // How the coloured log helper writes a bold, italic line.
        {"<b><i><color=#FFFFFFFF>msg</color></i></b>", {Styled("msg", kWhite, true, true)}},
        {"<i>left open", {Styled("left open", kWhite, false, true)}},
        {"<b></b>", {}},
        // Unknown, malformed and unmatched tags are literal.
        {"<u>x</u>", {Plain("<u>x</u>")}},
        {"<B>upper</B>", {Plain("<B>upper</B>")}},
        {"<color=#GG0000FF>x</color>", {Plain("<color=#GG0000FF>x</color>")}},
        {"<color=#FF00000>x", {Plain("<color=#FF00000>x")}},
        {"<color=red>x", {Plain("<color=red>x")}},
        {"</b>x", {Plain("</b>x")}},
        {"<b>x</i>y</b>", {Styled("x</i>y", kWhite, true, false)}},
        {"<b><i>x</b></i>", {Styled("x</b>", kWhite, true, true)}},
        {"a < b <b>c</b> >", {Plain("a < b "), Styled("c", kWhite, true, false), Plain(" >")}},
        {"<<b>x</b>", {Plain("<"), Styled("x", kWhite, true, false)}},
        {"<>", {Plain("<>")}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.markup);
        // The base run's own text appears in no expected list, so a parser that copied it along
        // with the style would fail here.
        EXPECT_EQ(ParseRichText(c.markup, Plain("ignored")), c.expected);
    }
}

TEST(RichText, UntaggedTextTakesTheBaseStyle) {
    const TextRun base = Styled("", kBlue, true, false);
    EXPECT_EQ(ParseRichText("a<i>b</i>", base),
              (Runs{Styled("a", kBlue, true, false), Styled("b", kBlue, true, true)}));
}

TEST(RichText, TextDrawsMarkupLiterallyUnlessRichTextIsOn) {
    UiText text;
    text.text = "<b>Quill</b>";
    text.color = kRed;
    EXPECT_EQ(text.Runs(), (Runs{Plain("<b>Quill</b>", kRed)}));
    EXPECT_EQ(text.VisibleText(), "<b>Quill</b>");
    text.richText = true;
    EXPECT_EQ(text.Runs(), (Runs{Styled("Quill", kRed, true, false)}));
    EXPECT_EQ(text.VisibleText(), "Quill");
}

}  // namespace
}  // namespace test
}  // namespace qb
