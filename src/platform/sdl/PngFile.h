// Saving and loading PixelImages as PNG files through SDL2_image.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/PixelImage.h"

namespace qb {

/// Writes the image as an RGBA PNG. False, with an error logged, when the file cannot be written.
bool SavePng(const PixelImage& image, const std::filesystem::path& path);
/// Reads any image SDL2_image understands, converted to RGBA with straight alpha. Nothing, with an
/// error logged, when the file is missing or unreadable.
std::optional<PixelImage> LoadPng(const std::filesystem::path& path);

}  // namespace qb
