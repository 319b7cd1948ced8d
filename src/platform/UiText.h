// An interface text: content, size, colour, alignment, wrapping, outline and optional markup.
#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/DrawList.h"

namespace qb {

class UiText : public Component {
public:
    std::string text;
    float fontSize = 48.0f;  ///< line height in reference pixels
    Color color = Color::Black();
    bool bold = false;
    bool italic = false;
    TextAlign horizontal = TextAlign::Center;
    TextAlign vertical = TextAlign::Center;
    /// Wrap at the rect's width; otherwise shrink to fit it.
    bool wrap = true;
    Color outline = Color::Clear();
    float outlineWidth = 0.0f;
    /// Whether taps on the text belong to the interface (and do not reach the world below).
    bool raycastTarget = true;
    /// Parse colour, bold and italic tags. Leave it off for anything the player typed, which
    /// must show exactly as typed.
    bool richText = false;

    /// The text as styled runs: parsed markup when richText is on, else one literal run.
    std::vector<TextRun> Runs() const;
    /// What the player reads: the text without its markup.
    std::string VisibleText() const;
};

}  // namespace qb
