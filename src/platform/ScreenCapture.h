// Capturing what the screen shows into a PNG file: the renderer implements it, game helpers ask for it.
#pragma once

#include <filesystem>

namespace qb {

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    /// Writes the current screen as a PNG file; false when it could not be captured or written.
    virtual bool CaptureToFile(const std::filesystem::path& file) = 0;
};

}  // namespace qb
