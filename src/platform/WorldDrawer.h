// Turns the scene's sprites, particle bursts and trails into draw commands through its main camera.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "platform/DrawList.h"

namespace qb {

class Camera;
class ParticleBurst;
class Scene;
class SpriteLibrary;
class SpriteRenderer;
class TrailRenderer;

/// Adds the live SpriteRenderers, ParticleBursts and TrailRenderers of a scene to a DrawList,
/// ordered by sorting layer, then sorting order, then the creation order of their objects. What
/// lies wholly off the screen (and what is shown past it) is skipped.
class WorldDrawer {
public:
    explicit WorldDrawer(const SpriteLibrary& sprites) : sprites_(sprites) {}

    /// Sets the list's clear colour to the camera's background and adds the world, as far as
    /// `beyond` (reference pixels) past the screen on each side; adds nothing when the scene has no
    /// main camera. Each of `within` goes in under the sprites of its layer and the layers above
    /// (after the whole world when none is that high).
    void Fill(const Scene& scene, DrawList& list, Vec2 beyond = {},
              const std::map<int, DrawList>& within = {});
    /// The sprites Fill could draw (on screen or not), without painting any.
    static std::vector<SpriteId> LiveSprites(const Scene& scene);

private:
    struct Item {
        int layer;
        int order;
        std::size_t sequence;  // creation order of the object, then order within it
        SpriteDraw draw;
    };
    struct View;

    void Add(const View& view, const SpriteRenderer& renderer);
    void Add(const View& view, const ParticleBurst& burst);
    void Add(const View& view, const TrailRenderer& trail);
    /// Keeps the draw unless it lies wholly off the screen.
    void Queue(const View& view, int layer, int order, const SpriteDraw& draw);

    const SpriteLibrary& sprites_;
    std::vector<Item> items_;  // reused from frame to frame
    Vec2 beyond_;              // this frame's
};

}  // namespace qb
