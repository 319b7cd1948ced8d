/*
 * Scans markup once from left to right, keeping a current style and a stack of the styles to
 * return to. ParseTag decides whether bracketed text is a tag; tags change the style, and
 * everything else goes to Append, which merges it into the last run where the styles match. Input
 * that is not understood ends up as text, so parsing has no failure result.
 */
#include "platform/RichText.h"

#include <optional>

namespace qb {
namespace {

enum class TagKind { Color, Bold, Italic };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;  ///< for an opening colour tag
};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

/// "RRGGBB" or "RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view hex) {
    // The even length also keeps hex[i + 1] below in range.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha stays 1 when only six digits are given.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const auto high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (!high || !low) return std::nullopt;
        channels[i / 2] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// The inside of a tag, between '<' and '>'.
std::optional<Tag> ParseTag(std::string_view inside) {
    // Matching is exact, so spaces or capitals inside the brackets make the text no tag. A colour
    // with bad digits also falls through to the empty result.
    constexpr std::string_view kColorPrefix = "color=#";
    if (inside == "b") return Tag{TagKind::Bold, false, {}};
    if (inside == "i") return Tag{TagKind::Italic, false, {}};
    if (inside == "/b") return Tag{TagKind::Bold, true, {}};
    if (inside == "/i") return Tag{TagKind::Italic, true, {}};
    if (inside == "/color") return Tag{TagKind::Color, true, {}};
    if (inside.starts_with(kColorPrefix)) {
        if (auto color = ParseHexColor(inside.substr(kColorPrefix.size())))
            return Tag{TagKind::Color, false, *color};
    }
    return std::nullopt;
}

bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.bold == b.bold && a.italic == b.italic;
}

// Literal pieces pass through here as well, so a stray '<' joins the plain text around it in one
// run.
void Append(std::vector<TextRun>& runs, const TextRun& style, std::string_view text) {
    if (text.empty()) return;
    if (!runs.empty() && SameStyle(runs.back(), style)) {
        runs.back().text += text;
        return;
    }
    TextRun run = style;
    run.text = text;
    runs.push_back(std::move(run));
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup, TextRun base) {
    base.text.clear();
    // Each open tag pushes the style in force inside it; the bottom entry is the base style.
    std::vector<std::pair<TagKind, TextRun>> open;
    TextRun style = base;
    std::vector<TextRun> runs;
    std::size_t pos = 0;
    while (pos < markup.size()) {
        const std::size_t lt = markup.find('<', pos);
        if (lt == std::string_view::npos) {
            Append(runs, style, markup.substr(pos));
            break;
        }
        Append(runs, style, markup.substr(pos, lt - pos));
        const std::size_t gt = markup.find('>', lt + 1);
        const std::size_t nextLt = markup.find('<', lt + 1);
        // No '>' before the next '<': this '<' is only a character.
        if (gt == std::string_view::npos || nextLt < gt) {
            Append(runs, style, markup.substr(lt, 1));
            pos = lt + 1;
            continue;
        }
        const std::optional<Tag> tag = ParseTag(markup.substr(lt + 1, gt - lt - 1));
        // Tags must close in reverse order: in "<b><i>x</b>" the innermost is italic, so "</b>"
        // stays text and both styles remain in force.
        const bool closesInnermost = tag && tag->closing && !open.empty() && open.back().first == tag->kind;
        if (tag && !tag->closing) {
            // The style saved is the one from before this tag, taken before the changes below, so
            // closing restores a previous colour as well as the flags.
            open.emplace_back(tag->kind, style);
            if (tag->kind == TagKind::Color) style.color = tag->color;
            if (tag->kind == TagKind::Bold) style.bold = true;
            if (tag->kind == TagKind::Italic) style.italic = true;
        } else if (closesInnermost) {
            style = open.back().second;
            open.pop_back();
        } else {
            // The brackets are kept too, and the text takes the style now in force.
            Append(runs, style, markup.substr(lt, gt - lt + 1));
        }
        pos = gt + 1;
    }
    return runs;
}

}  // namespace qb
