// Path flattening: curves come out within the tolerance, measured after the transform.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Path.h"

namespace qb {
namespace {

TEST(Path, FlattenedCurvesStayWithinTolerance) {
    constexpr float kTolerance = 0.1f;
    // A circle of radius 40, drawn three times larger: the tolerance applies in the larger units.
    constexpr float kRadius = 40, kScale = 3, kDrawn = kRadius * kScale;
    Path circle;
    circle.ArcTo({0, 0}, kRadius, 0, 360).Close();
    const std::vector<Polyline> lines = circle.Flatten(Affine2::Scaling({kScale, kScale}), kTolerance);
    ASSERT_EQ(lines.size(), 1u);
    const Polyline& line = lines[0];
    EXPECT_TRUE(line.closed);
    EXPECT_NE(line.points.front(), line.points.back()) << "no zero-length closing edge";
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        const Vec2 a = line.points[i], b = line.points[(i + 1) % line.points.size()];
        // The cubic arcs themselves are off a circle by under 0.03 % of the radius.
        EXPECT_NEAR(a.Length(), kDrawn, kDrawn * 3e-4f);
        EXPECT_NEAR(((a + b) * 0.5f).Length(), kDrawn, kTolerance + kDrawn * 3e-4f) << "chord " << i;
    }
}

TEST(Path, ContoursSplitAtMovesAndKeepTheirOpenness) {
    Path path;
    path.MoveTo({0, 0}).LineTo({10, 0}).QuadTo({15, 5}, {10, 10});
    path.MoveTo({20, 0}).LineTo({30, 0}).LineTo({30, 10}).Close();
    const std::vector<Polyline> lines = path.Flatten(Affine2::Identity(), 0.25f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].closed);
    EXPECT_EQ(lines[0].points.back(), (Vec2{10, 10}));
    EXPECT_GT(lines[0].points.size(), 3u) << "the curve is cut into pieces";
    EXPECT_TRUE(lines[1].closed);
    EXPECT_EQ(lines[1].points.size(), 3u);
}

TEST(Path, RoundedPolygonCutsEachCornerNoFurtherThanHalfAnEdge) {
    const Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Polyline> lines = Path::RoundedPolygon(square, 8).Flatten(Affine2::Identity(), 0.05f);
    ASSERT_EQ(lines.size(), 1u);
    for (Vec2 p : lines[0].points) {
        // Cut at 5 (half an edge): every corner curve runs from one edge's middle to the next.
        EXPECT_GE(Vec2::Distance(p, {5, 5}), 5.0f - 1e-3f);
        EXPECT_LE(std::max(std::fabs(p.x - 5), std::fabs(p.y - 5)), 5.0f + 1e-3f);
    }
}

}  // namespace
}  // namespace qb
