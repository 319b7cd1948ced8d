/*
 * Paints the sunburst picture and makes objects that show it. Template registers the sprite if
 * needed, looks up its id and returns a function that creates a spinning object of the wanted
 * diameter. Paint itself runs through the function handed to the library, so the picture's pixel
 * size is fixed by kSize while each template chooses its own world size.
 */
#include "pickups/RewardRay.h"

#include <cmath>
#include <numbers>

#include "pickups/RewardRaySpin.h"
#include "platform/GameObject.h"
#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"

namespace qb {
namespace {

constexpr int kRays = 12;
/// Share of each ray's slice it fills, and of the radius it reaches before it fades.
constexpr float kRayWidth = 0.5f;

}  // namespace

PixelImage RewardRay::Paint() {
    // 6 units at 64 pixels each give a square of 384 pixels, with a radius of 192.
    const int side = static_cast<int>(std::lround(kSize.x * kPixelsPerUnit));
    PixelImage image(side, side);
    if (image.empty()) return image;
    Painter p(image);
    const float r = static_cast<float>(side) * 0.5f;
    const Vec2 centre{r, r};
    const float slice = 2.0f * std::numbers::pi_v<float> / kRays;
    for (int k = 0; k < kRays; ++k) {
        const float a = slice * static_cast<float>(k);
        // Twelve rays give slices of 30 degrees. Half of a slice is filled, so a ray reaches 7.5
        // degrees to either side of its angle and leaves a gap of 15 degrees to the next.
        const float half = slice * kRayWidth * 0.5f;
        const Vec2 left{centre.x + std::cos(a - half) * r, centre.y + std::sin(a - half) * r};
        const Vec2 right{centre.x + std::cos(a + half) * r, centre.y + std::sin(a + half) * r};
        const Vec2 points[] = {centre, left, right};
        // The colour reaches zero alpha at the radius where the triangle ends, so the rays fade
        // out without a hard edge.
        p.Fill(Shape::Polygon(points), Paint::Radial(centre, r, Palette::kGoldLight.WithAlpha(0.85f),
                                                     Palette::kGold.WithAlpha(0.0f)));
    }
    // Painted after the rays, so the glow lies over the point where they all meet.
    p.Fill(Shape::Circle(centre, r * 0.45f),
           Paint::Radial(centre, r * 0.45f, Palette::kSparkleCore.WithAlpha(0.9f),
                         Palette::kGoldLight.WithAlpha(0.0f)));
    return image;
}

void RewardRay::Register(SpriteLibrary& library) {
    // The Find check makes repeated calls harmless, since Template registers each time it is given
    // a library.
    if (!library.Find(kSprite)) library.Register(kSprite, {[] { return Paint(); }, kPixelsPerUnit});
}

ObjectTemplate RewardRay::Template(SpriteLibrary* sprites, float diameter, int sortingLayer,
                                   int sortingOrder) {
    if (sprites) Register(*sprites);
    const SpriteId sprite = sprites ? sprites->Find(kSprite) : SpriteId{};
    return [sprite, diameter, sortingLayer, sortingOrder](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& ray = scene.CreateObject("RewardRay", parent);
        auto& renderer = ray.AddComponent<SpriteRenderer>(sprite);
        renderer.size = {diameter, diameter};
        renderer.sortingLayer = sortingLayer;
        renderer.sortingOrder = sortingOrder;
        ray.AddComponent<RewardRaySpin>();
        return ray;
    };
}

}  // namespace qb
