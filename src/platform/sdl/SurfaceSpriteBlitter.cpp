// Composites sprites straight into an ARGB8888 surface: turned, mirrored, tinted and smoothly scaled
// (bilinear over a mip chain), several times faster than SDL's software blits with colour modulation.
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
// One texel in fixed point, as a float for conversions. It must stay equal to 1 << kFixedShift.
constexpr float kFixedOne = 65536.0f;
constexpr std::uint32_t kLowPair = 0x00FF00FF;  // red and blue lanes (alpha and green once shifted down)
// The mip chain stops once a level is this small on both sides.
constexpr int kSmallestLevel = 4;

// Expects every channel to be at most 255; a larger value would spill into the channel above it.
std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

std::uint32_t Channel(std::uint32_t p, int shift) { return (p >> shift) & 0xFF; }

// a + (b - a)·w/256 on all four channels, two at a time.
std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    // The two weights add up to 256, so a lane reaches at most 255 · 256 = 65280 and stays inside
    // its 16 bits. That is what lets two channels share one multiplication. The result is cut, not
    // rounded: from 0 to 255 at w = 64 gives 63.
    const std::uint32_t keep = 256 - w;
    const std::uint32_t rb = (((a & kLowPair) * keep + (b & kLowPair) * w) >> 8) & kLowPair;
    const std::uint32_t ag = ((((a >> 8) & kLowPair) * keep + ((b >> 8) & kLowPair) * w) >> 8) & kLowPair;
    return rb | (ag << 8);
}

// Both lanes of a pair times f/255, rounded.
std::uint32_t ScalePair(std::uint32_t pair, std::uint32_t f) {
    // Divides by 255 without a division, using x + x/256 + 128 and then a shift by 8. For 200 ·
    // 128 that is 25600 + 100 + 128 = 25828, which gives 100. A lane peaks at 65407, so nothing
    // carries into its neighbour.
    std::uint32_t x = pair * f;
    x += ((x >> 8) & kLowPair) + 0x00800080;
    return (x >> 8) & kLowPair;
}

/// A tint as factors of 256 on each premultiplied channel.
struct TintFactors {
    // 256 rather than 255 stands for full strength, so a factor of 256 followed by a shift by 8
    // leaves a channel unchanged.
    std::uint32_t a, r, g, b;
    bool identity;

    explicit TintFactors(const Color& tint) {
        const auto factor = [](float f) { return static_cast<std::uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 256.0f)); };
        // The colour factors include the tint's alpha because the texels are premultiplied: fading
        // must dim the colours along with the alpha. White at alpha 0.5 gives 128 for all four.
        a = factor(tint.a), r = factor(tint.r * tint.a), g = factor(tint.g * tint.a), b = factor(tint.b * tint.a);
        identity = a == 256 && r == 256 && g == 256 && b == 256;
    }
    std::uint32_t Apply(std::uint32_t p) const {
        return Pack((Channel(p, 24) * a) >> 8, (Channel(p, 16) * r) >> 8, (Channel(p, 8) * g) >> 8, (Channel(p, 0) * b) >> 8);
    }
};

// Premultiplied "over": the sample plus what it leaves of the pixel below.
std::uint32_t Over(std::uint32_t sample, std::uint32_t under) {
    // Assumes no colour channel of the sample exceeds its alpha; then each sum stays within 255
    // and the channels can be added as one integer. Half red 0x80800000 over opaque blue
    // 0xFF0000FF keeps 127/255 of the blue and gives 0xFF80007F.
    const std::uint32_t alpha = sample >> 24;
    if (alpha == 255) return sample;
    const std::uint32_t keep = 255 - alpha;
    return sample + (ScalePair(under & kLowPair, keep) | (ScalePair((under >> 8) & kLowPair, keep) << 8));
}

