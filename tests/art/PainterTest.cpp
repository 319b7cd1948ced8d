// Painter: coverage that adds up to the true area, partial edge pixels, nonzero fills, strokes,
// the transform stack, and the soft shadow and highlight helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/Painter.h"

namespace qb {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kCanvas = 128;

using PainterSetup = std::function<void(Painter&)>;

// One shape with its area worked out by hand, in square pixels. The setup, when given, changes the
// painter's transform before the shape is filled.
struct AreaCase {
    const char* what;
    Shape shape;
    double expected;
    PainterSetup setup = nullptr;
};

// A fully covered pixel counts 1 and an edge pixel its covered share, so the sum over the mask is
// the filled area inside the canvas.
double FillArea(const AreaCase& c) {
    PixelImage image(kCanvas, kCanvas);
    Painter painter(image);
    if (c.setup) c.setup(painter);
    return painter.FillCoverage(c.shape).Sum();
}

Path FullCirclePath(Vec2 center, float radius) {
    Path path;
    path.ArcTo(center, radius, 0.0f, 360.0f).Close();
    return path;
}

TEST(Painter, FilledAreaMatchesTheShape) {
    constexpr float kStarTips = 5, kStarOuter = 40, kStarInner = 18;
    const Vec2 triangle[] = {{10, 10}, {110, 30}, {40, 100}};
    // Expected areas come from geometry. The rounded rect is 80 * 50 less (4 - pi) * 12 * 12 for
    // its four corners. The capsule is a band 16 wide and sqrt(60 * 60 + 40 * 40) = sqrt(5200)
    // long plus one disc of radius 8 made of its two ends. The triangle is half the cross product
    // of the edges (100, 20) and (30, 90), 4200. Shapes that hang over the canvas edge count only
    // the half that lies inside.
    const AreaCase cases[] = {
        {"circle", Shape::Circle({64, 64}, 30), kPi * 900},
        {"small off-grid circle", Shape::Circle({60.3f, 63.7f}, 7.2f), kPi * 7.2 * 7.2},
        {"turned ellipse", Shape::Ellipse({64, 64}, {40, 20}, 30), kPi * 800},
        {"rounded rect", Shape::RoundedRect({20, 30}, {80, 50}, 12), 4000 - (4 - kPi) * 144},
        {"rect with its own corner radii", Shape::RoundedRect({20, 30}, {80, 50}, CornerRadii{0, 10, 20, 5}),
         4000 - (4 - kPi) / 4 * (100 + 400 + 25)},
        {"capsule", Shape::Capsule({30, 40}, {90, 80}, 8), 16 * std::sqrt(5200.0) + kPi * 64},
        {"triangle", Shape::Polygon(triangle), 0.5 * std::fabs(100.0 * 90 - 30.0 * 20)},
        {"circle path of cubics", Shape::FromPath(FullCirclePath({64, 64}, 30)), kPi * 900},
        {"ring", Shape::Arc({64, 64}, 25, 40, 0, 360), kPi * (1600 - 625)},
        {"quarter ring", Shape::Arc({64, 64}, 25, 40, 30, 90), kPi * (1600 - 625) / 4},
        {"pie slice", Shape::Arc({64, 64}, 0, 40, -90, 120), kPi * 1600 / 3},
        {"star", Shape::Star({64, 64}, 5, kStarOuter, kStarInner),
         kStarTips * kStarOuter * kStarInner * std::sin(kPi / kStarTips)},
        {"half a circle off the left edge", Shape::Circle({0, 64}, 20), kPi * 400 / 2},
        {"half a circle path off the top edge", Shape::FromPath(FullCirclePath({64, 0}, 20)), kPi * 400 / 2},
        {"circle scaled by the transform", Shape::Circle({0, 0}, 10), kPi * 400,
         [](Painter& p) {
             // The later call acts on the shape first: the circle is doubled about the origin,
             // then moved to the centre. Its radius becomes 20, hence pi * 400.
             p.Translate({64, 64});
             p.Scale(2.0f);
         }},
        {"rect turned by the transform", Shape::Rect({-20, -10}, {40, 20}), 800,
         [](Painter& p) {
             // The rect is centred on the origin, so it turns about its own middle and stays on
             // the canvas; turning keeps its area at 40 * 20 = 800.
             p.Translate({64, 64});
             p.Rotate(30.0f);
         }},
    };
    // The tolerance is relative, 0.3 percent, so that small and large shapes are held to the same
    // standard.
    for (const AreaCase& c : cases) EXPECT_NEAR(FillArea(c), c.expected, c.expected * 0.003) << c.what;
}

TEST(Painter, EdgePixelsArePartlyCovered) {
    // The rect spans x 2.25..7.5 and y 1.25..8: pixel 2 is three quarters in, pixel 7 half.
    const Vec2 corners[] = {{2.25f, 1.25f}, {7.5f, 1.25f}, {7.5f, 8.0f}, {2.25f, 8.0f}};
    // The same rect given in two forms, one with an analytic description and one as a plain
    // outline; both must give the same coverage.
    const Shape shapes[] = {Shape::Rect({2.25f, 1.25f}, {5.25f, 6.75f}), Shape::Polygon(corners)};
    for (const Shape& shape : shapes) {
        PixelImage image(10, 10);
        const CoverageMask mask = Painter(image).FillCoverage(shape);
        const char* what = shape.analytic() ? "analytic rect" : "polygon rect";
        EXPECT_FLOAT_EQ(mask.At(1, 4), 0.0f) << what;
        EXPECT_NEAR(mask.At(2, 4), 0.75f, 0.01f) << what;
        EXPECT_FLOAT_EQ(mask.At(4, 4), 1.0f) << what;
        EXPECT_NEAR(mask.At(7, 4), 0.5f, 0.01f) << what;
        EXPECT_FLOAT_EQ(mask.At(8, 4), 0.0f) << what;
        // Row 1 is covered from y = 1.25 to 2, three quarters of it. The lower edge lies exactly
        // on y = 8, so row 8 must stay empty.
        EXPECT_NEAR(mask.At(4, 1), 0.75f, 0.01f) << what;
        EXPECT_FLOAT_EQ(mask.At(4, 8), 0.0f) << what;
    }
}

// The vertex (50, 40) cuts a triangle out of the square's lower side. Filling the convex hull
// instead would colour the two notch pixels. At row 85 the notch's left side is at about x = 13.6,
// so the left arm runs from 10 to 13.6 and pixel 11 is wholly inside it.
TEST(Painter, ConcavePolygonLeavesItsNotchEmpty) {
    const Vec2 notched[] = {{10, 10}, {90, 10}, {90, 90}, {50, 40}, {10, 90}};
    PixelImage image(100, 100);
    Painter painter(image);
    painter.Fill(Shape::Polygon(notched), Color::White());
    EXPECT_EQ(image.At(50, 70).a, 0) << "inside the notch";
    EXPECT_EQ(image.At(50, 45).a, 0) << "just below the notch's apex";
    EXPECT_EQ(image.At(50, 20).a, 255);
    EXPECT_EQ(image.At(11, 85).a, 255) << "left arm, 4 pixels wide here";
    EXPECT_EQ(image.At(87, 85).a, 255) << "right arm";
    // The square less the notch's triangle (base 80, height 50).
    EXPECT_NEAR(painter.FillCoverage(Shape::Polygon(notched)).Sum(), 6400 - 2000, 4);
}

TEST(Painter, OverlapsFollowTheNonzeroRule) {
    auto square = [](Path& path, Vec2 topLeft, float side, bool clockwise) {
        // Swapping the two side vectors visits the same corners in the opposite order, which
        // reverses the winding and nothing else.
        const Vec2 across = clockwise ? Vec2{side, 0} : Vec2{0, side},
                   down = clockwise ? Vec2{0, side} : Vec2{side, 0};
        path.MoveTo(topLeft)
            .LineTo(topLeft + across)
            .LineTo(topLeft + across + down)
            .LineTo(topLeft + down)
            .Close();
    };
    PixelImage image(kCanvas, kCanvas);
    const Painter painter(image);
    // Each pair is two squares of 1600 that share 20 * 20 = 400. With equal winding the overlap
    // counts 2 and is filled once: 3200 - 400 = 2800. With opposite winding it counts 0 and is
    // left out of both: 3200 - 800 = 2400.
    Path same, opposite;
    square(same, {10, 10}, 40, true);
    square(same, {30, 30}, 40, true);
    square(opposite, {10, 10}, 40, true);
    square(opposite, {30, 30}, 40, false);
    EXPECT_NEAR(painter.FillCoverage(Shape::FromPath(same)).Sum(), 2800, 1) << "same direction: union";
    EXPECT_NEAR(painter.FillCoverage(Shape::FromPath(opposite)).Sum(), 2400, 1)
        << "opposite: overlap cancels";

    // A pentagram crosses itself; nonzero fills its centre, where even-odd would not.
    std::vector<Vec2> pentagram;
    // Steps of 144 degrees, two fifths of a turn, join every second point of a regular pentagon.
    // The outline goes round the centre twice, so the winding there is 2.
    for (int i = 0; i < 5; ++i)
        pentagram.push_back(Vec2{64, 64} + Vec2::Rotate({40, 0}, -90.0f + 144.0f * i));
    EXPECT_FLOAT_EQ(painter.FillCoverage(Shape::Polygon(pentagram)).At(64, 64), 1.0f);
}

TEST(Painter, GradientFillReachesItsStopColoursAtTheEnds) {
    PixelImage image(100, 10);
    Painter painter(image);
    const Color left = Color::Hex(0xFF8000), right = Color::Hex(0x0040FF);
    // The gradient runs between the centres of the first and last pixels, 0.5 and 99.5, so those
    // two show the stop colours unblended. Pixel 50 has its centre at 50.5, where t = 50 / 99 and
    // red is about 126.
    painter.Fill(Shape::Rect({0, 0}, {100, 10}), Paint::Linear({0.5f, 0}, {99.5f, 0}, left, right));
    EXPECT_EQ(image.At(0, 5), (PixelImage::Pixel{255, 128, 0, 255}));
    EXPECT_EQ(image.At(99, 5), (PixelImage::Pixel{0, 64, 255, 255}));
    EXPECT_NEAR(image.At(50, 5).r, 127, 2) << "half way";
}

TEST(Painter, GradientsMoveWithTheTransform) {
    PixelImage image(100, 10);
    Painter painter(image);
    // Together these map x to 100 - x. Pixel 99, with its centre at 99.5, shows what was drawn at
    // 0.5, the red start.
    painter.Translate({100, 0});
    painter.Scale({-1, 1});
    painter.Fill(Shape::Rect({0, 0}, {100, 10}),
                 Paint::Linear({0.5f, 0}, {99.5f, 0}, Color::Hex(0xFF0000), Color::Hex(0x0000FF)));
    EXPECT_EQ(image.At(99, 5).r, 255) << "the red start is mirrored to the right";
    EXPECT_EQ(image.At(0, 5).b, 255);
}

// An asymmetric little drawing with every kind of shape and paint.
void DrawScene(Painter& p) {
    // The drawing must not be symmetric, or a wrong mirror or turn could still match the plain
    // image.
    const Shape heart = Shape::Heart({30, 30}, 30);
    p.Fill(heart, Paint::Linear({15, 15}, {45, 45}, Color::Hex(0xFF9FB2), Color::Hex(0xE0486A)));
    p.Stroke(heart, 2.0f, Color::Hex(0x7A2538));
    p.Fill(Shape::Ellipse({60, 20}, {12, 6}, 25),
           Paint::Radial({57, 18}, 12, Color::White(), Color::Hex(0x6FC28B)));
    p.Stroke(Shape::Capsule({10, 55}, {70, 45}, 3), 1.5f, Color::Hex(0x5A3A2E));
    Path smile;
    smile.MoveTo({40, 50}).QuadTo({52, 62}, {62, 52});
    p.Stroke(Shape::FromPath(smile), 2.5f, Color::Hex(0x5A3A2E));
    p.Fill(Shape::Star({52, 40}, 5, 9, 4, -70), Color::Hex(0xFFC93C));
}

TEST(Painter, TransformsReuseOneDrawing) {
    constexpr int kSize = 64;
    struct Case {
        const char* what;
        PainterSetup setup;
        // Where the pixel (x, y) of the transformed image comes from in the plain one.
        std::function<std::pair<int, int>(int, int)> source;
    };
    const Case cases[] = {
        {"mirrored left to right",
         [](Painter& p) {
             // Maps x to 64 - x. The centre of column 0, at 0.5, comes from 63.5, which is column
             // 63, or kSize - 1 - x.
             p.Translate({kSize, 0});
             p.Scale({-1, 1});
         },
         [](int x, int y) {
             return std::pair{kSize - 1 - x, y};
         }},
        {"turned a quarter clockwise",
         [](Painter& p) {
             // The turn takes (x, y) to (-y, x), and the move brings that back onto the canvas as
             // (64 - y, x). Read backwards, pixel (x, y) comes from (y, 63 - x).
             p.Translate({kSize, 0});
             p.Rotate(90.0f);
         },
         [](int x, int y) {
             return std::pair{y, kSize - 1 - x};
         }},
    };
    PixelImage plain(kSize, kSize);
    Painter plainPainter(plain);
    DrawScene(plainPainter);
    for (const Case& c : cases) {
        PixelImage moved(kSize, kSize);
        Painter painter(moved);
        c.setup(painter);
        DrawScene(painter);
        float worst = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const auto [sx, sy] = c.source(x, y);
                // Premultiplied, since the colour under a fully transparent pixel does not show.
                const Color a = moved.ColorAt(x, y), b = plain.ColorAt(sx, sy);
                // Keeps the largest difference in any channel of any pixel. An average would hide
                // a single misplaced edge among the many empty pixels.
                worst = std::max({worst, std::fabs(a.r * a.a - b.r * b.a), std::fabs(a.g * a.a - b.g * b.a),
                                  std::fabs(a.b * a.a - b.b * b.a), std::fabs(a.a - b.a)});
            }
        }
        // Scanline sampling runs along rows, so a quarter turn may differ by a rounding step or so.
        EXPECT_LE(worst, 0.03f) << c.what;
    }
}

