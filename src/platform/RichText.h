// Rich-text markup for interface texts and log lines: colour, bold and italic tags parsed into runs.
#pragma once

#include <string_view>
#include <vector>

#include "platform/DrawList.h"

namespace qb {

/// Splits markup into styled runs. Understood tags, which nest: `<color=#RRGGBB>` or
/// `<color=#RRGGBBAA>` ... `</color>`, `<b>` ... `</b>`, `<i>` ... `</i>` (lower case).
/// Text outside any tag takes `base`'s colour and style (`base.text` is ignored). A tag that is
/// unknown or malformed, or a closing tag that does not close the innermost open tag, is kept as
/// literal text; a tag left open styles the rest of the text. Adjacent runs of the same style
/// are merged and empty runs dropped, so an empty text gives no runs.
std::vector<TextRun> ParseRichText(std::string_view markup, TextRun base);

}  // namespace qb
