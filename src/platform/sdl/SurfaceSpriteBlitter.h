// Composites sprites straight into an ARGB8888 surface: turned, mirrored, tinted and smoothly scaled
// (bilinear over a mip chain), many times faster than SDL's software blits with colour modulation.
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

class SurfaceSpriteBlitter {
public:
    /// Draws into `target` (ARGB8888, not owned) with the library's images.
    SurfaceSpriteBlitter(SDL_Surface* target, const SpriteLibrary& sprites) : target_(target), sprites_(sprites) {}

    /// Draws the whole sprite into `box` (output pixels), mirrored inside it, then turned clockwise
    /// by `rotation` degrees about `pivot` (output pixels).
    void Draw(SpriteId sprite, const SDL_FRect& box, SDL_FPoint pivot, float rotation, bool flipX, bool flipY,
              const Color& tint);
    /// Draws the part `from` (image pixels) of the sprite stretched over `to`, unturned.
    void DrawPart(SpriteId sprite, const SDL_Rect& from, const SDL_FRect& to, const Color& tint);

private:
    /// One level of the mip chain, colours multiplied by alpha, packed as the surface packs them.
    struct Level {
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;
    };
    struct Source {
        std::uint32_t version = 0;
        std::vector<Level> levels;  // full size first, each next one half as large
    };
    /// Where output pixel (x, y) samples the level: u = u0 + ux·x + uy·y, v likewise, in level pixels.
    struct Mapping {
        float u0, ux, uy, v0, vx, vy;
    };

    const Source* SourceFor(SpriteId sprite);
    static Source MakeSource(const PixelImage& image);
    /// Fills every output pixel whose centre maps inside `from` (level pixels), within `bounds`.
    void Composite(const Level& level, const SDL_Rect& from, const Mapping& map, const SDL_Rect& bounds,
                   const Color& tint);

    SDL_Surface* target_;
    const SpriteLibrary& sprites_;
    std::unordered_map<std::uint32_t, Source> sources_;  // by sprite id
};

}  // namespace qb
