// Turns the scene's sprites, particle bursts and trails into draw commands through its main camera.
#include "platform/WorldDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ParticleBurst.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/TrailRenderer.h"

namespace qb {

/// The camera's mapping from world units to reference pixels for one frame.
struct WorldDrawer::View {
    const Camera& camera;
    float pixelsPerUnit;
    std::size_t sequence = 0;

    Vec2 ToScreen(Vec2 world) const { return camera.WorldToScreen(world); }
};

namespace {

// The screen-space box a rotated sprite covers, tested against the reference screen grown by `beyond`.
bool OnScreen(const SpriteDraw& d, Vec2 beyond) {
    const float radians = d.rotation * kDegToRad;
    const float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    const Vec2 extent{d.size.x * c + d.size.y * s, d.size.x * s + d.size.y * c};
    // The pivot may sit anywhere in the sprite: bound by the whole diagonal on each side.
    const float reach = std::max(extent.x, extent.y);
    return d.position.x + reach >= -beyond.x && d.position.x - reach <= Input::kReferenceSize.x + beyond.x &&
           d.position.y + reach >= -beyond.y && d.position.y - reach <= Input::kReferenceSize.y + beyond.y;
}

// Calls visit(drawer) for every live SpriteRenderer, ParticleBurst and TrailRenderer, in creation order.
template <class Visit>
void ForEachLiveDrawer(const Scene& scene, Visit&& visit) {
    scene.ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy()) return;
        for (const auto& component : object.components()) {
            if (!component->isActiveAndEnabled()) continue;
            if (auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
                visit(*sprite);
            } else if (auto* burst = dynamic_cast<const ParticleBurst*>(component.get())) {
                visit(*burst);
            } else if (auto* trail = dynamic_cast<const TrailRenderer*>(component.get())) {
                visit(*trail);
            }
        }
    });
}

}  // namespace

void WorldDrawer::Fill(const Scene& scene, DrawList& list, Vec2 beyond,
                       const std::map<int, DrawList>& within) {
    const Camera* camera = scene.mainCamera();
    if (!camera) return;
    beyond_ = beyond;
    list.clearColor = camera->background;
    View view{*camera, Input::kReferenceSize.y / (2.0f * camera->orthographicSize)};
    items_.clear();
    ForEachLiveDrawer(scene, [&](const auto& drawer) {
        Add(view, drawer);
        ++view.sequence;
    });
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    auto insert = within.begin();
    for (const Item& item : items_) {
        for (; insert != within.end() && insert->first <= item.layer; ++insert) list.Append(insert->second);
        list.Add(item.draw);
    }
    for (; insert != within.end(); ++insert) list.Append(insert->second);
}

void WorldDrawer::Queue(const View& view, int layer, int order, const SpriteDraw& draw) {
    if (!draw.sprite || !OnScreen(draw, beyond_)) return;
    items_.push_back({layer, order, view.sequence, draw});
}

std::vector<SpriteId> WorldDrawer::LiveSprites(const Scene& scene) {
    std::vector<SpriteId> sprites;
    ForEachLiveDrawer(scene, [&](const auto& drawer) {
        if (drawer.sprite) sprites.push_back(drawer.sprite);
    });
    return sprites;
}

void WorldDrawer::Add(const View& view, const SpriteRenderer& renderer) {
    if (!renderer.sprite) return;
    const Transform& t = renderer.transform();
    const Vec2 scale = t.lossyScale();
    const Vec2 worldSize = Vec2::Scale(renderer.size.value_or(sprites_.WorldSize(renderer.sprite)), scale);
    SpriteDraw draw;
    draw.sprite = renderer.sprite;
    draw.position = view.ToScreen(t.position());
    draw.size = {std::abs(worldSize.x) * view.pixelsPerUnit, std::abs(worldSize.y) * view.pixelsPerUnit};
    draw.rotation = -t.rotation();  // counter-clockwise in the world is clockwise-negative on screen
    draw.tint = renderer.color;
    // A negative scale mirrors like a flip does.
    draw.flipX = renderer.flipX != (scale.x < 0.0f);
    draw.flipY = renderer.flipY != (scale.y < 0.0f);
    // Mirroring happens inside the drawn box, so mirror the pivot too: the sprite flips about it.
    const Vec2 pivot = sprites_.Pivot(renderer.sprite);
    draw.pivot = {draw.flipX ? 1.0f - pivot.x : pivot.x, draw.flipY ? 1.0f - pivot.y : pivot.y};
    Queue(view, renderer.sortingLayer, renderer.sortingOrder, draw);
}

void WorldDrawer::Add(const View& view, const ParticleBurst& burst) {
    for (const ParticleBurst::Particle& p : burst.particles()) {
        const float size = burst.SizeOf(p) * view.pixelsPerUnit;
        SpriteDraw draw;
        draw.sprite = burst.sprite;
        draw.position = view.ToScreen(p.position);
        draw.size = {size, size};
        draw.rotation = -p.rotation;
        draw.tint = burst.ColorOf(p);
        Queue(view, burst.sortingLayer, burst.sortingOrder, draw);
    }
}

void WorldDrawer::Add(const View& view, const TrailRenderer& trail) {
    for (const TrailRenderer::Dot& dot : trail.Dots()) {
        const float size = dot.width * view.pixelsPerUnit;
        SpriteDraw draw;
        draw.sprite = trail.sprite;
        draw.position = view.ToScreen(dot.position);
        draw.size = {size, size};
        draw.tint = dot.color;
        Queue(view, trail.sortingLayer, trail.sortingOrder, draw);
    }
}

}  // namespace qb
