// Composites sprites straight into a 32-bit surface (ARGB8888, or XRGB8888 as windows have): turned,
// mirrored, tinted and smoothly scaled (bilinear over a mip chain), several times faster than SDL's
// software blits with colour modulation.
#include "platform/sdl/SurfaceSpriteBlitter.h"

#include <SDL_surface.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "platform/PixelImage.h"
#include "platform/SpriteLibrary.h"
#include "platform/Vec2.h"

namespace qb {

namespace {

// Texture coordinates are 16.16 fixed point; bilinear weights take their top 8 fraction bits.
constexpr int kFixedShift = 16;
// One texel in the fixed-point coordinates, 2 to the power kFixedShift; the two must change
// together, or Sample's rounded coordinates and its shifts would disagree.
constexpr float kFixedOne = 65536.0f;
constexpr std::uint32_t kLowPair = 0x00FF00FF;  // red and blue lanes (alpha and green once shifted down)
// The mip chain stops once a level is this small on both sides.
constexpr int kSmallestLevel = 4;

// Nothing is masked here, so each argument must already be 0 to 255; a larger one would spill into
// the channel above it.
std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

std::uint32_t Channel(std::uint32_t p, int shift) { return (p >> shift) & 0xFF; }

// a + (b - a)·w/256 on all four channels, two at a time.
std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    // A lane reaches at most 255·256 = 65280, which fits its 16 bits, so nothing carries into the
    // neighbouring channel. With w = 0 the result is exactly `a`; with a = 0, b = 255 and w = 128
    // a channel becomes 127.
    const std::uint32_t keep = 256 - w;
    const std::uint32_t rb = (((a & kLowPair) * keep + (b & kLowPair) * w) >> 8) & kLowPair;
    const std::uint32_t ag = ((((a >> 8) & kLowPair) * keep + ((b >> 8) & kLowPair) * w) >> 8) & kLowPair;
    return rb | (ag << 8);
}

// Both lanes of a pair times f/255, rounded.
std::uint32_t ScalePair(std::uint32_t pair, std::uint32_t f) {
    // Adding x/256 and a half before the shift stands in for dividing by 255. For 200 and f = 128:
    // 25600 + 100 + 128 = 25828, and the shift gives 100. The largest lane, 65025 + 254 + 128,
    // still fits 16 bits, and f = 255 gives the value back unchanged.
    std::uint32_t x = pair * f;
    x += ((x >> 8) & kLowPair) + 0x00800080;
    return (x >> 8) & kLowPair;
}

/// A tint as factors of 256 on each premultiplied channel.
struct TintFactors {
    std::uint32_t a, r, g, b;
    bool identity;

    explicit TintFactors(const Color& tint) {
        // Factors run from 0 to 256, not 255, so that full strength followed by a shift of 8
        // leaves a channel as it was: 255·256 >> 8 = 255.
        const auto factor = [](float f) { return static_cast<std::uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 256.0f)); };
        // Pixels are premultiplied, so fading must shrink the colours along with alpha: a tint
        // with r = 0.5 and a = 0.5 gives a = 128 and r = 64, turning a red of 200 into 50.
        a = factor(tint.a), r = factor(tint.r * tint.a), g = factor(tint.g * tint.a), b = factor(tint.b * tint.a);
        // Lets the pixel loops skip Apply, and lets Blend copy whole rows of an opaque sprite.
        identity = a == 256 && r == 256 && g == 256 && b == 256;
    }
    std::uint32_t Apply(std::uint32_t p) const {
        // No factor exceeds 256, so each product shifted down stays within the 0 to 255 that Pack
        // needs.
        return Pack((Channel(p, 24) * a) >> 8, (Channel(p, 16) * r) >> 8, (Channel(p, 8) * g) >> 8, (Channel(p, 0) * b) >> 8);
    }
};

// Premultiplied "over": the sample plus what it leaves of the pixel below.
std::uint32_t Over(std::uint32_t sample, std::uint32_t under) {
    // The plain addition below relies on no colour of the sample exceeding its alpha: a red of 128
    // at alpha 128 over a red of 255 gives 128 + 127 = 255. A larger colour could carry into the
    // next channel.
    const std::uint32_t alpha = sample >> 24;
    if (alpha == 255) return sample;
    const std::uint32_t keep = 255 - alpha;
    return sample + (ScalePair(under & kLowPair, keep) | (ScalePair((under >> 8) & kLowPair, keep) << 8));
}

