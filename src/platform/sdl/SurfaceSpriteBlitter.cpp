// Composites sprites straight into an ARGB8888 surface: turned, mirrored, tinted and smoothly scaled
// (bilinear over a mip chain), many times faster than SDL's software blits with colour modulation.
#include "platform/sdl/SurfaceSpriteBlitter.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>

#include "platform/PixelImage.h"
#include "platform/SpriteLibrary.h"
#include "platform/Vec2.h"

namespace qb {

namespace {

// Texture coordinates are 16.16 fixed point; bilinear weights take their top 8 fraction bits.
constexpr int kFixedShift = 16;
constexpr float kFixedOne = 65536.0f;
constexpr std::uint32_t kLowPair = 0x00FF00FF;  // red and blue lanes (or alpha and green, shifted down)
// The mip chain stops once a level is this small on both sides.
constexpr int kSmallestLevel = 4;

std::uint32_t Pack(int a, int r, int g, int b) {
    return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// a + (b - a)·w/256 on all four channels, two at a time.
std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t keep = 256 - w;
    const std::uint32_t rb = (((a & kLowPair) * keep + (b & kLowPair) * w) >> 8) & kLowPair;
    const std::uint32_t ag = ((((a >> 8) & kLowPair) * keep + ((b >> 8) & kLowPair) * w) >> 8) & kLowPair;
    return rb | (ag << 8);
}

// Both lanes of a pair times f/255, rounded.
std::uint32_t ScalePair(std::uint32_t pair, std::uint32_t f) {
    std::uint32_t x = pair * f;
    x += ((x >> 8) & kLowPair) + 0x00800080;
    return (x >> 8) & kLowPair;
}

// Output columns [lo, hi) whose centres map into [min, max) along a row: a + b·x.
void ClipSpan(float a, float b, float min, float max, int& lo, int& hi) {
    if (std::abs(b) < 1e-6f) {
        if (a < min || a >= max) hi = lo;
        return;
    }
    float first = (min - a) / b, last = (max - a) / b;
    if (b < 0.0f) std::swap(first, last);
    lo = std::max(lo, static_cast<int>(std::ceil(first)));
    hi = std::min(hi, static_cast<int>(std::ceil(last)));
}

}  // namespace

SurfaceSpriteBlitter::Source SurfaceSpriteBlitter::MakeSource(const PixelImage& image) {
    Source source;
    Level full{image.width(), image.height(), {}};
    full.pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const PixelImage::Pixel p = image.At(x, y);
            const auto premultiply = [&](int c) { return (c * p.a + 127) / 255; };
            full.pixels.push_back(Pack(p.a, premultiply(p.r), premultiply(p.g), premultiply(p.b)));
        }
    }
    source.levels.push_back(std::move(full));
    while (source.levels.back().width > kSmallestLevel || source.levels.back().height > kSmallestLevel) {
        const Level& above = source.levels.back();
        Level half{std::max(above.width / 2, 1), std::max(above.height / 2, 1), {}};
        half.pixels.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height));
        const auto at = [&](int x, int y) {
            return above.pixels[static_cast<std::size_t>(std::min(y, above.height - 1)) * above.width +
                                std::min(x, above.width - 1)];
        };
        for (int y = 0; y < half.height; ++y) {
            for (int x = 0; x < half.width; ++x) {
                const std::uint32_t q[4] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                            at(2 * x + 1, 2 * y + 1)};
                int sum[4] = {};
                for (std::uint32_t p : q) {
                    for (int c = 0; c < 4; ++c) sum[c] += Channel(p, 24 - 8 * c);
                }
                half.pixels[static_cast<std::size_t>(y) * half.width + x] =
                    Pack((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4, (sum[3] + 2) / 4);
            }
        }
        source.levels.push_back(std::move(half));
    }
    return source;
}

const SurfaceSpriteBlitter::Source* SurfaceSpriteBlitter::SourceFor(SpriteId sprite) {
    Source& source = sources_[sprite.value];
    const std::uint32_t version = sprites_.Version(sprite);
    if (source.version != version) {
        const PixelImage& image = sprites_.Image(sprite);
        source = image.empty() ? Source{} : MakeSource(image);
        source.version = version;
    }
    return source.levels.empty() ? nullptr : &source;
}

