/*
 * Builds a rich-text line in a local string, with the colour pair written innermost by
 * ColorAppend(), and sends it to the log at info level.
 */
#include "audiofx/ImprovedDebugLog.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace qb {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr float kChannelMax = 255.0f;
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

void AppendChannel(float channel, std::string& out) {
    // The clamp keeps the byte within 0..255, so both half-byte lookups stay inside the digit
    // table. A channel of 0.5 gives 127.5, rounds to 128 and is written as "80".
    const int byte = static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * kChannelMax));
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

}  // namespace

std::string ImprovedDebugLog::ColorHex(const Color& color) {
    std::string hex;
    for (float channel : {color.r, color.g, color.b, color.a}) AppendChannel(channel, hex);
    return hex;
}

void ImprovedDebugLog::ColorAppend(const Color& color, std::string_view msg, std::string& debugSB) {
    debugSB += "<color=#";
    debugSB += ColorHex(color);
    debugSB += ">";
    debugSB += msg;
    debugSB += "</color>";
}

void ImprovedDebugLog::IDebugLogRed(std::string_view msg) {
    IDebugLog(kRed, msg);
}

void ImprovedDebugLog::IDebugLog(const Color& c, std::string_view msg, bool isBold, bool isItalic) {
    std::string line;
    if (isBold) line += "<b>";
    if (isItalic) line += "<i>";
    ColorAppend(c, msg, line);
    // Tags close in the reverse order of opening, so bold and italic nest properly:
    // <b><i>...</i></b>.
    if (isItalic) line += "</i>";
    if (isBold) line += "</b>";
    Log::Info(line);
}

}  // namespace qb
