/*
 * Keeps straight-alpha RGBA bytes in one row-major vector and does its compositing in floats.
 * BlendOver and DrawOver both go through Over, which widens the stored pixel to a float colour,
 * mixes and rounds back to bytes, so the order of drawing matters. Access by coordinates is bounds
 * checked, while loops that clip beforehand index the vector directly. BleedIntoClear changes only
 * the hidden colour of clear pixels, but Hash and equality do see that change.
 */
#include "platform/PixelImage.h"

#include <algorithm>

namespace qb {

namespace {

// The clamp comes first because converting an out-of-range float to a byte is undefined; adding
// 0.5 rounds to nearest, so 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
constexpr float kByteToUnit = 1.0f / 255.0f;

PixelImage::Pixel ToPixel(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color ToColor(PixelImage::Pixel p) {
    return {p.r * kByteToUnit, p.g * kByteToUnit, p.b * kByteToUnit, p.a * kByteToUnit};
}

// Straight-alpha "source over": blend in premultiplied terms, then divide the alpha back out.
PixelImage::Pixel Over(PixelImage::Pixel dst, const Color& src, float srcAlpha) {
    if (srcAlpha <= 0.0f) return dst;
    // A clear destination has no say in the result, whatever colour its bytes hold, so the source
    // replaces it.
    if (srcAlpha >= 1.0f || dst.a == 0) return ToPixel(src.WithAlpha(srcAlpha));
    const Color d = ToColor(dst);
    // An opaque destination stays at exactly 255 and needs no division.
    if (dst.a == 255) {
        const float keep = 1.0f - srcAlpha;
        return {ToByte(src.r * srcAlpha + d.r * keep), ToByte(src.g * srcAlpha + d.g * keep),
                ToByte(src.b * srcAlpha + d.b * keep), 255};
    }
    const float keep = d.a * (1.0f - srcAlpha);
    // Above zero because srcAlpha is, so the division is defined. With both alphas at 0.5, keep is
    // 0.25 and outA 0.75: the source colour weighs two thirds, the old one a third.
    const float outA = srcAlpha + keep;
    const float inv = 1.0f / outA;
    return ToPixel({(src.r * srcAlpha + d.r * keep) * inv, (src.g * srcAlpha + d.g * keep) * inv,
                    (src.b * srcAlpha + d.b * keep) * inv, outA});
}

}  // namespace

PixelImage::PixelImage(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

PixelImage::Pixel PixelImage::At(int x, int y) const {
    return Contains(x, y) ? pixels_[static_cast<std::size_t>(y) * width_ + x] : Pixel{};
}

void PixelImage::Set(int x, int y, Pixel p) {
    if (Contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = p;
}

Color PixelImage::ColorAt(int x, int y) const {
    return ToColor(At(x, y));
}

void PixelImage::Fill(const Color& color) {
    std::fill(pixels_.begin(), pixels_.end(), ToPixel(color));
}

void PixelImage::BlendOver(int x, int y, const Color& color, float coverage) {
    if (!Contains(x, y)) return;
    Pixel& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    p = Over(p, color, std::clamp(color.a * coverage, 0.0f, 1.0f));
}

void PixelImage::DrawOver(const PixelImage& src, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // Clipping here keeps the direct index below in range. With x = -3 and a source 10 wide,
    // columns 0 to 6 read source columns 3 to 9.
    const int x1 = std::min(width_, x + src.width_), y1 = std::min(height_, y + src.height_);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            const Pixel s = src.At(px - x, py - y);
            if (s.a == 0) continue;
            Pixel& p = pixels_[static_cast<std::size_t>(py) * width_ + px];
            p = Over(p, ToColor(s), s.a * kByteToUnit);
        }
    }
}

PixelImage PixelImage::Copy(int x, int y, int w, int h) const {
    // The loops use the new image's own size, so a negative w or h gives an empty copy.
    PixelImage out(w, h);
    for (int py = 0; py < out.height_; ++py) {
        for (int px = 0; px < out.width_; ++px) out.Set(px, py, At(x + px, y + py));
    }
    return out;
}

void PixelImage::BleedIntoClear() {
    // Neighbours count by their alpha, which bleeding leaves alone, so working in place is exact.
    for (int y = 0; y < height_; ++y) {
        const int y0 = std::max(y - 1, 0), y1 = std::min(y + 1, height_ - 1);
        for (int x = 0; x < width_; ++x) {
            Pixel& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
            if (p.a != 0) continue;
            const int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, width_ - 1);
            int r = 0, g = 0, b = 0, weight = 0;
            for (int ny = y0; ny <= y1; ++ny) {
                const Pixel* row = &pixels_[static_cast<std::size_t>(ny) * width_];
                for (int nx = x0; nx <= x1; ++nx) {
                    // Clear neighbours, the pixel itself included, add nothing. Eight opaque
                    // neighbours sum to at most 8 * 255 * 255 = 520200, well within int.
                    const Pixel& n = row[nx];
                    r += n.r * n.a, g += n.g * n.a, b += n.b * n.a, weight += n.a;
                }
            }
            // Without a visible neighbour the pixel keeps its colour, so the bleed reaches one
            // pixel out. Red 200 at alpha 255 and red 100 at alpha 51 give 56100 / 306 = 183.
            if (weight > 0) {
                p = {static_cast<std::uint8_t>(r / weight), static_cast<std::uint8_t>(g / weight),
                     static_cast<std::uint8_t>(b / weight), 0};
            }
        }
    }
}

std::uint32_t PixelImage::Hash() const {
    constexpr std::uint32_t kOffsetBasis = 2166136261u;
    constexpr std::uint32_t kPrime = 16777619u;
    std::uint32_t h = kOffsetBasis;
    auto mix = [&h](std::uint8_t byte) { h = (h ^ byte) * kPrime; };
    // Hashing the size first tells apart a 4 × 1 and a 2 × 2 image with the same bytes; shifting
    // takes the low byte first on every machine.
    for (int v : {width_, height_}) {
        for (int shift = 0; shift < 32; shift += 8)
            mix(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> shift));
    }
    const std::uint8_t* bytes = data();
    for (std::size_t i = 0; i < pixels_.size() * 4; ++i) mix(bytes[i]);
    return h;
}

}  // namespace qb
