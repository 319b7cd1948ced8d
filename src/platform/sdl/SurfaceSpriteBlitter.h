// Composites sprites straight into a 32-bit surface (ARGB8888, or XRGB8888 as windows have): turned,
// mirrored, tinted and smoothly scaled (bilinear over a mip chain), several times faster than SDL's
// software blits with colour modulation.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

#include "platform/Color.h"
#include "platform/DrawList.h"

struct SDL_Surface;

namespace qb {

class PixelImage;
class SpriteLibrary;

/// Each sprite drawn is premultiplied into a mip chain, kept while it is drawn. Unturned sprites and
/// 9-slice pieces are sampled straight onto the target at a size (and place) first seen; drawn so
/// again the next frame, they are resampled into a copy kept for the frames after, then blended
/// pixel for pixel onto whole output pixels. Turned ones are always sampled directly.
class SurfaceSpriteBlitter {
public:
    /// A resized copy not drawn for this many frames is dropped.
    static constexpr int kKeepUnusedFrames = 30;
    /// A sprite's mip chain not drawn for this many frames is dropped, to be made again when needed.
    static constexpr int kKeepUnusedSourceFrames = 90;

    /// Draws with the library's images; once a sprite's mip chain is made, its image is released
    /// from the library if `releaseImages` (the library keeps what it needs to give it again).
    SurfaceSpriteBlitter(const SpriteLibrary& sprites, bool releaseImages)
        : sprites_(sprites), releaseImages_(releaseImages) {}

    /// Whether sprites can be composited into a surface of this format: 32 bits a pixel, alpha (or
    /// nothing) in the top byte, then red, green and blue.
    static bool CanDrawInto(const SDL_Surface& surface);
    /// Where the next draws go: `area` of `target` (not owned; CanDrawInto it), whose top left
    /// corner is output pixel (0, 0).
    void Target(SDL_Surface* target, const SDL_Rect& area) { target_ = target, area_ = area; }

    /// Makes ready the sprites a frame is about to draw: when several are new to it (a screen just
    /// entered), they are premultiplied side by side on helper threads.
    void Prepare(std::span<const SpriteId> sprites);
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
    /// Premultiplied pixels to blend, packed the same way.
    struct Texels {
        const std::uint32_t* pixels;
        int width, height;
        int stride;  // in pixels
        bool opaque;
    };
    /// One level of the mip chain, inside a one-texel border so sampling never clamps.
    struct Level {
        int width = 0, height = 0;  // without the border
        std::vector<std::uint32_t> pixels;
        int stride() const { return width + 2; }
        std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y + 1) * stride() + (x + 1)]; }
        std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y + 1) * stride() + (x + 1)]; }
        std::uint32_t* row(int y) { return &at(0, y); }
        const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y + 1) * stride() + 1; }
    };
    struct Source {
        std::uint32_t version = 0;
        std::vector<Level> levels;  // full size first, each next one half as large, made when first wanted
        bool opaque = false;
        std::unordered_map<std::uint64_t, Level> parts;  // of a 9-slice sprite, by part
        long lastUsed = 0;
    };
    /// The sprite resampled to one drawn size, or a 9-slice piece to one place and size.
    struct Resized {
        std::uint32_t version = 0;
        std::vector<std::uint32_t> pixels;  // as large as where it is drawn
        long lastUsed = 0;
    };
    /// Where output pixel (x, y) samples the level: u = u0 + ux·x + uy·y, v likewise, in level pixels.
    struct Mapping {
        float u0, ux, uy, v0, vx, vy;
    };

    /// At most this many threads help the game's own in Prepare.
    static constexpr std::size_t kMostPreparingHelpers = 3;

    Source* SourceFor(SpriteId sprite);
    /// Keeps a source made from the library's image, which is then released if so asked.
    void Keep(SpriteId sprite, std::uint32_t version, Source made);
    static Level Blank(int width, int height);
    /// The sprite premultiplied, its full-size level alone.
    static Source MakeSource(const PixelImage& image, bool opaque);
    /// An opaque sprite's border repeats its edge, so that scaled up it keeps hard, opaque edges
    /// (what covers the frame covers it to the last pixel); others fade out into a clear border.
    static void RepeatEdges(Level& level);
    /// The level below: each texel the mean of four.
    static Level Half(const Level& above);
    /// A part of a level on its own, its border repeating the part's edge: a stretched part
    /// never blends in its neighbours.
    static Level ExtractPart(const Level& level, const SDL_Rect& part);
    /// The smallest level still as large as the box, so shrunk sprites stay smooth instead of grainy.
    static const Level& LevelFor(Source& source, float width, float height);
    static Mapping MapBox(const Level& level, const SDL_FRect& box, SDL_FPoint pivot, float rotation, bool flipX,
                          bool flipY);
    /// Blends every pixel within `bounds` whose centre maps inside the level onto the canvas, pixel
    /// (x, y) onto canvas pixel (x + offset.x, y + offset.y).
    static void Sample(const Level& level, const Mapping& map, const SDL_Rect& bounds, const Color& tint,
                       const Canvas& into, SDL_Point offset = {0, 0});
    /// Draws what `sample` blends (`sample(canvas, tint, offset)`, its pixel (0, 0) at `origin` of the
    /// target) within `at` of the target: straight onto the target, or through `copy` once the same
    /// draw was also made the frame before; the copy is blended from then on.
    template <class SampleInto>
    void DrawKept(Resized& copy, std::uint32_t version, const SDL_Rect& at, SDL_Point origin, const Color& tint,
                  bool opaque, SampleInto&& sample);
    /// Blends the texels onto the target with their top left corner at (x, y).
    void Blend(const Texels& from, int x, int y, const Color& tint);
    Canvas TargetCanvas() const;

    SDL_Surface* target_ = nullptr;
    SDL_Rect area_{};
    const SpriteLibrary& sprites_;
    bool releaseImages_;
    std::unordered_map<std::uint32_t, Source> sources_;    // by sprite id
    std::unordered_map<std::uint64_t, Resized> resized_;  // by sprite id, size and mirroring
    /// A piece of a 9-slice sprite: the part of the sprite and where it is drawn, to the bit.
    struct PieceKey {
        std::uint32_t sprite;
        std::uint64_t part;
        float x, y, w, h;
        bool operator==(const PieceKey&) const = default;
    };
    struct PieceHash {
        std::size_t operator()(const PieceKey& key) const;
    };
    std::unordered_map<PieceKey, Resized, PieceHash> pieces_;
    long frame_ = 0;
};

}  // namespace qb