// Output columns [lo, hi) whose centres map into [min, max) along a row: a + b·x.
void ClipSpan(float a, float b, float min, float max, int& lo, int& hi) {
    // Along this row the coordinate hardly changes, so the whole row is in or out, and dividing by
    // `b` is avoided. Setting hi = lo empties the span.
    if (std::abs(b) < 1e-6f) {
        if (a < min || a >= max) hi = lo;
        return;
    }
    // Solves a + b·x for both limits; a mirrored or turned row can run backwards, hence the swap.
    // With a = 0.25, b = 0.5 and limits 0 and 4 the solutions are -0.5 and 7.5, so columns 0 to 7
    // remain: column 7 maps to 3.75, column 8 would map to 4.25.
    float first = (min - a) / b, last = (max - a) / b;
    if (b < 0.0f) std::swap(first, last);
    lo = std::max(lo, static_cast<int>(std::ceil(first)));
    hi = std::min(hi, static_cast<int>(std::ceil(last)));
}

}  // namespace

SurfaceSpriteBlitter::Level SurfaceSpriteBlitter::Blank(int width, int height) {
    Level level{width, height, {}};
    // Zero is a fully clear pixel, and the two extra columns and rows are the border. Unless
    // RepeatEdges fills it, samples at the edge blend towards clear.
    level.pixels.assign(static_cast<std::size_t>(width + 2) * static_cast<std::size_t>(height + 2), 0u);
    return level;
}

// Works from its arguments alone and touches no member, which is what lets Prepare run it on
// several threads at once.
SurfaceSpriteBlitter::Source SurfaceSpriteBlitter::MakeSource(const PixelImage& image, bool opaque) {
    Source source;
    Level full = Blank(image.width(), image.height());
    const std::uint8_t* rgba = image.data();
    for (int y = 0; y < image.height(); ++y) {
        std::uint32_t* row = full.row(y);
        for (int x = 0; x < image.width(); ++x, rgba += 4) {
            const std::uint32_t a = rgba[3];
            // Rounds to the nearest value and never exceeds `a`, the rule Over depends on: 200 at
            // alpha 128 becomes 100, and 255 at alpha 128 becomes 128.
            const auto premultiply = [&](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = Pack(a, premultiply(rgba[0]), premultiply(rgba[1]), premultiply(rgba[2]));
        }
    }
    source.opaque = opaque;
    if (opaque) RepeatEdges(full);
    source.levels.push_back(std::move(full));
    return source;
}

void SurfaceSpriteBlitter::RepeatEdges(Level& level) {
    // The side columns must be filled before the rows are copied: those copies take width + 2
    // texels, starting in the border, and so carry the corners along.
    for (int y = 0; y < level.height; ++y) {
        level.at(-1, y) = level.at(0, y);
        level.at(level.width, y) = level.at(level.width - 1, y);
    }
    // The rows above and below, their corners with them.
    std::copy_n(level.row(0) - 1, level.width + 2, level.row(-1) - 1);
    std::copy_n(level.row(level.height - 1) - 1, level.width + 2, level.row(level.height) - 1);
}

SurfaceSpriteBlitter::Level SurfaceSpriteBlitter::Half(const Level& above) {
    // An odd side rounds down and its last column or row is left out: a width of 5 gives 2 texels,
    // averaged from columns 0 to 3. The new border is clear; LevelFor repeats the edges where the
    // sprite is opaque.
    Level half = Blank(std::max(above.width / 2, 1), std::max(above.height / 2, 1));
    // A side of one texel averages it with itself.
    const int right = above.width > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        const std::uint32_t* top = above.row(2 * y);
        // For a level one row high this is the top row again, so the mean stays within the image.
        const std::uint32_t* bottom = above.row(std::min(2 * y + 1, above.height - 1));
        std::uint32_t* row = half.row(y);
        for (int x = 0; x < half.width; ++x) {
            const std::uint32_t quad[4] = {top[2 * x], top[2 * x + right], bottom[2 * x], bottom[2 * x + right]};
            // Each channel summed in a 16-bit lane, two channels a word; rounded and quartered.
            std::uint32_t rb = 0x00020002, ag = 0x00020002;
            // Four channels of 255 plus the rounding 2 make 1022, well within a lane. The shift
            // below pushes low bits of the upper lane into the lower one, and the mask removes
            // them.
            for (std::uint32_t p : quad) rb += p & kLowPair, ag += (p >> 8) & kLowPair;
            row[x] = ((rb >> 2) & kLowPair) | (((ag >> 2) & kLowPair) << 8);
        }
    }
    return half;
}