TEST(Painter, RestoreReturnsToTheSavedTransform) {
    PixelImage image(8, 8);
    Painter painter(image);
    painter.Translate({3, 4});
    const Affine2 moved = painter.transform();
    painter.Save();
    // Both changes come after Save, so Restore must drop them and still keep the earlier
    // Translate.
    painter.Rotate(40.0f);
    painter.Scale(3.0f);
    painter.Restore();
    EXPECT_EQ(painter.transform(), moved);
}

// For a smooth closed outline the area gained outside the line equals that lost inside, so
// perimeter times width is exact. The circle gives pi * (32 * 32 - 28 * 28) = 240 pi, the same as
// 2 pi * 30 * 4.
TEST(Painter, StrokeCoversPerimeterTimesWidth) {
    const Vec2 square[] = {{30, 30}, {90, 30}, {90, 90}, {30, 90}};
    Path line, halfCircle;
    line.MoveTo({20, 64}).LineTo({80, 64});
    halfCircle.ArcTo({64, 64}, 30, 180, 180);
    // The straight sides lose two radii each, 8 * 12 in all, and the four corners add up to one
    // full circle: 260 - 96 + 75.4, about 239.4.
    const float roundedPerimeter = 2 * (80 + 50) - 8 * 12 + 2 * kPi * 12;
    const float ellipsePerimeter = kPi * (3 * 60 - std::sqrt(140.0f * 100.0f));  // Ramanujan
    struct Case {
        const char* what;
        Shape shape;
        float width;
        double expected;
    };
    // At each corner of the square the two strips share a 2 by 2 patch that would count twice, and
    // the join adds a quarter disc of area pi outside, hence pi - 4 per corner. The two round caps
    // of an open line make one disc of radius 2, 4 pi.
    const Case cases[] = {
        {"circle", Shape::Circle({64, 64}, 30), 4, 2 * kPi * 30 * 4},
        {"rounded rect", Shape::RoundedRect({20, 30}, {80, 50}, 12), 3, roundedPerimeter * 3},
        {"ellipse", Shape::Ellipse({64, 64}, {40, 20}, 15), 3, ellipsePerimeter * 3},
        {"capsule", Shape::Capsule({30, 40}, {90, 40}, 10), 2, (2 * 60 + 2 * kPi * 10) * 2},
        // Round joins add a little at each of the four corners.
        {"closed square path", Shape::Polygon(square), 4, 240 * 4 + (kPi - 4) * 4},
        {"open line with round caps", Shape::FromPath(line), 4, 60 * 4 + kPi * 4},
        {"open half circle", Shape::FromPath(halfCircle), 4, kPi * 30 * 4 + kPi * 4},
        {"hairline circle", Shape::Circle({64, 64}, 30), 0.5f, 2 * kPi * 30 * 0.5f},
    };
    PixelImage image(kCanvas, kCanvas);
    const Painter painter(image);
    for (const Case& c : cases) {
        EXPECT_NEAR(painter.StrokeCoverage(c.shape, c.width).Sum(), c.expected, c.expected * 0.01) << c.what;
    }
}

