/*
 * Splits the text into styled runs, and builds the plain reading from those same runs, so both
 * agree on what is markup.
 */
#include "platform/UiText.h"

#include "platform/RichText.h"

namespace qb {

std::vector<TextRun> UiText::Runs() const {
    TextRun base{{}, color, bold, italic};
    if (richText) return ParseRichText(text, base);
    base.text = text;
    return {base};
}

std::string UiText::VisibleText() const {
    if (!richText) return text;
    std::string visible;
    for (const TextRun& run : Runs()) visible += run.text;
    return visible;
}

}  // namespace qb
