// Saving and loading PixelImages as PNG files through SDL2_image.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/PixelImage.h"

namespace qb {

/// Writes the image as an RGBA PNG. False, with an error logged, when the file cannot be written.
bool SavePng(const PixelImage& image, const std::filesystem::path& path);
/// The image as the bytes of an RGB PNG file (the alpha channel left out). Empty, with an error
/// logged, when it cannot be encoded.
std::vector<std::uint8_t> EncodePng(const PixelImage& image);
/// Reads any image SDL2_image understands, converted to RGBA with straight alpha. Nothing, with an
/// error logged, when the file is missing or unreadable.
std::optional<PixelImage> LoadPng(const std::filesystem::path& path);

}  // namespace qb