SurfaceSpriteBlitter::Level SurfaceSpriteBlitter::ExtractPart(const Level& level, const SDL_Rect& part) {
    Level extracted{part.w, part.h, {}};
    extracted.pixels.resize(static_cast<std::size_t>(part.w + 2) * static_cast<std::size_t>(part.h + 2));
    // Runs one texel past each side to fill the border as well. With part.x = 10 and part.w = 4, x
    // = -1 reads column 10 and x = 4 reads column 13. The part must lie inside the level and be at
    // least one texel each way, which DrawPart checks first.
    for (int y = -1; y <= part.h; ++y) {
        for (int x = -1; x <= part.w; ++x) {
            extracted.at(x, y) = level.at(part.x + std::clamp(x, 0, part.w - 1), part.y + std::clamp(y, 0, part.h - 1));
        }
    }
    return extracted;
}

bool SurfaceSpriteBlitter::CanDrawInto(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    // The alpha mask is not tested, so formats with and without alpha both pass; the colour masks
    // must match the order in which Pack lays out channels.
    return f.BytesPerPixel == 4 && f.Rmask == 0x00FF0000 && f.Gmask == 0x0000FF00 && f.Bmask == 0x000000FF;
}

SurfaceSpriteBlitter::Source* SurfaceSpriteBlitter::SourceFor(SpriteId sprite) {
    // Creates an empty entry with version 0 for a sprite not seen before. The reference stays good
    // across Keep, which assigns to this same entry.
    Source& source = sources_[sprite.value];
    const std::uint32_t version = sprites_.Version(sprite);
    if (source.version != version) {
        const PixelImage& image = sprites_.Image(sprite);
        // An empty image is kept as a source without levels under its version, so later draws
        // return null without asking for the image again. Replacing the source also discards its
        // smaller levels and extracted parts.
        Keep(sprite, version, image.empty() ? Source{} : MakeSource(image, sprites_.Opaque(sprite)));
    }
    source.lastUsed = frame_;
    return source.levels.empty() ? nullptr : &source;
}

void SurfaceSpriteBlitter::Keep(SpriteId sprite, std::uint32_t version, Source made) {
    // MakeSource leaves the version at 0; without this stamp the next SourceFor would take the
    // source for outdated and make it again.
    made.version = version;
    made.lastUsed = frame_;
    sources_[sprite.value] = std::move(made);
    // The image may go only now that its pixels are in the source: MakeSource reads straight from
    // the library's memory.
    if (releaseImages_) sprites_.Release(sprite);
}

void SurfaceSpriteBlitter::Prepare(std::span<const SpriteId> sprites) {
    struct Job {
        SpriteId sprite;
        std::uint32_t version;
        const PixelImage* image = nullptr;
        bool opaque = false;
        Source made;
    };
    std::vector<Job> jobs;
    for (const SpriteId sprite : sprites) {
        const std::uint32_t version = sprites_.Version(sprite);
        const auto known = sources_.find(sprite.value);
        // Version 0 equals that of an empty Source, so SourceFor makes nothing for it either.
        if (version == 0 || (known != sources_.end() && known->second.version == version)) continue;
        // A sprite drawn several times in the frame may be listed as often; one job for it is
        // enough.
        if (std::none_of(jobs.begin(), jobs.end(), [&](const Job& job) { return job.sprite == sprite; })) {
            jobs.push_back({sprite, version});
        }
    }
    if (jobs.size() < 2) return;  // made as it is drawn
    // Images are read here, on the game's thread; only the premultiplying is shared out.
    for (Job& job : jobs) job.image = &sprites_.Image(job.sprite), job.opaque = sprites_.Opaque(job.sprite);
    const auto make = [](Job& job) {
        // For an empty image `made` stays without levels, and Keep records it like any other
        // result.
        if (!job.image->empty()) job.made = MakeSource(*job.image, job.opaque);
    };
#ifdef QB_SINGLE_THREADED
    std::for_each(jobs.begin(), jobs.end(), make);
#else
    // Each thread takes the next index from this counter, so no two work on the same job and the
    // jobs need no lock. The vector must not grow while they run.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) make(jobs[i]);
    };
    {
        // The calling thread works too, hence the minus one: 2 jobs start 1 helper, 10 jobs start
        // 3.
        const std::size_t helpers = std::min<std::size_t>(jobs.size() - 1, kMostPreparingHelpers);
        // A std::jthread joins when destroyed, so the end of this block waits for the helpers. The
        // counter, the lambda and the jobs they refer to all outlive it.
        std::vector<std::jthread> team;
        for (std::size_t i = 0; i < helpers; ++i) team.emplace_back(work);
        work();
    }
