// Composites sprites straight into an ARGB8888 surface: turned, mirrored, tinted and smoothly scaled
// (bilinear over a mip chain), several times faster than SDL's software blits with colour modulation.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

#include "platform/Color.h"
#include "platform/DrawList.h"

struct SDL_Surface;

namespace qb {

class PixelImage;
class SpriteLibrary;

/// Unturned sprites are resampled once per drawn size and kept for the next frames, then blended
/// pixel for pixel onto whole output pixels; turned ones are sampled directly.
class SurfaceSpriteBlitter {
public:
    /// A resized copy not drawn for this many frames is dropped.
    static constexpr int kKeepUnusedFrames = 30;

    /// Draws into `target` (ARGB8888, not owned) with the library's images.
    SurfaceSpriteBlitter(SDL_Surface* target, const SpriteLibrary& sprites) : target_(target), sprites_(sprites) {}

    /// Draws the whole sprite into `box` (output pixels), mirrored inside it, then turned clockwise
    /// by `rotation` degrees about `pivot` (output pixels).
    void Draw(SpriteId sprite, const SDL_FRect& box, SDL_FPoint pivot, float rotation, bool flipX, bool flipY,
              const Color& tint);
    /// Draws the part `from` (image pixels) of the sprite stretched over `to`, unturned.
    void DrawPart(SpriteId sprite, const SDL_Rect& from, const SDL_FRect& to, const Color& tint);
    /// Ends a frame: forgets resized copies that were not drawn for a while.
    void EndFrame();

private:
    /// Premultiplied pixels packed as the surface packs them.
    struct Canvas {
        std::uint32_t* pixels;
        int width, height;
        int stride;  // in pixels
    };
    /// One level of the mip chain, inside a one-texel transparent border so sampling never clamps.
    struct Level {
        int width = 0, height = 0;  // without the border
        std::vector<std::uint32_t> pixels;
        int stride() const { return width + 2; }
        std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y + 1) * stride() + (x + 1)]; }
        std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y + 1) * stride() + (x + 1)]; }
    };
    struct Source {
        std::uint32_t version = 0;
        std::vector<Level> levels;  // full size first, each next one half as large
    };
    /// The sprite resampled to one drawn size.
    struct Resized {
        std::uint32_t version = 0;
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;
        long lastUsed = 0;
    };
    /// Where output pixel (x, y) samples the level: u = u0 + ux·x + uy·y, v likewise, in level pixels.
    struct Mapping {
        float u0, ux, uy, v0, vx, vy;
    };

    const Source* SourceFor(SpriteId sprite);
    static Source MakeSource(const PixelImage& image);
    /// A part of a level on its own, its border repeating the part's edge: a stretched part
    /// never blends in its neighbours.
    static Level ExtractPart(const Level& level, const SDL_Rect& part);
    /// The smallest level still as large as the box, so shrunk sprites stay smooth instead of grainy.
    static const Level& LevelFor(const Source& source, float width, float height);
    static Mapping MapBox(const Level& level, const SDL_FRect& box, SDL_FPoint pivot, float rotation, bool flipX,
                          bool flipY);
    /// Blends every canvas pixel within `bounds` whose centre maps inside the level.
    static void Sample(const Level& level, const Mapping& map, const SDL_Rect& bounds, const Color& tint,
                       const Canvas& into);
    /// Blends the copy onto the target with its top left corner at (x, y).
    void Blend(const Resized& copy, int x, int y, const Color& tint);
    Canvas TargetCanvas() const;

    SDL_Surface* target_;
    const SpriteLibrary& sprites_;
    std::unordered_map<std::uint32_t, Source> sources_;    // by sprite id
    std::unordered_map<std::uint64_t, Resized> resized_;  // by sprite id, size and mirroring
    long frame_ = 0;
};

}  // namespace qb
