// The developer's capture helper: saves what the screen shows to a PNG named after the moment.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace qb {

class Clock;
class ScreenCapture;

class EditorScreenshot {
public:
    /// 100-nanosecond ticks per second, and the ticks from 1601-01-01 to 1970-01-01 (UTC).
    static constexpr std::int64_t kFileTimeTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochFileTime = 116'444'736'000'000'000;

    /// "Screenshot_" followed by the moment as a Windows file time in decimal, then ".png".
    static std::string FileName(std::int64_t unixSeconds);
    /// Captures the screen into `folder` under FileName(now). Returns the file written; an empty path,
    /// with an error logged, when the capture failed.
    static std::filesystem::path TakeScreenshot(ScreenCapture& capture, const Clock& clock,
                                                const std::filesystem::path& folder = {});
};

}  // namespace qb