#endif
    // Runs after the helpers have finished: it changes sources_ and may release the images they
    // were reading.
    for (Job& job : jobs) Keep(job.sprite, job.version, std::move(job.made));
}

const SurfaceSpriteBlitter::Level& SurfaceSpriteBlitter::LevelFor(Source& source, float width, float height) {
    // `source` must have at least its full-size level, as those returned by SourceFor do. A
    // 512×512 sprite drawn at 100×100 steps to 256 and then 128, and stops because 64 would be too
    // small; drawn at 600×600 it stays at full size.
    std::size_t pick = 0;
    while (true) {
        if (pick + 1 == source.levels.size()) {
            // Levels are made as they are first wanted, down to the smallest.
            const Level& last = source.levels.back();
            const bool smallest = last.width <= kSmallestLevel && last.height <= kSmallestLevel;
            // The next size is worked out before the level is made, so no level is built that this
            // draw would then reject.
            if (smallest || static_cast<float>(std::max(last.width / 2, 1)) < width ||
                static_cast<float>(std::max(last.height / 2, 1)) < height) {
                break;
            }
            Level half = Half(last);
            if (source.opaque) RepeatEdges(half);
            // Growing the vector can move the levels, so `last` must not be used after this, nor a
            // level reference returned earlier for the same source.
            source.levels.push_back(std::move(half));
        }
        const Level& next = source.levels[pick + 1];
        // Needed for levels already made by an earlier, smaller draw, which may be too small for
        // this one.
        if (static_cast<float>(next.width) < width || static_cast<float>(next.height) < height) break;
        ++pick;
    }
    return source.levels[pick];
}

SurfaceSpriteBlitter::Mapping SurfaceSpriteBlitter::MapBox(const Level& level, const SDL_FRect& box, SDL_FPoint pivot,
                                                           float rotation, bool flipX, bool flipY) {
    // Works backwards from the output: a pixel centre is turned back about the pivot, taken
    // relative to the box's corner and scaled to level pixels. Draw turns the corners forwards
    // with the same angle, so the signs in both places must agree.
    const float c = std::cos(rotation * kDegToRad), s = std::sin(rotation * kDegToRad);
    // Divides by the box's sides, so they must be above zero; Draw returns early otherwise.
    const float kx = static_cast<float>(level.width) / box.w, ky = static_cast<float>(level.height) / box.h;
    const float ox = 0.5f - pivot.x, oy = 0.5f - pivot.y;  // pixel centres, from the pivot
    // Unturned, with a level 8 wide and a box at x = 10 that is 4 wide: kx = 2, u0 = 2·(0.5 - 10)
    // = -19 and ux = 2, so pixel 10 samples u = 1 and pixel 13 samples u = 7.
    Mapping map{kx * (ox * c + oy * s + pivot.x - box.x),  kx * c,  kx * s,
                ky * (-ox * s + oy * c + pivot.y - box.y), -ky * s, ky * c};
    // Mirrors in level space, u becoming width - u, so the box and its turn on screen stay as they
    // were.
    if (flipX) map = {static_cast<float>(level.width) - map.u0, -map.ux, -map.uy, map.v0, map.vx, map.vy};
    if (flipY) map = {map.u0, map.ux, map.uy, static_cast<float>(level.height) - map.v0, -map.vx, -map.vy};
    return map;
}

SurfaceSpriteBlitter::Canvas SurfaceSpriteBlitter::TargetCanvas() const {
    // The pitch counts bytes and may include padding, so rows are stepped by it and not by the
    // width. Drawing is clipped to area_, not to the surface, so the area must lie within the
    // surface.
    const int stride = target_->pitch / static_cast<int>(sizeof(std::uint32_t));
    return {static_cast<std::uint32_t*>(target_->pixels) + static_cast<std::ptrdiff_t>(area_.y) * stride + area_.x,
            area_.w, area_.h, stride};
}