TEST(Painter, DropShadowIsASoftCopyBelowTheShape) {
    PixelImage image(kCanvas, kCanvas);
    Painter painter(image);
    const Shape disc = Shape::Circle({64, 50}, 20);
    painter.DropShadow(disc, {0, 6}, 3, Color::Black());
    double mass = 0, weightedY = 0;
    for (int y = 0; y < kCanvas; ++y) {
        for (int x = 0; x < kCanvas; ++x) {
            const double a = image.At(x, y).a / 255.0;
            mass += a;
            // The half moves from a pixel's index to its centre. Without it the mean would come
            // out near 55.5 and miss the expected 50 + 6 = 56.
            weightedY += a * (y + 0.5);
        }
    }
    EXPECT_NEAR(mass, kPi * 400, kPi * 400 * 0.01) << "blurring keeps the amount of shadow";
    EXPECT_NEAR(weightedY / mass, 56, 0.2) << "centred under the moved disc";
    EXPECT_GT(image.At(64, 56 + 22).a, 0) << "soft beyond the disc's edge";
    // Row 76 begins right at the moved disc's lower edge, where a soft shadow has already fallen
    // well below full strength.
    EXPECT_LT(image.At(64, 56 + 20).a, 200) << "not a hard edge";
    EXPECT_EQ(image.At(64, 56).a, 255) << "solid in the middle";
}

TEST(Painter, InnerHighlightStaysInsideOnTheLitSide) {
    PixelImage image(kCanvas, kCanvas);
    Painter painter(image);
    // The offset points down, so the light is expected along the top rim.
    painter.InnerHighlight(Shape::Circle({64, 64}, 30), {0, 5}, 2, Color::White());
    double top = 0, bottom = 0;
    for (int y = 0; y < kCanvas; ++y) {
        for (int x = 0; x < kCanvas; ++x) {
            const int a = image.At(x, y).a;
            // The radius is 30; the extra pixel leaves room for edge pixels that are partly
            // covered though their centres lie just outside.
            if (Vec2::Distance({x + 0.5f, y + 0.5f}, {64, 64}) > 31.0f) {
                // ASSERT ends the test at the first stray pixel, where EXPECT could report
                // thousands.
                ASSERT_EQ(a, 0) << "outside the shape at " << x << "," << y;
            }
            (y < 64 ? top : bottom) += a;
        }
    }
    EXPECT_GT(top, 0);
    EXPECT_GT(top, bottom * 10) << "the rim opposite the offset is lit";
    EXPECT_EQ(image.At(64, 64).a, 0) << "the middle stays clear";
}

}  // namespace
}  // namespace qb
