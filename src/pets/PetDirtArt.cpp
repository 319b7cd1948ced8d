// The mucky overlays shown on a dirty pet: brown smudges and specks sitting on its head or body.
#include "pets/PetDirtArt.h"

#include <algorithm>
#include <span>
#include <vector>

#include "pets/PetBodyArt.h"
#include "pets/PetHeadArt.h"
#include "platform/Palette.h"

namespace qb {
namespace {

// A dusty grey-brown smear under each splat of wet mud, then dark specks.
constexpr Color kDust = Color::Hex(0x8A6C4A);
constexpr float kDustAlpha = 0.5f;
constexpr float kDustBlur = 0.025f;   // world units
constexpr float kDustSpread = 1.45f;  // the smear's size, of the splat's
constexpr Color kMud = Color::Hex(0x7E5630);
constexpr Color kMudDark = Color::Hex(0x4E3020);
constexpr float kMudAlpha = 0.92f;
constexpr float kMudReach = 1.2f;  // the splat darkens towards this share of its size
constexpr float kSpeckAlpha = 0.92f;
constexpr float kWetShineAlpha = 0.45f;

/// A smudge or a speck, placed in shares of the part's radii from its centre, sized by a share of
/// the smaller radius. Smudges keep clear of the eyes.
struct Blot {
    Vec2 at;
    float size;
};
constexpr Blot kHeadSmudges[] = {{{-0.5f, 0.38f}, 0.2f}, {{0.5f, 0.58f}, 0.15f}, {{-0.12f, -0.64f}, 0.16f}};
constexpr Blot kHeadSpecks[] = {{{0.08f, 0.8f}, 0.045f},  {{-0.72f, 0.0f}, 0.05f},
                                {{0.76f, -0.36f}, 0.04f}, {{-0.38f, -0.46f}, 0.04f},
                                {{0.28f, 0.38f}, 0.035f}, {{-0.05f, 0.52f}, 0.04f}};
constexpr Blot kBodySmudges[] = {
    {{-0.5f, 0.3f}, 0.3f}, {{0.3f, -0.38f}, 0.26f}, {{-0.75f, -0.2f}, 0.2f}, {{-0.05f, -0.6f}, 0.18f}};
constexpr Blot kBodySpecks[] = {{{0.0f, 0.55f}, 0.06f},   {{-0.3f, -0.2f}, 0.05f},  {{0.55f, -0.1f}, 0.055f},
                                {{-0.6f, 0.62f}, 0.05f},  {{0.15f, 0.15f}, 0.045f}, {{-0.88f, 0.22f}, 0.05f},
                                {{0.35f, -0.72f}, 0.045f}};

/// A splat is a lumpy blob of circles around its centre, in shares of its size, with droplets
/// flung around it.
struct Lump {
    Vec2 at;
    float radius;
};
constexpr Lump kSplatLumps[] = {
    {{0.0f, 0.0f}, 0.7f}, {{0.55f, 0.25f}, 0.45f}, {{-0.45f, -0.3f}, 0.42f}, {{0.15f, -0.6f}, 0.28f}};
constexpr Lump kDroplets[] = {{{1.05f, -0.35f}, 0.14f}, {{-0.75f, 0.6f}, 0.12f}, {{0.35f, 0.95f}, 0.1f}};
constexpr Vec2 kWetShine{-0.22f, 0.24f};
constexpr float kWetShineRadius = 0.16f;

}  // namespace

void PetDirtArt::Paint(PetBrush& brush, const PetLayout& layout, PetPart part) {
    const bool head = part == PetPart::Head;
    const Vec2 center = head ? layout.headCenter() : layout.bodyCenter();
    const Vec2 radii = head ? Vec2{layout.headRadius(), layout.headRadius()} : layout.bodyRadii();
    const float unit = std::min(radii.x, radii.y);
    const CoverageMask partMask =
        brush.Cover(head ? PetHeadArt::Silhouette(layout) : PetBodyArt::Silhouette(layout));

    Painter& p = brush.painter();
    const std::span<const Blot> smudges =
        head ? std::span<const Blot>(kHeadSmudges) : std::span<const Blot>(kBodySmudges);
    const std::span<const Blot> specks =
        head ? std::span<const Blot>(kHeadSpecks) : std::span<const Blot>(kBodySpecks);
    std::vector<Shape> shines;
    for (const Blot& smudge : smudges) {
        const Vec2 at = center + Vec2::Scale(smudge.at, radii);
        const float size = smudge.size * unit;
        std::vector<Shape> splat, dust;
        for (const Lump& lump : kSplatLumps) {
            splat.push_back(Shape::Circle(at + lump.at * size, lump.radius * size));
            dust.push_back(
                Shape::Circle(at + lump.at * (size * kDustSpread), lump.radius * size * kDustSpread));
        }
        for (const Lump& drop : kDroplets)
            splat.push_back(Shape::Circle(at + drop.at * size, drop.radius * size));
        CoverageMask smear = brush.Cover(dust).Blurred(brush.Pixels(kDustBlur));
        smear.Intersect(partMask);
        p.FillMask(smear, kDust.WithAlpha(kDustAlpha));
        CoverageMask mud = brush.Cover(splat);
        mud.Intersect(partMask);
        p.FillMask(mud, Paint::Radial(at, size * kMudReach, kMud.WithAlpha(kMudAlpha),
                                      kMudDark.WithAlpha(kMudAlpha)));
        shines.push_back(Shape::Circle(at + kWetShine * size, kWetShineRadius * size));
    }
    std::vector<Shape> dots;
    for (const Blot& speck : specks)
        dots.push_back(Shape::Circle(center + Vec2::Scale(speck.at, radii), speck.size * unit));
    brush.FillWithin(partMask, dots, kMudDark.WithAlpha(kSpeckAlpha));
    brush.FillWithin(partMask, shines, Palette::kShine.WithAlpha(kWetShineAlpha));
}

}  // namespace qb
