// Capturing what the screen shows: the renderer implements it, game helpers ask for it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/PixelImage.h"

namespace qb {

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    /// Writes the current screen as a PNG file; false when it could not be captured or written.
    virtual bool CaptureToFile(const std::filesystem::path& file) = 0;
    /// The pixels of the frame last drawn, the whole screen, opaque; empty when there is none.
    virtual PixelImage CaptureFrame() = 0;
    /// The picture as the bytes of an RGB PNG file; empty (logged) when it cannot be encoded.
    virtual std::vector<std::uint8_t> EncodePng(const PixelImage& picture) = 0;
    /// A picture read back from a PNG file; nothing (logged) when it is missing or unreadable, and
    /// nothing where the platform reads no pictures back.
    virtual std::optional<PixelImage> ReadPng(const std::filesystem::path&) { return std::nullopt; }
};

}  // namespace qb
