#include "home/HomeLifeArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/SpriteLibrary.h"

namespace qb {
namespace {

// Drawn on a 100 × 100 grid, scaled to the image.
constexpr float kGrid = 100.0f;
constexpr float kOutline = 4.0f;  // ink round the whole sticker, in grid units
constexpr float kShadowDrop = 0.035f;
constexpr float kShadowBlur = 0.03f;
constexpr float kSeam = 2.0f;  // the line between two tiers of the poop

constexpr Color kChocolate = Color::Hex(0x9B6340);
constexpr Color kChocolateLight = Color::Hex(0xC98D5E);
constexpr Color kChocolateSwirl = Color::Hex(0x7A4A2E);
constexpr Color kStink = Color::Hex(0x9CCB7A, 0.85f);
constexpr Color kCheek = Color::Hex(0xFF9EB0, 0.8f);
constexpr Color kMarkFavourite = Palette::kRose;
constexpr Color kMarkOrdinary = Palette::kGoldDeep;

/// Sets the painter so the 100-unit grid fills a size × size image.
void FitGrid(Painter& p, int size) {
    p.Scale(static_cast<float>(size) / kGrid);
}

/// A soft shadow and an ink rim round the union of the shapes.
void Outline(Painter& p, int size, const std::vector<Shape>& body) {
    CoverageMask silhouette;
    for (const Shape& shape : body) {
        silhouette.Unite(p.FillCoverage(shape));
        silhouette.Unite(p.StrokeCoverage(shape, kOutline * 2.0f));
    }
    const float image = static_cast<float>(size);
    p.DropShadow(silhouette, {0.0f, std::round(image * kShadowDrop)},
                 static_cast<int>(std::max(1.0f, image * kShadowBlur)), Palette::kShadow);
    p.FillMask(silhouette, Palette::kInk);
}

Paint Lit(float top, float bottom) {
    return Paint::Linear({0.0f, top}, {0.0f, bottom}, kChocolateLight, kChocolate);
}

/// A wavy little line rising from `foot`.
Shape StinkLine(Vec2 foot, float height) {
    const float sway = height * 0.22f;
    Path path;
    path.MoveTo(foot)
        .QuadTo(foot + Vec2{-sway, -height * 0.25f}, foot + Vec2{0.0f, -height * 0.5f})
        .QuadTo(foot + Vec2{sway, -height * 0.75f}, foot + Vec2{0.0f, -height});
    return Shape::FromPath(std::move(path));
}

}  // namespace

PixelImage HomeLifeArt::Poop(int size) {
    if (size <= 0) return {};
    PixelImage image(size, size);
    Painter p(image);
    FitGrid(p, size);

    // Three tiers and a curled tip, widest at the bottom.
    const std::vector<Shape> tiers{
        Shape::Ellipse({50, 80}, {36, 13}),
        Shape::Ellipse({50, 65}, {27, 11}),
        Shape::Ellipse({50, 51}, {18, 9}),
        Shape::FromPath(
            Path().MoveTo({40, 47}).QuadTo({48, 30}, {60, 35}).QuadTo({52, 40}, {58, 47}).Close()),
    };
    Outline(p, size, tiers);
    const float tops[] = {67, 54, 42, 32};
    const float bottoms[] = {93, 76, 60, 47};
    // Bottom up, each tier with a darker seam: the tier above covers the seam's top, leaving the swirl.
    for (std::size_t n = 0; n < tiers.size(); ++n) {
        p.Fill(tiers[n], Lit(tops[n], bottoms[n]));
        p.InnerHighlight(tiers[n], {0.0f, 2.0f}, 1, Palette::kShine.WithAlpha(0.45f));
        p.Stroke(tiers[n], kSeam, kChocolateSwirl);
    }

    // A happy face on the bottom tier, and a shine.
    p.Fill(Shape::Circle({41, 78}, 3.2f), Palette::kInk);
    p.Fill(Shape::Circle({59, 78}, 3.2f), Palette::kInk);
    p.Fill(Shape::Circle({40, 76.8f}, 1.1f), Color::White());
    p.Fill(Shape::Circle({58, 76.8f}, 1.1f), Color::White());
    p.Stroke(Shape::Arc({50, 81}, 4.5f, 4.5f, 20, 140), 2.0f, Palette::kInk);
    p.Fill(Shape::Ellipse({33, 83}, {4, 2.4f}), kCheek);
    p.Fill(Shape::Ellipse({67, 83}, {4, 2.4f}), kCheek);
    p.Fill(Shape::Ellipse({38, 60}, {7, 3}, -18), Palette::kShine.WithAlpha(0.75f));
    p.Fill(Shape::Circle({44, 44}, 2.2f), Palette::kShine.WithAlpha(0.8f));

    // Tiny stink lines, light and friendly.
    p.Stroke(StinkLine({22, 40}, 18), 3.0f, kStink);
    p.Stroke(StinkLine({78, 38}, 20), 3.0f, kStink);
    p.Stroke(StinkLine({70, 22}, 12), 2.6f, kStink.WithAlpha(0.6f));
    return image;
}

PixelImage HomeLifeArt::Mark(int size, int exclamations) {
    if (size <= 0) return {};
    PixelImage image(size, size);
    Painter p(image);
    FitGrid(p, size);

    const Shape bubble = Shape::RoundedRect({10, 8}, {80, 64}, 26);
    const Shape tail = Shape::FromPath(Path().MoveTo({40, 66}).LineTo({50, 92}).LineTo({62, 66}).Close());
    Outline(p, size, {bubble, tail});
    p.Fill(bubble, Color::White());
    p.Fill(tail, Color::White());
    p.InnerHighlight(bubble, {0.0f, -3.0f}, 2, Palette::Darker(Palette::kCream, 0.15f));

    const int marks = std::clamp(exclamations, 1, 3);
    const Color ink = marks > 1 ? kMarkFavourite : kMarkOrdinary;
    constexpr float kSpacing = 20.0f;
    const float first = 50.0f - kSpacing * static_cast<float>(marks - 1) * 0.5f;
    for (int n = 0; n < marks; ++n) {
        const float x = first + kSpacing * static_cast<float>(n);
        p.Fill(Shape::Capsule({x, 22}, {x, 46}, 5.5f), ink);
        p.Fill(Shape::Circle({x, 58}, 5.5f), ink);
        p.Fill(Shape::Circle({x - 1.5f, 21}, 1.8f), Palette::kShine);
    }
    return image;
}

void HomeLifeArt::RegisterAll(SpriteLibrary& library) {
    library.Register(kPoopSprite, {[] { return Poop(kPoopSize); }, kPoopPixelsPerUnit, {0.5f, 0.9f}});
    constexpr Vec2 kTailTip{0.5f, 0.92f};
    library.Register(kOrdinaryMarkSprite, {[] { return Mark(kMarkSize, 1); }, kMarkPixelsPerUnit, kTailTip});
    library.Register(kFavouriteMarkSprite, {[] { return Mark(kMarkSize, 3); }, kMarkPixelsPerUnit, kTailTip});
}

}  // namespace qb