void SurfaceSpriteBlitter::Draw(SpriteId sprite, const SDL_FRect& box, SDL_FPoint pivot, float rotation, bool flipX,
                                bool flipY, const Color& tint) {
    const Source* source = SourceFor(sprite);
    if (!source || box.w <= 0.0f || box.h <= 0.0f) return;
    // The smallest level still as large as the box keeps shrunk sprites smooth instead of grainy.
    std::size_t pick = 0;
    while (pick + 1 < source->levels.size() && source->levels[pick + 1].width >= box.w &&
           source->levels[pick + 1].height >= box.h) {
        ++pick;
    }
    const Level& level = source->levels[pick];

    const float c = std::cos(rotation * kDegToRad), s = std::sin(rotation * kDegToRad);
    const float kx = static_cast<float>(level.width) / box.w, ky = static_cast<float>(level.height) / box.h;
    const float ox = 0.5f - pivot.x, oy = 0.5f - pivot.y;  // pixel centres, from the pivot
    Mapping map{kx * (ox * c + oy * s + pivot.x - box.x),  kx * c,  kx * s,
                ky * (-ox * s + oy * c + pivot.y - box.y), -ky * s, ky * c};
    if (flipX) map = {static_cast<float>(level.width) - map.u0, -map.ux, -map.uy, map.v0, map.vx, map.vy};
    if (flipY) map = {map.u0, map.ux, map.uy, static_cast<float>(level.height) - map.v0, -map.vx, -map.vy};

    // The turned box's corners bound the pixels to visit.
    float minX = pivot.x, maxX = pivot.x, minY = pivot.y, maxY = pivot.y;
    for (const Vec2 corner : {Vec2{box.x, box.y}, Vec2{box.x + box.w, box.y}, Vec2{box.x, box.y + box.h},
                              Vec2{box.x + box.w, box.y + box.h}}) {
        const Vec2 d = corner - Vec2{pivot.x, pivot.y};
        const Vec2 turned{pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
        minX = std::min(minX, turned.x), maxX = std::max(maxX, turned.x);
        minY = std::min(minY, turned.y), maxY = std::max(maxY, turned.y);
    }
    const SDL_Rect bounds{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                          static_cast<int>(std::ceil(maxX) - std::floor(minX)),
                          static_cast<int>(std::ceil(maxY) - std::floor(minY))};
    Composite(level, {0, 0, level.width, level.height}, map, bounds, tint);
}

void SurfaceSpriteBlitter::DrawPart(SpriteId sprite, const SDL_Rect& from, const SDL_FRect& to, const Color& tint) {
    const Source* source = SourceFor(sprite);
    if (!source || to.w <= 0.0f || to.h <= 0.0f || from.w <= 0 || from.h <= 0) return;
    const float kx = static_cast<float>(from.w) / to.w, ky = static_cast<float>(from.h) / to.h;
    const Mapping map{static_cast<float>(from.x) + (0.5f - to.x) * kx, kx, 0.0f,
                      static_cast<float>(from.y) + (0.5f - to.y) * ky, 0.0f, ky};
    const SDL_Rect bounds{static_cast<int>(std::floor(to.x)), static_cast<int>(std::floor(to.y)),
                          static_cast<int>(std::ceil(to.x + to.w) - std::floor(to.x)),
                          static_cast<int>(std::ceil(to.y + to.h) - std::floor(to.y))};
    Composite(source->levels.front(), from, map, bounds, tint);
}

void SurfaceSpriteBlitter::Composite(const Level& level, const SDL_Rect& from, const Mapping& map,
                                     const SDL_Rect& bounds, const Color& tint) {
    const auto factor = [](float f) { return static_cast<std::uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 256.0f)); };
    const std::uint32_t ta = factor(tint.a);
    if (ta == 0) return;
    const std::uint32_t tr = factor(tint.r * tint.a), tg = factor(tint.g * tint.a), tb = factor(tint.b * tint.a);
    const bool tinted = ta != 256 || tr != 256 || tg != 256 || tb != 256;

    const int top = std::max(bounds.y, 0), bottom = std::min(bounds.y + bounds.h, target_->h);
    const int left = std::max(bounds.x, 0), right = std::min(bounds.x + bounds.w, target_->w);
    const int lastX = from.x + from.w - 1, lastY = from.y + from.h - 1;
    const std::uint32_t* texels = level.pixels.data();
    for (int y = top; y < bottom; ++y) {
        const float rowU = map.u0 + map.uy * static_cast<float>(y);
        const float rowV = map.v0 + map.vy * static_cast<float>(y);
        int lo = left, hi = right;
        ClipSpan(rowU, map.ux, static_cast<float>(from.x), static_cast<float>(from.x + from.w), lo, hi);
        ClipSpan(rowV, map.vx, static_cast<float>(from.y), static_cast<float>(from.y + from.h), lo, hi);
        if (lo >= hi) continue;
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * target_->pitch);
        // Samples sit half a texel back, so texel centres land on their own colour.
        std::int64_t u = std::llround((rowU + map.ux * static_cast<float>(lo) - 0.5f) * kFixedOne);
        std::int64_t v = std::llround((rowV + map.vx * static_cast<float>(lo) - 0.5f) * kFixedOne);
        const auto du = static_cast<std::int64_t>(std::llround(map.ux * kFixedOne));
        const auto dv = static_cast<std::int64_t>(std::llround(map.vx * kFixedOne));
        for (int x = lo; x < hi; ++x, u += du, v += dv) {
            const int iu = static_cast<int>(u >> kFixedShift), iv = static_cast<int>(v >> kFixedShift);
            const auto wu = static_cast<std::uint32_t>((u >> 8) & 0xFF), wv = static_cast<std::uint32_t>((v >> 8) & 0xFF);
            const int x0 = std::clamp(iu, from.x, lastX), x1 = std::clamp(iu + 1, from.x, lastX);
            const int y0 = std::clamp(iv, from.y, lastY), y1 = std::clamp(iv + 1, from.y, lastY);
            const std::uint32_t* r0 = texels + static_cast<std::ptrdiff_t>(y0) * level.width;
            const std::uint32_t* r1 = texels + static_cast<std::ptrdiff_t>(y1) * level.width;
            std::uint32_t sample = Lerp(Lerp(r0[x0], r0[x1], wu), Lerp(r1[x0], r1[x1], wu), wv);
            if (tinted) {
                sample = Pack(static_cast<int>((Channel(sample, 24) * ta) >> 8), static_cast<int>((Channel(sample, 16) * tr) >> 8),
                              static_cast<int>((Channel(sample, 8) * tg) >> 8), static_cast<int>((Channel(sample, 0) * tb) >> 8));
            }
            const std::uint32_t alpha = sample >> 24;
            if (alpha == 0) continue;
            if (alpha == 255) {
                row[x] = sample;
                continue;
            }
            // Premultiplied "over": the sample plus what it leaves of the pixel below.
            const std::uint32_t under = row[x], keep = 255 - alpha;
            row[x] = sample + (ScalePair(under & kLowPair, keep) | (ScalePair((under >> 8) & kLowPair, keep) << 8));
        }
    }
}

}  // namespace qb