// Output columns [lo, hi) whose centres map into [min, max) along a row: a + b·x.
void ClipSpan(float a, float b, float min, float max, int& lo, int& hi) {
    // With almost no slope the value is the same along the whole row, so the row is either kept
    // whole or emptied. This also avoids dividing by zero, and it is the usual path for unrotated
    // sprites.
    if (std::abs(b) < 1e-6f) {
        if (a < min || a >= max) hi = lo;
        return;
    }
    // Solves a + b·x for both limits. With a = -1.5, b = 0.5 and the range [0, 4) the limits are 3
    // and 11, so columns 3 to 10 remain. A falling slope meets the upper limit first, hence the
    // swap.
    float first = (min - a) / b, last = (max - a) / b;
    if (b < 0.0f) std::swap(first, last);
    // Only narrows the span it was given, so calls for u and v can follow one another on the same
    // lo and hi.
    lo = std::max(lo, static_cast<int>(std::ceil(first)));
    hi = std::min(hi, static_cast<int>(std::ceil(last)));
}

}  // namespace

// Builds the full-size level in premultiplied form, then halves it repeatedly. An image of 100x40
// gives 50x20, 25x10, 12x5, 6x2 and 3x1. Expects a non-empty image; SourceFor filters out empty
// ones.
SurfaceSpriteBlitter::Source SurfaceSpriteBlitter::MakeSource(const PixelImage& image) {
    const auto blank = [](int width, int height) {
        Level level{width, height, {}};
        // One extra texel on each side, left fully clear. Bilinear sampling at the edge reads it,
        // which fades the sprite's outline smoothly and keeps reads inside the array.
        level.pixels.assign(static_cast<std::size_t>(width + 2) * static_cast<std::size_t>(height + 2), 0u);
        return level;
    };
    Source source;
    Level full = blank(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const PixelImage::Pixel p = image.At(x, y);
            // Premultiplying before any averaging keeps the hidden colour of clear pixels from
            // bleeding into the edges. The 127 rounds the division to nearest.
            const auto premultiply = [&](std::uint32_t c) { return (c * p.a + 127) / 255; };
            full.at(x, y) = Pack(p.a, premultiply(p.r), premultiply(p.g), premultiply(p.b));
        }
    }
    source.levels.push_back(std::move(full));
    while (source.levels.back().width > kSmallestLevel || source.levels.back().height > kSmallestLevel) {
        // Refers into the vector, so the new level is pushed only after the last read from
        // `above`; growing the vector may move its elements.
        const Level& above = source.levels.back();
        Level half = blank(std::max(above.width / 2, 1), std::max(above.height / 2, 1));
        // The clamp matters once one side has shrunk to a single texel: the second row or column
        // then repeats the first.
        const auto texel = [&](int x, int y) { return above.at(std::min(x, above.width - 1), std::min(y, above.height - 1)); };
        for (int y = 0; y < half.height; ++y) {
            for (int x = 0; x < half.width; ++x) {
                const std::uint32_t quad[4] = {texel(2 * x, 2 * y), texel(2 * x + 1, 2 * y), texel(2 * x, 2 * y + 1),
                                               texel(2 * x + 1, 2 * y + 1)};
                std::uint32_t sum[4] = {};
                for (std::uint32_t p : quad) {
                    for (int c = 0; c < 4; ++c) sum[c] += Channel(p, 24 - 8 * c);
                }
                half.at(x, y) = Pack((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4, (sum[3] + 2) / 4);
            }
        }
        source.levels.push_back(std::move(half));
    }
    return source;
}

// Copies a rectangle into a level of its own, repeating the edge texels in the border instead of
// leaving it clear. A stretched part thus stays solid up to its edge and takes in nothing from its
// neighbours in the sprite. The part must be at least 1x1 and lie within the level, or the clamps
// have no valid range.
SurfaceSpriteBlitter::Level SurfaceSpriteBlitter::ExtractPart(const Level& level, const SDL_Rect& part) {
    Level extracted{part.w, part.h, {}};
    extracted.pixels.resize(static_cast<std::size_t>(part.w + 2) * static_cast<std::size_t>(part.h + 2));
    for (int y = -1; y <= part.h; ++y) {
        for (int x = -1; x <= part.w; ++x) {
            extracted.at(x, y) = level.at(part.x + std::clamp(x, 0, part.w - 1), part.y + std::clamp(y, 0, part.h - 1));
        }
    }
    return extracted;
}

// Rebuilds the levels when the library's version of the sprite differs from the stored one.
// Returns null for a sprite without pixels.
const SurfaceSpriteBlitter::Source* SurfaceSpriteBlitter::SourceFor(SpriteId sprite) {
    Source& source = sources_[sprite.value];
    const std::uint32_t version = sprites_.Version(sprite);
    if (source.version != version) {
        const PixelImage& image = sprites_.Image(sprite);
        source = image.empty() ? Source{} : MakeSource(image);
        // Set after the assignment, which replaces the whole entry. Empty images get their version
        // too, so they are not looked up again until they change.
        source.version = version;
    }
    return source.levels.empty() ? nullptr : &source;
}

