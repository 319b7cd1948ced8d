/*
 * Paints the record pictures in code: a dashed line, a flag, a screen flash and a chart of a
 * climb. Each painter builds an image and layers shapes on it from back to front, so the order of
 * the calls decides what covers what. The chart first finds one scale for both curves and then
 * maps run, ghost and hits through it. Line sprites are registered by width on request, while the
 * flag and flash are registered together under fixed names.
 */
#include "run/RecordArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/Path.h"
#include "platform/SpriteLibrary.h"

namespace qb {
namespace {

constexpr float kPpu = RecordArt::kPixelsPerUnit;
constexpr float kInk = 3.0f;
constexpr float kLineThickness = 0.16f;  // world units
constexpr float kDash = 0.6f, kGap = 0.35f;
constexpr Color kPole = Color::Hex(0x8C5B43);
constexpr Color kGhostLine = Color::Hex(0xA99BE0);
constexpr Color kRunLine = Palette::kPeach;
constexpr Color kGrid = Color::Hex(0xEBD6BA, 0.8f);

// Rounds to the nearest pixel but never below 1, so a tiny size still gives an image that can be
// painted.
int Px(float units) {
    return std::max(1, static_cast<int>(std::lround(units * kPpu)));
}

/// The points fitted into the chart's box, x to the right and height up.
std::vector<Vec2> Fit(const std::vector<Vec2>& points, Vec2 topLeft, Vec2 size, Vec2 span) {
    std::vector<Vec2> placed;
    placed.reserve(points.size());
    for (const Vec2 p : points) {
        // Image rows count downwards, so height is flipped: with a span of 220, a point at 55
        // lands three quarters of the way down the box. Points outside the span are held at its
        // edge.
        placed.push_back({topLeft.x + size.x * std::clamp(p.x / span.x, 0.0f, 1.0f),
                          topLeft.y + size.y * (1.0f - std::clamp(p.y / span.y, 0.0f, 1.0f))});
    }
    return placed;
}

// The path is left open so that stroking it draws no line from the last point back to the first.
// Callers pass at least two points.
Path OpenPath(const std::vector<Vec2>& points) {
    Path path;
    for (std::size_t n = 0; n < points.size(); ++n) {
        if (n == 0) {
            path.MoveTo(points[n]);
        } else {
            path.LineTo(points[n]);
        }
    }
    return path;
}

}  // namespace

PixelImage RecordArt::Line(float width) {
    // The 4 extra pixels leave about 2 free above and below the dashes.
    const int w = Px(width), h = Px(kLineThickness) + 4;
    PixelImage image(w, h);
    Painter p(image);
    const float fh = static_cast<float>(h), thick = kLineThickness * kPpu;
    for (float x = 0.0f; x < static_cast<float>(w); x += (kDash + kGap) * kPpu) {
        // The last dash is cut at the image edge. For a width of 2 units, dashes start at 0, 0.95
        // and 1.9, and the third is only 0.1 long.
        const float length = std::min(kDash * kPpu, static_cast<float>(w) - x);
        p.Fill(Shape::RoundedRect({x, (fh - thick) * 0.5f}, {length, thick}, thick * 0.5f), Color::White());
    }
    return image;
}

PixelImage RecordArt::Flag() {
    const int w = Px(1.3f), h = Px(kFlagHeight);
    PixelImage image(w, h);
    Painter p(image);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Positions are shares of the image size, so the drawing scales with it. The pole's centre at
    // 0.18 across and its foot at 0.06 + 0.92 = 0.98 down match the pair given in RegisterAll;
    // change them together.
    const float poleX = fw * 0.18f, pole = fw * 0.07f;
    const Shape stick =
        Shape::RoundedRect({poleX - pole * 0.5f, fh * 0.06f}, {pole, fh * 0.92f}, pole * 0.5f);
    p.DropShadow(stick, {0, 2}, 2, Palette::kShadow);
    p.Fill(stick, kPole);
    p.Fill(Shape::Circle({poleX, fh * 0.07f}, pole * 0.9f), Palette::kGold);
    // The cloth waves out from the pole: its top and bottom edges bow like cloth in a breeze.
    Path cloth;
    const float top = fh * 0.1f, bottom = fh * 0.52f, tip = fw * 0.95f;
    // Runs along the top edge to the tip, back along the free end, then along the bottom to the
    // pole. Control points at 0.8 pull the free end in to about 0.84 of the width, between corners
    // at 0.95.
    cloth.MoveTo({poleX, top})
        .CubicTo({fw * 0.45f, top - fh * 0.05f}, {fw * 0.7f, top + fh * 0.08f}, {tip, top + fh * 0.14f})
        .CubicTo({fw * 0.8f, fh * 0.3f}, {fw * 0.8f, fh * 0.34f}, {tip, bottom - fh * 0.06f})
        .CubicTo({fw * 0.7f, bottom}, {fw * 0.45f, bottom - fh * 0.04f}, {poleX, bottom})
        .Close();
    const Shape flag = Shape::FromPath(cloth);
    p.DropShadow(flag, {0, 2}, 2, Palette::kShadow);
    p.Fill(flag, Paint::Linear({0, top}, {0, bottom}, Color::White(), Color::Hex(0xE6E6E6)));
    p.Stroke(flag, kInk, Palette::kInk.WithAlpha(0.55f));
    p.Fill(Shape::Star({fw * 0.5f, (top + bottom) * 0.5f + fh * 0.01f}, 5, fw * 0.13f, fw * 0.06f),
           Palette::kShine);
    return image;
}

PixelImage RecordArt::Flash(int width, int height) {
    PixelImage image(width, height);
    Painter p(image);
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    const Vec2 middle{fw * 0.5f, fh * 0.5f};
    // Half the diagonal puts the last colour stop exactly in the corners. At 270 by 480 it is
    // about 275, so the middle of a side edge, 135 away, stays faint while the middle of the top
    // edge, 240 away, has an alpha near 0.65.
    const float reach = std::hypot(fw, fh) * 0.5f;
    p.Fill(Shape::Rect({0, 0}, {fw, fh}), Paint::Radial(middle, reach,
                                                        {{0.0f, Palette::kGoldLight.WithAlpha(0.0f)},
                                                         {0.55f, Palette::kGoldLight.WithAlpha(0.15f)},
                                                         {1.0f, Palette::kGold.WithAlpha(0.85f)}}));
    return image;
}

PixelImage RecordArt::Summary(const Climb& climb, int width, int height) {
    PixelImage image(width, height);
    if (image.empty()) return image;
    Painter p(image);
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    // The card stops 2 pixels from the top and sides and 4 from the bottom, which leaves room for
    // the shadow that falls downwards.
    const Shape card = Shape::RoundedRect({2, 2}, {fw - 4, fh - 6}, 22.0f);
    p.DropShadow(card, {0, 3}, 3, Palette::kShadow);
    p.Fill(card, Paint::Linear({0, 0}, {0, fh}, Palette::kCream, Palette::kPanel));
    p.Stroke(card, kInk, Palette::kPanelEdge);

    const Vec2 topLeft{28.0f, 24.0f};
    const Vec2 size{fw - 56.0f, fh - 52.0f};
    for (int line = 0; line <= 3; ++line) {
        const float y = topLeft.y + size.y * static_cast<float>(line) / 3.0f;
        p.Fill(Shape::Rect({topLeft.x, y - 1.0f}, {size.x, 2.0f}), kGrid);
    }
    // Starting at 1 keeps the divisions in Fit valid for empty or flat series. Both curves share
    // this span so they can be compared, and the factor 1.1 leaves headroom: a peak of 200 gives
    // 220 and is drawn at about 91 percent of the height.
    Vec2 span{1.0f, 1.0f};
    for (const auto* series : {&climb.run, &climb.ghost}) {
        for (const Vec2 point : *series) span = {std::max(span.x, point.x), std::max(span.y, point.y * 1.1f)};
    }

    // Drawn before the run so that the run's curve lies on top where they meet.
    const std::vector<Vec2> ghost = Fit(climb.ghost, topLeft, size, span);
    if (ghost.size() > 1) p.Stroke(Shape::FromPath(OpenPath(ghost)), 5.0f, kGhostLine.WithAlpha(0.75f));

    const std::vector<Vec2> run = Fit(climb.run, topLeft, size, span);
    if (run.size() > 1) {
        std::vector<Vec2> area = run;
        // Closes the area along the bottom of the box, below the last point first and then below
        // the first. In the other order the outline would cross itself.
        area.push_back({run.back().x, topLeft.y + size.y});
        area.push_back({run.front().x, topLeft.y + size.y});
        p.Fill(Shape::Polygon(area), Paint::Linear(topLeft, topLeft + Vec2{0, size.y},
                                                   kRunLine.WithAlpha(0.45f), kRunLine.WithAlpha(0.05f)));
        p.Stroke(Shape::FromPath(OpenPath(run)), 7.0f, Palette::Darker(kRunLine, 0.15f));
        p.Fill(Shape::Circle(run.back(), 8.0f), Palette::Darker(kRunLine, 0.3f));
    }
    // Hits use the curves' span but do not widen it, so one beyond it is held at the edge. They
    // come last so that no line covers them, and the white disc sets each heart off from the
    // curve.
    for (const Vec2 hit : Fit(climb.hits, topLeft, size, span)) {
        const Shape heart = Shape::Heart(hit + Vec2{0, -2.0f}, 30.0f);
        p.Fill(Shape::Circle(hit, 17.0f), Color::White());
        p.Fill(heart, Palette::kRose);
        p.Stroke(heart, 2.5f, Palette::Darker(Palette::kRose, 0.6f));
    }
    return image;
}

std::string RecordArt::LineSprite(SpriteLibrary& library, float width) {
    char name[48];
    // The width is part of the name, so each width is registered once and found again later. %g
    // keeps six significant digits, so widths that differ only beyond those share one sprite.
    std::snprintf(name, sizeof name, "record/line/%g", width);
    if (!library.Find(name)) library.Register(name, {[width] { return Line(width); }, kPpu});
    return name;
}

void RecordArt::RegisterAll(SpriteLibrary& library) {
    // The painting functions are handed over instead of finished images, and the last pair marks
    // the foot of the pole.
    library.Register(kFlag, {[] { return Flag(); }, kPpu, {0.18f, 0.98f}});
    library.Register(kFlash, {[] { return Flash(270, 480); }, 1.0f});
}

}  // namespace qb
