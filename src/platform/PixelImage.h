// RGBA8 image, straight alpha, top row first: what the painter draws into and the renderer uploads.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Color.h"

namespace qb {

class PixelImage {
public:
    /// One pixel, 8 bits per channel, colour not multiplied by alpha.
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        constexpr bool operator==(const Pixel&) const = default;
    };

    PixelImage() = default;
    /// A width × height image, fully transparent. Negative sizes count as 0.
    PixelImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// The pixel at (x, y); a transparent pixel outside the image.
    Pixel At(int x, int y) const;
    /// Writes the pixel; ignored outside the image.
    void Set(int x, int y, Pixel p);
    /// The pixel at (x, y) as a float colour.
    Color ColorAt(int x, int y) const;

    /// Replaces every pixel with the colour.
    void Fill(const Color& color);
    /// Composites `color` with its alpha scaled by `coverage` (0..1) over the pixel ("source over").
    /// Ignored outside the image.
    void BlendOver(int x, int y, const Color& color, float coverage);
    /// Composites a whole image over this one with its top-left corner at (x, y), clipped.
    void DrawOver(const PixelImage& src, int x, int y);
    /// A copy of the w × h region whose top-left corner is (x, y); parts outside this image stay transparent.
    PixelImage Copy(int x, int y, int w, int h) const;
    /// Gives each fully clear pixel the alpha-weighted colour of its neighbours, staying clear. Smooth
    /// scaling blends edge pixels with their clear neighbours; this keeps dark fringes off the edges.
    void BleedIntoClear();

    /// Raw bytes, r g b a per pixel, width × 4 bytes per row.
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
    std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(pixels_.data()); }
    int pitch() const { return width_ * 4; }

    /// FNV-1a over the size and every byte: equal images hash equal, for determinism checks.
    std::uint32_t Hash() const;

    bool operator==(const PixelImage&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

static_assert(sizeof(PixelImage::Pixel) == 4, "pixels must pack to 4 bytes for upload");

}  // namespace qb
