// Every sprite the game draws, by name: a generator that paints it once on first use, its scale and pivot.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/PixelImage.h"
#include "platform/Vec2.h"

namespace qb {

/// The edges of a 9-slice panel, in image pixels: corners keep their size, edges and centre stretch.
struct SliceBorders {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    constexpr bool operator==(const SliceBorders&) const = default;
};

/// How a sprite is made and placed.
struct SpriteDef {
    std::function<PixelImage()> generate;
    /// Image pixels per world unit: the world size is the pixel size divided by this.
    float pixelsPerUnit = 100.0f;
    /// The point the sprite is placed and turned about, 0..1 from its top left.
    Vec2 pivot{0.5f, 0.5f};
    /// Non-zero for interface panels drawn as 9-slices.
    SliceBorders borders;
};

class SpriteLibrary {
public:
    /// Registers the sprite, or replaces the definition under this name; a replaced sprite keeps its
    /// id, is baked again on next use and gets a new version so renderers upload it again.
    SpriteId Register(std::string_view name, SpriteDef def);
    /// The sprite with this name; no sprite (0) when none is registered.
    SpriteId Find(std::string_view name) const;

    /// The painted image, baked on first use; an empty image for no sprite or an unknown id.
    const PixelImage& Image(SpriteId id) const;
    /// Size in world units: the image's pixel size over its pixels per unit.
    Vec2 WorldSize(SpriteId id) const;
    Vec2 Pivot(SpriteId id) const;
    SliceBorders Borders(SpriteId id) const;
    /// Changes every time the sprite is registered again; 0 for an unknown id.
    std::uint32_t Version(SpriteId id) const;
    const std::string& Name(SpriteId id) const;

private:
    struct Entry {
        std::string name;
        SpriteDef def;
        std::uint32_t version = 0;
        mutable PixelImage image;
        mutable bool baked = false;
    };
    const Entry* Lookup(SpriteId id) const;

    std::vector<Entry> entries_;  // id value - 1 indexes this
    std::unordered_map<std::string, SpriteId> byName_;
    std::uint32_t nextVersion_ = 1;
    PixelImage none_;
    std::string noName_;
};

}  // namespace qb
