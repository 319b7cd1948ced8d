// Coloured log lines in rich-text markup: a colour tag round the message, optionally bold and italic.
#pragma once

#include <string>
#include <string_view>

#include "platform/Color.h"

namespace qb {

class ImprovedDebugLog {
public:
    /// The colour as eight upper-case hexadecimal digits, red, green, blue, alpha: "FF0000FF".
    static std::string ColorHex(const Color& color);
    /// Appends "<color=#" + ColorHex(color) + ">" + msg + "</color>" to the builder.
    static void ColorAppend(const Color& color, std::string_view msg, std::string& debugSB);
    /// Logs the message coloured opaque red.
    static void IDebugLogRed(std::string_view msg);
    /// Logs the message coloured `c`, wrapped in "<b>" when bold and in "<i>" (inside the bold tags)
    /// when italic.
    static void IDebugLog(const Color& c, std::string_view msg, bool isBold = false, bool isItalic = false);
};

}  // namespace qb
