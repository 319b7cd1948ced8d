// The look of one pet kind: its colours and shape choices, as the pet catalogue describes them.
#include "pets/PetAppearance.h"

#include <cstdint>
#include <span>
#include <sstream>
#include <string_view>
#include <utility>

namespace qb {
namespace {

// One catalogue spelling and the value it stands for. The tables below are the sole link between
// the two, so a new style cannot be chosen in the catalogue until it has a row here.
template <class Style>
using StyleNames = std::pair<std::string_view, Style>;

constexpr StyleNames<EarStyle> kEarNames[] = {{"nubs", EarStyle::Nubs},       {"long", EarStyle::Long},
                                              {"pointed", EarStyle::Pointed}, {"big", EarStyle::Big},
                                              {"floppy", EarStyle::Floppy},   {"tuft", EarStyle::Tuft}};
constexpr StyleNames<SnoutStyle> kSnoutNames[] = {{"pointy", SnoutStyle::Pointy},
                                                  {"button", SnoutStyle::Button},
                                                  {"whiskered", SnoutStyle::Whiskered},
                                                  {"beak", SnoutStyle::Beak},
                                                  {"muzzle", SnoutStyle::Muzzle}};
constexpr StyleNames<TailStyle> kTailNames[] = {{"nub", TailStyle::Nub},         {"puff", TailStyle::Puff},
                                                {"curl", TailStyle::Curl},       {"bushy", TailStyle::Bushy},
                                                {"feather", TailStyle::Feather}, {"wag", TailStyle::Wag}};
constexpr StyleNames<CoatStyle> kCoatNames[] = {{"smooth", CoatStyle::Smooth},
                                                {"quills", CoatStyle::Quills},
                                                {"ruff", CoatStyle::Ruff},
                                                {"down", CoatStyle::Down}};
constexpr StyleNames<Markings> kMarkingNames[] = {{"none", Markings::None},
                                                  {"stripes", Markings::Stripes},
                                                  {"patch", Markings::Patch},
                                                  {"socks", Markings::Socks},
                                                  {"spots", Markings::Spots}};
constexpr StyleNames<FeetStyle> kFeetNames[] = {{"paws", FeetStyle::Paws}, {"webbed", FeetStyle::Webbed}};
constexpr StyleNames<GaitStyle> kGaitNames[] = {{"scurry", GaitStyle::Scurry},
                                                {"hop", GaitStyle::Hop},
                                                {"trot", GaitStyle::Trot},
                                                {"waddle", GaitStyle::Waddle},
                                                {"bounce", GaitStyle::Bounce}};

// Looks the text up by exact, case-sensitive match. Style cannot be deduced from a plain array
// passed as a span, so callers name it explicitly.
template <class Style>
Style ReadStyle(const ContentFile::Value& value, std::string_view what,
                std::span<const StyleNames<Style>> names) {
    const std::string text = value.Text();
    std::string expected;
    for (const auto& [name, style] : names) {
        if (name == text) return style;
        // Collects the names passed over, so that when the loop runs out the message lists the
        // whole table, in table order.
        expected += (expected.empty() ? "" : ", ") + std::string(name);
    }
    // Fail must leave by throwing, as there is no value to return after it; Read catches the
    // ContentError.
    value.Fail("unknown " + std::string(what) + " \"" + text + "\"; expected one of " + expected);
}

// Accepts either letter case; -1 marks a character that is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color ReadColor(const ContentFile::Value& value) {
    constexpr std::size_t kHexLength = 7;  // "#RRGGBB"
    const std::string text = value.Text();
    std::uint32_t rgb = 0;
    bool valid = text.size() == kHexLength && text[0] == '#';
    // Starts after the '#' and stops at the first bad digit. A wrong length or a missing '#' skips
    // the loop altogether.
    for (std::size_t i = 1; valid && i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        valid = digit >= 0;
        // Shifts the earlier digits up one hex place: "#F6A35B" gives 15, then 15 * 16 + 6 = 246,
        // and ends at 0xF6A35B. A bad digit's -1 wraps here, but the result is then never used,
        // because the check below fails first.
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    if (!valid) value.Fail("expected a colour written \"#RRGGBB\", like \"#F6A35B\", not \"" + text + "\"");
    return Color::Hex(rgb);
}

// An absent factor means the standard build, 1.0. Both limits are themselves allowed, and a value
// outside them is refused, not clamped: 1.4 fails where 1.3 passes.
float ReadProportion(const ContentFile::Value& proportions, std::string_view name) {
    if (!proportions.Has(name)) return 1.0f;
    const ContentFile::Value value = proportions[name];
    const float factor = value.Number();
    if (factor < PetAppearance::kMinProportion || factor > PetAppearance::kMaxProportion) {
        std::ostringstream expected;
        expected << "expected a factor from " << PetAppearance::kMinProportion << " to "
                 << PetAppearance::kMaxProportion;
        value.Fail(expected.str());
    }
    return factor;
}

// Reads the fields one after another and lets the first failure escape as an exception, so a
// half-filled look is never returned.
PetAppearance ReadOrThrow(const ContentFile::Value& value) {
    PetAppearance look;
    const ContentFile::Value palette = value["palette"];
    // The order must follow the fields of PetPalette: all five are colours, so a swapped pair
    // would still compile and paint the pet wrongly.
    look.palette = {ReadColor(palette["fur"]), ReadColor(palette["belly"]), ReadColor(palette["accent"]),
                    ReadColor(palette["outline"]), ReadColor(palette["cheek"])};
    look.ears = ReadStyle<EarStyle>(value["ears"], "ear style", kEarNames);
    look.snout = ReadStyle<SnoutStyle>(value["snout"], "snout", kSnoutNames);
    look.tail = ReadStyle<TailStyle>(value["tail"], "tail style", kTailNames);
    look.coat = ReadStyle<CoatStyle>(value["coat"], "coat", kCoatNames);
    look.markings = ReadStyle<Markings>(value["markings"], "markings", kMarkingNames);
    look.feet = ReadStyle<FeetStyle>(value["feet"], "feet", kFeetNames);
    look.gait = ReadStyle<GaitStyle>(value["gait"], "gait", kGaitNames);
    if (value.Has("proportions")) {
        const ContentFile::Value proportions = value["proportions"];
        // Again in field order, here that of PetProportions. Without the object, the defaults of
        // 1.0 stay.
        look.proportions = {
            ReadProportion(proportions, "bodyWidth"), ReadProportion(proportions, "bodyHeight"),
            ReadProportion(proportions, "headSize"), ReadProportion(proportions, "legLength")};
    }
    return look;
}

}  // namespace

// Turns the exception into an empty result with its message in `error`; on success `error` is left
// untouched. Only ContentError is caught, so other exceptions pass through to the caller.
std::optional<PetAppearance> PetAppearance::Read(const ContentFile::Value& value, std::string& error) {
    try {
        return ReadOrThrow(value);
    } catch (const ContentError& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

}  // namespace qb
