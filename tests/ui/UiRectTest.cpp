/*
 * Checks the screen rectangles that come out of anchors, pivot, position, size and scale. Each
 * test builds a small hierarchy under a canvas, sets the layout fields and reads the resulting
 * rectangle straight away, with no frame run in between. Expected values are worked out by hand
 * from a parent at (100, 200) sized 400 by 300.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace qb::test {
namespace {

// Positions and sizes are compared within a thousandth of a pixel, because anchor fractions and
// scales leave rounding errors.
void ExpectRect(const ScreenRect& actual, const ScreenRect& expected) {
    EXPECT_NEAR(actual.position.x, expected.position.x, 1e-3f);
    EXPECT_NEAR(actual.position.y, expected.position.y, 1e-3f);
    EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3f);
    EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3f);
}

struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    ScreenRect expected;
};

// Inside a parent at (100, 200) sized 400 x 300; y grows downwards.
constexpr ScreenRect kParent{{100, 200}, {400, 300}};

TEST(UiRect, LaysOutByAnchorsPivotPositionAndSize) {
    const LayoutCase cases[] = {
        {"top left point", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {{110, 220}, {50, 60}}},
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {{250, 300}, {100, 100}}},
        {"bottom right corner, inset", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 40}, {{450, 450}, {40, 40}}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {{110, 210}, {380, 280}}},
        {"stretched across, fixed height",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 50},
         {{100, 325}, {400, 50}}},
        {"stretched, pivot offset moves it",
         {0, 0},
         {1, 1},
         {0, 0},
         {5, -5},
         {0, 0},
         {{105, 195}, {400, 300}}},
    };
    // For the inset corner, the anchor is the parent's far corner (500, 500); the offset of -10
    // puts the pivot at (490, 490), and a pivot of 1 takes off the full size of 40, giving 450.
    // When stretched, the size is a difference from the parent's: 400 - 20 = 380 wide, centred on
    // x 300, so it starts at 110.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        UiFixture f;
        f.MakeCanvas("Menu");
        GameObject& parent = f.MakePanel("Parent", *f.scene.Find("Menu"), kParent);
        auto& rect = f.scene.CreateObject("Child", &parent).AddComponent<UiRect>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.anchoredPosition;
        rect.sizeDelta = c.sizeDelta;
        ExpectRect(rect.RectOnScreen(), c.expected);
    }
}

TEST(UiRect, CanvasIsTheWholeScreenAndObjectsWithoutRectFillTheirParent) {
    UiFixture f;
    Canvas& canvas = f.MakeCanvas("Menu");
    canvas.transform().SetLocalScale({3, 3});  // a canvas's own scale does not apply
    GameObject& parent = f.MakePanel("Parent", canvas.gameObject(), kParent);
    GameObject& plain = f.scene.CreateObject("Plain", &parent);
    auto& inner = f.scene.CreateObject("Inner", &plain).AddComponent<UiRect>();
    auto& full = f.scene.CreateObject("Full", &canvas.gameObject()).AddComponent<UiRect>();
    // The object without a rect takes its parent's area, and the next check shows that its own
    // child is laid out in that same area.
    ExpectRect(UiRect::PlacementOf(plain).Screen(), kParent);
    ExpectRect(inner.RectOnScreen(), kParent);
    ExpectRect(full.RectOnScreen(), {{0, 0}, {1080, 1920}});
}

TEST(UiRect, ScaleAppliesAboutThePivotAndToChildren) {
    UiFixture f;
    GameObject& canvas = f.MakeCanvas("Hud").gameObject();
    GameObject& track = f.MakePanel("Track", canvas, kParent);

    // A bar fills from its left edge: pivot at the left middle, horizontal scale is the fill.
    auto& bar = f.scene.CreateObject("Bar", &track).AddComponent<UiRect>();
    // Anchor and pivot meet at the track's left middle, (100, 350), so a bar 40 high starts at y
    // 330. A horizontal scale of 0.25 leaves 100 of its 400 width, still starting at x 100.
    bar.Pin({0, 0.5f}, {0, 0.5f}, {0, 0}, {400, 40});
    bar.transform().SetLocalScale({0.25f, 1});
    ExpectRect(bar.RectOnScreen(), {{100, 330}, {100, 40}});

    // About a centred pivot it shrinks towards the centre.
    bar.pivot = {0.5f, 0.5f};
    // Moving by half the width keeps the unscaled bar where it was, since its pivot is now its
    // centre at (300, 350). Scaled to 100 wide it spans 250 to 350.
    bar.anchoredPosition = {200, 0};
    ExpectRect(bar.RectOnScreen(), {{250, 330}, {100, 40}});

    // A parent's scale carries to its children, about the parent's pivot (its top left here).
    track.transform().SetLocalScale({0.5f, 0.5f});
    // Halved about (100, 200), the track covers 200 by 150 and its centre is (200, 275). The child
    // shrinks to 50 by 50 around that point, so it starts at (175, 250).
    auto& centred = f.scene.CreateObject("Centred", &track).AddComponent<UiRect>();
    centred.Pin({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    ExpectRect(centred.RectOnScreen(), {{175, 250}, {50, 50}});

    // A mirrored object keeps a positive size.
    track.transform().SetLocalScale({-1, 1});
    // Mirroring about x 100 sends the child's centre from 300 to -100. Its 100 width then runs
    // from -150 to -50, and the smaller edge is reported as the position.
    ExpectRect(centred.RectOnScreen(), {{-150, 300}, {100, 100}});
}

}  // namespace
}  // namespace qb::test