void SurfaceSpriteBlitter::Draw(SpriteId sprite, const SDL_FRect& box, SDL_FPoint pivot, float rotation, bool flipX,
                                bool flipY, const Color& tint) {
    if (!target_) return;
    Source* source = SourceFor(sprite);
    if (!source || box.w <= 0.0f || box.h <= 0.0f) return;

    if (rotation == 0.0f) {
        // Rounds both edges and takes the size from them, so boxes that share an edge meet without
        // gap or overlap: x = 10.4 and w = 10.3 covers columns 10 to 20, and a neighbour starting
        // at 20.7 begins at column 21.
        const int left = static_cast<int>(std::lround(box.x)), top = static_cast<int>(std::lround(box.y));
        const int width = static_cast<int>(std::lround(box.x + box.w)) - left;
        const int height = static_cast<int>(std::lround(box.y + box.h)) - top;
        if (width <= 0 || height <= 0) return;
        const Level& level = LevelFor(*source, static_cast<float>(width), static_cast<float>(height));
        if (level.width == width && level.height == height && !flipX && !flipY) {
            // Drawn at one of its levels' own size: sampling would give each texel as it is.
            Blend({level.row(0), width, height, level.stride(), source->opaque}, left, top, tint);
            return;
        }
        // Mirroring takes bits 0 and 1, height the 16 from bit 2, width the 16 from bit 18, and
        // the sprite id the rest. Position and tint are left out, so draws of one size share a
        // copy wherever they go and however they are tinted.
        const std::uint64_t key = (static_cast<std::uint64_t>(sprite.value) << 34) |
                                  (static_cast<std::uint64_t>(width & 0xFFFF) << 18) |
                                  (static_cast<std::uint64_t>(height & 0xFFFF) << 2) | (flipX ? 2u : 0u) | (flipY ? 1u : 0u);
        const SDL_FRect whole{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        // Mapped as if drawn at (0, 0), to suit the copy; DrawKept adds the real place through the
        // offset.
        const Mapping map = MapBox(level, whole, {0.0f, 0.0f}, 0.0f, flipX, flipY);
        DrawKept(resized_[key], source->version, {left, top, width, height}, {left, top}, tint, source->opaque,
                 [&](const Canvas& into, const Color& with, SDL_Point offset) {
                     Sample(level, map, {0, 0, width, height}, with, into, offset);
                 });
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
    // Rounded outwards, so this may cover pixels outside the turned box; Sample trims each row to
    // what maps inside the level and clips to the canvas.
    const SDL_Rect bounds{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                          static_cast<int>(std::ceil(maxX) - std::floor(minX)),
                          static_cast<int>(std::ceil(maxY) - std::floor(minY))};
    Sample(level, MapBox(level, box, pivot, rotation, flipX, flipY), bounds, tint, TargetCanvas());
}

void SurfaceSpriteBlitter::DrawPart(SpriteId sprite, const SDL_Rect& from, const SDL_FRect& to, const Color& tint) {
    if (!target_) return;
    Source* source = SourceFor(sprite);
    if (!source || to.w <= 0.0f || to.h <= 0.0f || from.w <= 0 || from.h <= 0) return;
    // `from` is in image pixels, so parts are cut from the full-size level even when drawn
    // smaller.
    const Level& full = source->levels.front();
    // Keeps the part inside the image: on a sprite 64 wide, x = 60 and w = 10 leave w = 4, and
    // those 4 columns are stretched over all of `to`. A part starting at or past the far side
    // comes out empty and is not drawn.
    const SDL_Rect part{std::clamp(from.x, 0, full.width), std::clamp(from.y, 0, full.height),
                        std::min(from.w, full.width - std::clamp(from.x, 0, full.width)),
                        std::min(from.h, full.height - std::clamp(from.y, 0, full.height))};
    if (part.w <= 0 || part.h <= 0) return;
    const float kx = static_cast<float>(part.w) / to.w, ky = static_cast<float>(part.h) / to.h;
    // Edges are not rounded to whole pixels here, unlike in Draw. A part 4 wide drawn at x = 10.5
    // with w = 8 has kx = 0.5: pixel 10 samples u = 0, pixel 17 samples 3.5, and pixel 18 reaches
    // 4 and is left out.
    const Mapping map{(0.5f - to.x) * kx, kx, 0.0f, (0.5f - to.y) * ky, 0.0f, ky};
    const SDL_Rect bounds{static_cast<int>(std::floor(to.x)), static_cast<int>(std::floor(to.y)),
                          static_cast<int>(std::ceil(to.x + to.w) - std::floor(to.x)),
                          static_cast<int>(std::ceil(to.y + to.h) - std::floor(to.y))};
    const std::uint64_t partKey = (static_cast<std::uint64_t>(part.x & 0xFFFF) << 48) |
                                  (static_cast<std::uint64_t>(part.y & 0xFFFF) << 32) |
                                  (static_cast<std::uint64_t>(part.w & 0xFFFF) << 16) | static_cast<std::uint64_t>(part.h & 0xFFFF);
    // Each part is cut out once and lives in its source, so it goes when the source is replaced or
    // dropped.
    auto extracted = source->parts.find(partKey);
    if (extracted == source->parts.end()) extracted = source->parts.emplace(partKey, ExtractPart(full, part)).first;
    const Level& level = extracted->second;
    // Not copied as opaque: the pixels at its edges whose centres fall outside it are left clear.
    DrawKept(pieces_[{sprite.value, partKey, to.x, to.y, to.w, to.h}], source->version, bounds, {0, 0}, tint,
             false, [&](const Canvas& into, const Color& with, SDL_Point offset) {
                 // The map is in target coordinates, so the offset is zero on the target itself
                 // and minus the corner of `bounds` when filling the copy.
                 Sample(level, map, bounds, with, into, offset);
             });
}

std::size_t SurfaceSpriteBlitter::PieceHash::operator()(const PieceKey& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(key.sprite) << 32) ^ key.part);
    // The multiplication makes the order of the four numbers count. Since the exact position is
    // part of the key, a piece moved by a fraction of a pixel is a new entry.
    for (const float f : {key.x, key.y, key.w, key.h}) hash = hash * 1000003u ^ std::hash<float>{}(f);
    return hash;
}