// Picks the smallest level that still covers the wanted size on both sides, so texels are skipped
// as little as possible without blurring. For 100x40 drawn at 24x9 that is 25x10, since 12x5 would
// be too small. Enlarged sprites use the full level.
const SurfaceSpriteBlitter::Level& SurfaceSpriteBlitter::LevelFor(const Source& source, float width, float height) {
    std::size_t pick = 0;
    while (pick + 1 < source.levels.size() && static_cast<float>(source.levels[pick + 1].width) >= width &&
           static_cast<float>(source.levels[pick + 1].height) >= height) {
        ++pick;
    }
    return source.levels[pick];
}

// Gives texel coordinates as linear functions of the output pixel: u = u0 + ux·x + uy·y, and
// likewise v. It turns the pixel back around the pivot, then scales from the box to the level. A
// level 64 wide in an unturned box at x = 10, 32 wide, gives kx = 2 and u0 = -19, so pixel 10
// reads u = 1 and pixel 41 reads 63. The box must have a size, and the pivot is in output pixels
// like the box.
SurfaceSpriteBlitter::Mapping SurfaceSpriteBlitter::MapBox(const Level& level, const SDL_FRect& box, SDL_FPoint pivot,
                                                           float rotation, bool flipX, bool flipY) {
    const float c = std::cos(rotation * kDegToRad), s = std::sin(rotation * kDegToRad);
    const float kx = static_cast<float>(level.width) / box.w, ky = static_cast<float>(level.height) / box.h;
    const float ox = 0.5f - pivot.x, oy = 0.5f - pivot.y;  // pixel centres, from the pivot
    Mapping map{kx * (ox * c + oy * s + pivot.x - box.x),  kx * c,  kx * s,
                ky * (-ox * s + oy * c + pivot.y - box.y), -ky * s, ky * c};
    // Mirroring replaces u by width - u, so all three of its terms change sign and the rest stays
    // as it is.
    if (flipX) map = {static_cast<float>(level.width) - map.u0, -map.ux, -map.uy, map.v0, map.vx, map.vy};
    if (flipY) map = {map.u0, map.ux, map.uy, static_cast<float>(level.height) - map.v0, -map.vx, -map.vy};
    return map;
}

SurfaceSpriteBlitter::Canvas SurfaceSpriteBlitter::TargetCanvas() const {
    // SDL's pitch counts bytes, while rows here are stepped in 32-bit pixels.
    return {static_cast<std::uint32_t*>(target_->pixels), target_->w, target_->h,
            target_->pitch / static_cast<int>(sizeof(std::uint32_t))};
}

