/*
 * Names a capture after the clock's current second, has the screen capture write it, and reports
 * failure through the log and an empty path.
 */
#include "audiofx/EditorScreenshot.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/ScreenCapture.h"

namespace qb {

std::string EditorScreenshot::FileName(std::int64_t unixSeconds) {
    // One second after the Unix epoch gives 116444736010000000. Captures within the same second
    // share a name.
    const std::int64_t fileTime = kUnixEpochFileTime + unixSeconds * kFileTimeTicksPerSecond;
    return "Screenshot_" + std::to_string(fileTime) + ".png";
}

std::filesystem::path EditorScreenshot::TakeScreenshot(ScreenCapture& capture, const Clock& clock,
                                                       const std::filesystem::path& folder) {
    // An empty folder leaves a bare file name, relative to the working directory.
    const std::filesystem::path file = folder / FileName(clock.UnixSeconds());
    if (capture.CaptureToFile(file)) return file;
    Log::Error("could not capture the screen to ", file.string());
    return {};
}

}  // namespace qb