template <class SampleInto>
void SurfaceSpriteBlitter::DrawKept(Resized& copy, std::uint32_t version, const SDL_Rect& at, SDL_Point origin,
                                    const Color& tint, bool opaque, SampleInto&& sample) {
    const bool current = copy.version == version;
    if (!current || copy.pixels.empty()) {
        // Must be read before lastUsed is overwritten below. A key first drawn in frame 10 is
        // sampled directly, gets its copy in frame 11 and is blended from it in frame 12; a second
        // draw in frame 10 is also direct, as lastUsed is then 10 and not 9.
        const bool drawnLastFrame = current && copy.lastUsed == frame_ - 1;
        copy.version = version;
        if (!drawnLastFrame) {
            // Straight onto the target: most draws at a size or place never seen before are one
            // frame of an animation, and a copy would not be drawn again.
            copy.lastUsed = frame_;
            sample(TargetCanvas(), tint, origin);
            return;
        }
        // Starts clear because Sample blends over what is there, and pixels it does not reach must
        // stay clear.
        copy.pixels.assign(static_cast<std::size_t>(at.w) * static_cast<std::size_t>(at.h), 0u);
        // Sampled in white, so the tint is applied when blending and can change from frame to
        // frame without a new copy. For a piece at x = 100 with its origin at 0 the offset is
        // -100, putting target column 100 into column 0.
        sample({copy.pixels.data(), at.w, at.h, at.w}, Color::White(), {origin.x - at.x, origin.y - at.y});
    }
    copy.lastUsed = frame_;
    Blend({copy.pixels.data(), at.w, at.h, at.w, opaque}, at.x, at.y, tint);
}

void SurfaceSpriteBlitter::EndFrame() {
    // Must run once per frame: DrawKept recognises a draw made the frame before by this count.
    // Something last drawn in frame 100 is still kept at 130 if a copy and at 190 if a source, and
    // dropped one frame later. No pointer to a source or level may be held across this call.
    ++frame_;
    const auto unused = [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepUnusedFrames; };
    std::erase_if(resized_, unused);
    std::erase_if(pieces_, unused);
    std::erase_if(sources_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepUnusedSourceFrames; });
}