// Unturned sprites are resized once, kept, and blended from the copy afterwards. Turned ones are
// sampled directly into the target on every call, since their angle may differ each time.
void SurfaceSpriteBlitter::Draw(SpriteId sprite, const SDL_FRect& box, SDL_FPoint pivot, float rotation, bool flipX,
                                bool flipY, const Color& tint) {
    const Source* source = SourceFor(sprite);
    if (!source || box.w <= 0.0f || box.h <= 0.0f) return;

    if (rotation == 0.0f) {
        // Rounds the edges, not the size, so boxes that touch still touch afterwards. A box at
        // 10.4 with width 10.4 covers columns 10 to 20, and one starting at 20.8 begins at 21.
        const int left = static_cast<int>(std::lround(box.x)), top = static_cast<int>(std::lround(box.y));
        const int width = static_cast<int>(std::lround(box.x + box.w)) - left;
        const int height = static_cast<int>(std::lround(box.y + box.h)) - top;
        if (width <= 0 || height <= 0) return;
        // Packs the sprite, 16 bits each of width and height, and the two mirror flags into
        // separate bits. Tint and position are left out, so a sprite that fades or moves keeps
        // using one copy.
        const std::uint64_t key = (static_cast<std::uint64_t>(sprite.value) << 34) |
                                  (static_cast<std::uint64_t>(width & 0xFFFF) << 18) |
                                  (static_cast<std::uint64_t>(height & 0xFFFF) << 2) | (flipX ? 2u : 0u) | (flipY ? 1u : 0u);
        Resized& copy = resized_[key];
        // Catches both a newly created entry, which has no pixels yet, and one made from an older
        // version of the sprite.
        if (copy.version != source->version || copy.pixels.empty()) {
            copy.version = source->version;
            copy.width = width, copy.height = height;
            copy.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
            const Level& level = LevelFor(*source, static_cast<float>(width), static_cast<float>(height));
            const SDL_FRect whole{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
            // Sampled in white onto clear pixels, which stores the plain premultiplied colours.
            // The tint is applied later in Blend.
            Sample(level, MapBox(level, whole, {0.0f, 0.0f}, 0.0f, flipX, flipY), {0, 0, width, height}, Color::White(),
                   {copy.pixels.data(), width, height, width});
        }
        copy.lastUsed = frame_;
        Blend(copy, left, top, tint);
        return;
    }

    const Level& level = LevelFor(*source, box.w, box.h);
    const float c = std::cos(rotation * kDegToRad), s = std::sin(rotation * kDegToRad);
    // The turned box's corners bound the pixels to visit.
    float minX = pivot.x, maxX = pivot.x, minY = pivot.y, maxY = pivot.y;
    for (const Vec2 corner : {Vec2{box.x, box.y}, Vec2{box.x + box.w, box.y}, Vec2{box.x, box.y + box.h},
                              Vec2{box.x + box.w, box.y + box.h}}) {
        const Vec2 d = corner - Vec2{pivot.x, pivot.y};
        const Vec2 turned{pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
        minX = std::min(minX, turned.x), maxX = std::max(maxX, turned.x);
        minY = std::min(minY, turned.y), maxY = std::max(maxY, turned.y);
    }
    // Rounded outwards so that partly covered pixels are visited. The box may be larger than
    // needed; Sample clips each row to the pixels that really map into the level.
    const SDL_Rect bounds{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                          static_cast<int>(std::ceil(maxX) - std::floor(minX)),
                          static_cast<int>(std::ceil(maxY) - std::floor(minY))};
    Sample(level, MapBox(level, box, pivot, rotation, flipX, flipY), bounds, tint, TargetCanvas());
}

// Stretches a rectangle of the full-size sprite over `to`, without mip levels, rotation or a kept
// copy.
void SurfaceSpriteBlitter::DrawPart(SpriteId sprite, const SDL_Rect& from, const SDL_FRect& to, const Color& tint) {
    const Source* source = SourceFor(sprite);
    if (!source || to.w <= 0.0f || to.h <= 0.0f || from.w <= 0 || from.h <= 0) return;
    const Level& full = source->levels.front();
    // Cuts the rectangle at the sprite's far edges: x = 60 with width 10 in a sprite 64 wide
    // leaves 4 texels, which then fill all of `to`.
    const SDL_Rect part{std::clamp(from.x, 0, full.width), std::clamp(from.y, 0, full.height),
                        std::min(from.w, full.width - std::clamp(from.x, 0, full.width)),
                        std::min(from.h, full.height - std::clamp(from.y, 0, full.height))};
    if (part.w <= 0 || part.h <= 0) return;
    const float kx = static_cast<float>(part.w) / to.w, ky = static_cast<float>(part.h) / to.h;
    // The same mapping as MapBox without turning or mirroring. It starts at zero because the
    // extracted part has its own origin.
    const Mapping map{(0.5f - to.x) * kx, kx, 0.0f, (0.5f - to.y) * ky, 0.0f, ky};
    const SDL_Rect bounds{static_cast<int>(std::floor(to.x)), static_cast<int>(std::floor(to.y)),
                          static_cast<int>(std::ceil(to.x + to.w) - std::floor(to.x)),
                          static_cast<int>(std::ceil(to.y + to.h) - std::floor(to.y))};
    Sample(ExtractPart(full, part), map, bounds, tint, TargetCanvas());
}

void SurfaceSpriteBlitter::EndFrame() {
    ++frame_;
    // Drawing stamps a copy with the current frame, so one in regular use stays young. Changing
    // sizes would otherwise leave a copy behind for each size.
    std::erase_if(resized_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepUnusedFrames; });
}

// Walks the output pixels, not the texels, so each visited pixel is blended once and turned
// sprites have no holes. It writes to any canvas: the target surface or a kept copy.
void SurfaceSpriteBlitter::Sample(const Level& level, const Mapping& map, const SDL_Rect& bounds, const Color& tint,
                                  const Canvas& into) {
    const TintFactors factors(tint);
    if (factors.a == 0) return;
    const int top = std::max(bounds.y, 0), bottom = std::min(bounds.y + bounds.h, into.height);
    const int left = std::max(bounds.x, 0), right = std::min(bounds.x + bounds.w, into.width);
    const int stride = level.stride();
    // Texel (x, y) sits one texel into the bordered level.
    const std::uint32_t* texels = level.pixels.data() + stride + 1;
    for (int y = top; y < bottom; ++y) {
        const float rowU = map.u0 + map.uy * static_cast<float>(y);
        const float rowV = map.v0 + map.vy * static_cast<float>(y);
        int lo = left, hi = right;
        // Both calls shrink the same span, leaving the columns whose u and v lie inside the level.
        // The inner loop then needs no bounds check.
        ClipSpan(rowU, map.ux, 0.0f, static_cast<float>(level.width), lo, hi);
        ClipSpan(rowV, map.vx, 0.0f, static_cast<float>(level.height), lo, hi);
        if (lo >= hi) continue;
        std::uint32_t* row = into.pixels + static_cast<std::ptrdiff_t>(y) * into.stride;
        // Samples sit half a texel back, so texel centres land on their own colour; a centre inside
        // the level never reaches more than one texel beyond it, which is the border at most.
        auto u = static_cast<std::int32_t>(std::lround((rowU + map.ux * static_cast<float>(lo) - 0.5f) * kFixedOne));
        auto v = static_cast<std::int32_t>(std::lround((rowV + map.vx * static_cast<float>(lo) - 0.5f) * kFixedOne));
        const auto du = static_cast<std::int32_t>(std::lround(map.ux * kFixedOne));
        const auto dv = static_cast<std::int32_t>(std::lround(map.vx * kFixedOne));
        for (int x = lo; x < hi; ++x, u += du, v += dv) {
            // The shift rounds down for negative values too: u = -0.5 is -32768 and gives column
            // -1, the border.
            const std::uint32_t* p = texels + (v >> kFixedShift) * stride + (u >> kFixedShift);
            const std::uint32_t p00 = p[0], p10 = p[1], p01 = p[stride], p11 = p[stride + 1];
            if (((p00 | p10 | p01 | p11) >> 24) == 0) continue;  // all clear: nothing to blend
            // The top 8 bits of the fraction, so a position 0.25 past a texel gives a weight of
            // 64.
            const auto wu = static_cast<std::uint32_t>(u >> 8) & 0xFF, wv = static_cast<std::uint32_t>(v >> 8) & 0xFF;
            std::uint32_t sample = Lerp(Lerp(p00, p10, wu), Lerp(p01, p11, wu), wv);
            if (!factors.identity) sample = factors.Apply(sample);
            row[x] = Over(sample, row[x]);
        }
    }
}

// Copies pixel for pixel, since the copy already has its final size and mirroring; only tint and
// blending remain.
void SurfaceSpriteBlitter::Blend(const Resized& copy, int x, int y, const Color& tint) {
    const TintFactors factors(tint);
    if (factors.a == 0) return;
    const Canvas target = TargetCanvas();
    const int left = std::max(x, 0), right = std::min(x + copy.width, target.width);
    const int top = std::max(y, 0), bottom = std::min(y + copy.height, target.height);
    for (int row = top; row < bottom; ++row) {
        // Indexed from the copy's own corner, so a sprite partly off the top or left starts at the
        // right pixel: at y = -3, row 0 reads the copy's row 3.
        const std::uint32_t* from = copy.pixels.data() + static_cast<std::ptrdiff_t>(row - y) * copy.width;
        std::uint32_t* to = target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride;
        for (int column = left; column < right; ++column) {
            std::uint32_t sample = from[column - x];
            if ((sample >> 24) == 0) continue;
            if (!factors.identity) sample = factors.Apply(sample);
            to[column] = Over(sample, to[column]);
        }
    }
}

}  // namespace qb
