#include "AwkwardText.h"

#include <array>
#include <string_view>

namespace qb::soak {
namespace {

using namespace std::string_view_literals;

// A few samples of each kind; string_view literals keep embedded zero bytes.
constexpr std::array kSamples = {
    // empty and blank
    ""sv,
    " "sv,
    "\t \t"sv,
    "\xc2\xa0\xc2\xa0"sv,
    // emoji: plain, joined families, flags, skin tones, variation selectors
    "\xf0\x9f\xa6\x94\xf0\x9f\x90\xb0\xf0\x9f\x90\xb1"sv,
    "\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7\xe2\x80\x8d\xf0\x9f\x91\xa6"sv,
    "\xf0\x9f\x87\xaf\xf0\x9f\x87\xb5\xf0\x9f\x8f\xb4\xe2\x80\x8d\xe2\x98\xa0\xef\xb8\x8f"sv,
    "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd\xe2\x9d\xa4\xef\xb8\x8f"sv,
    // control characters, C0, DEL and C1, a zero byte, an escape sequence
    "\x01\x02\x03\x1b[31mred\x1b[0m\x7f"sv,
    "a\0b\0"sv,
    "\xc2\x85\xc2\x9b\xc2\x9f"sv,
    "bell\x07\x08\x08"sv,
    // right-to-left and bidirectional controls
    "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7"sv,
    "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"sv,
    "\xe2\x80\xae"
    "evil\xe2\x80\xac"sv,
    "abc \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 123\xe2\x80\x8f"sv,
    // markup and format strings
    "<b>bold"sv,
    "</color></b></i>"sv,
    "<color=#ff0000>red</color>"sv,
    "<size=1000000>huge"sv,
    "<<<>>>"sv,
    "<color=>"sv,
    "&amp;&lt;&#0;"sv,
    "%s%n%x{0}{}"sv,
    "\\n\\\"\""sv,
    // invalid UTF-8: stray bytes, broken sequences, overlong forms, surrogates, past U+10FFFF
    "\xff\xfe"sv,
    "\xc3\x28"sv,
    "\xe2\x82"sv,
    "\xf0\x28\x8c\x28"sv,
    "\xc0\xaf"sv,
    "\xed\xa0\x80"sv,
    "\xf4\x90\x80\x80"sv,
    "\x80\x80\x80"sv,
    // combining marks, zero-width characters, a byte order mark
    "Z\xcc\xb4\xcc\xa1\xcd\x89\xcc\x97"
    "a\xcc\xb8l\xcc\xb5g\xcc\xb7o\xcc\xb6"sv,
    "\xe2\x80\x8b\xe2\x80\x8c\xe2\x80\x8d"sv,
    "\xef\xbb\xbf"sv,
    // ordinary names and things that look like keys or numbers
    "Sir Quill"sv,
    "Coins"sv,
    "House"sv,
    "Quillby_GivenName"sv,
    "99999999999"sv,
    "-1"sv,
    "NaN"sv,
    "1e999"sv,
};

// Long enough to overflow any field and any line of the panel many times.
constexpr int kLongRepeats = 600;
constexpr int kMostKinds = 3;

}  // namespace

std::string AwkwardText::Pick(std::mt19937_64& random) {
    std::uniform_int_distribution<std::size_t> sample(0, kSamples.size() - 1);
    std::uniform_int_distribution<int> kinds(1, kMostKinds);
    std::string text;
    for (int i = kinds(random); i > 0; --i) text += kSamples[sample(random)];
    if (std::uniform_int_distribution<int>(0, 5)(random) == 0) {
        const std::string unit = text.empty() ? "W" : text;
        for (int i = 0; i < kLongRepeats && text.size() < 20000; ++i) text += unit;
    }
    return text;
}

std::string AwkwardText::AsLineRest(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first);
}

}  // namespace qb::soak