void SurfaceSpriteBlitter::Sample(const Level& level, const Mapping& map, const SDL_Rect& bounds, const Color& tint,
                                  const Canvas& into, SDL_Point offset) {
    const TintFactors factors(tint);
    if (factors.a == 0) return;
    // Canvas row y + offset.y must lie within the canvas: with an offset of -100 and a height of
    // 50, rows 100 to 149 remain.
    const int top = std::max(bounds.y, -offset.y), bottom = std::min(bounds.y + bounds.h, into.height - offset.y);
    const int left = std::max(bounds.x, -offset.x), right = std::min(bounds.x + bounds.w, into.width - offset.x);
    const int stride = level.stride();
    // Texel (x, y) sits one texel into the bordered level.
    const std::uint32_t* texels = level.pixels.data() + stride + 1;
    for (int y = top; y < bottom; ++y) {
        const float rowU = map.u0 + map.uy * static_cast<float>(y);
        const float rowV = map.v0 + map.vy * static_cast<float>(y);
        int lo = left, hi = right;
        // Trimming the span by u and then by v leaves the columns inside the level on both axes,
        // so the pixel loop needs no test of its own.
        ClipSpan(rowU, map.ux, 0.0f, static_cast<float>(level.width), lo, hi);
        ClipSpan(rowV, map.vx, 0.0f, static_cast<float>(level.height), lo, hi);
        if (lo >= hi) continue;
        std::uint32_t* row = into.pixels + static_cast<std::ptrdiff_t>(y + offset.y) * into.stride;
        // Samples sit half a texel back, so texel centres land on their own colour; a centre inside
        // the level never reaches more than one texel beyond it, which is the border at most.
        auto u = static_cast<std::int32_t>(std::lround((rowU + map.ux * static_cast<float>(lo) - 0.5f) * kFixedOne));
        auto v = static_cast<std::int32_t>(std::lround((rowV + map.vx * static_cast<float>(lo) - 0.5f) * kFixedOne));
        // Rounding the step is off by at most half of 1/65536 texel a pixel, under 0.01 texel
        // after 1000 pixels. Each row starts again from the floating-point map, so the error does
        // not build up down the sprite.
        const auto du = static_cast<std::int32_t>(std::lround(map.ux * kFixedOne));
        const auto dv = static_cast<std::int32_t>(std::lround(map.vx * kFixedOne));
        for (int x = lo; x < hi; ++x, u += du, v += dv) {
            // The shift rounds down for negative values too: u = -0.5 gives column -1, the border,
            // and a weight of 128, an even mix of the border and the first column.
            const std::uint32_t* p = texels + (v >> kFixedShift) * stride + (u >> kFixedShift);
            const std::uint32_t p00 = p[0], p10 = p[1], p01 = p[stride], p11 = p[stride + 1];
            if (((p00 | p10 | p01 | p11) >> 24) == 0) continue;  // all clear: nothing to blend
            const auto wu = static_cast<std::uint32_t>(u >> 8) & 0xFF, wv = static_cast<std::uint32_t>(v >> 8) & 0xFF;
            // Blends across the upper and lower pairs first, then between the two results. The
            // texels are premultiplied, so clear ones add no colour of their own.
            std::uint32_t sample = Lerp(Lerp(p00, p10, wu), Lerp(p01, p11, wu), wv);
            if (!factors.identity) sample = factors.Apply(sample);
            std::uint32_t& pixel = row[x + offset.x];
            pixel = Over(sample, pixel);
        }
    }
}

void SurfaceSpriteBlitter::Blend(const Texels& from, int x, int y, const Color& tint) {
    const TintFactors factors(tint);
    if (factors.a == 0) return;
    const Canvas target = TargetCanvas();
    // Clips to the target: with x = -3 drawing starts at column 0, which reads the fourth texel of
    // the row.
    const int left = std::max(x, 0), right = std::min(x + from.width, target.width);
    const int top = std::max(y, 0), bottom = std::min(y + from.height, target.height);
    const bool copy = from.opaque && factors.identity;  // each pixel would be its sample
    for (int row = top; row < bottom; ++row) {
        const std::uint32_t* in = from.pixels + static_cast<std::ptrdiff_t>(row - y) * from.stride;
        std::uint32_t* to = target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride;
        if (copy) {
            // Texels wholly off to one side leave right at or below left; the loop further down
            // copes with that, but std::copy needs a valid range.
            if (left < right) std::copy(in + (left - x), in + (right - x), to + left);
            continue;
        }
        for (int column = left; column < right; ++column) {
            std::uint32_t sample = in[column - x];
            // Over would leave the pixel as it is for a clear sample, so skipping it changes
            // nothing but the work done.
            if ((sample >> 24) == 0) continue;
            if (!factors.identity) sample = factors.Apply(sample);
            to[column] = Over(sample, to[column]);
        }
    }
}

}  // namespace qb
