/*
 * Paints windows and framed pictures for a wall, each a fixed frame round an interchangeable
 * scene. PaintWindow and PaintPicture paint the frame, take the opening's coverage mask and pass
 * it to the function stored in the look, which uses it to keep its backdrop within the opening.
 * The caller then adds what lies over the scene, such as glazing bars and curtains or the canvas
 * outline, so the scene has to run between frame and trim. A constant table pairs each name with a
 * size and a lambda that supplies the look, and Paintings() returns it.
 */
#include "decoration/WallArt.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace qb {
namespace {

using namespace DecorationBrush;

constexpr Color kNight = Color::Hex(0x2F3E78);

// --- window ---------------------------------------------------------------------------------------
// A cream window frame on a curtain rod; the view outside is the skin.

constexpr Vec2 kWindowSize{270, 280};
// The opening spans x 67 to 203 and y 58 to 222. The views place their suns, clouds and hills in
// coordinates of the whole window, so moving the glass would move their skies but not what stands
// in them.
constexpr Vec2 kGlassTopLeft{67, 58}, kGlassSize{136, 164};

/// A cloud of three puffs on a flat base, `scale` times the size of a window's day cloud.
CoverageMask Cloud(Painter& p, Vec2 at, float scale) {
    // Offsets and radii are both multiplied by `scale`, so a cloud grows about `at`: at 0.7 the
    // middle puff has a radius of 9.8 and sits 3.5 higher than `at`. The mask is not yet clipped;
    // callers intersect it with the glass.
    return Union(p, {Shape::Circle(at + Vec2{-14, 2} * scale, 10 * scale),
                     Shape::Circle(at + Vec2{0, -5} * scale, 14 * scale),
                     Shape::Circle(at + Vec2{15, 2} * scale, 10 * scale),
                     Shape::Capsule(at + Vec2{-14, 6} * scale, at + Vec2{15, 6} * scale, 7 * scale)});
}

// The sky must come first, as its rectangle fills the whole opening; sun, clouds and hills follow
// from far to near. The hills reach below the glass, which ends at y 222, and the mask cuts them
// off there. The other views are built the same way.
void DayView(Painter& p, const CoverageMask& glass) {
    const Vec2 top = kGlassTopLeft, bottom = kGlassTopLeft + Vec2{0, kGlassSize.y};
    FillInside(p, Shape::Rect(top, kGlassSize), glass,
               Paint::Linear(top, bottom, Palette::kSky, Color::Hex(0xDDF1FB)));
    const Vec2 sun{170, 92};
    // The glow is twice as wide as the sun and fades to zero alpha at its rim, so no edge shows
    // against the sky.
    FillInside(p, Shape::Circle(sun, 34), glass, Paint::Radial(sun, 34, kGlow, kGlow.WithAlpha(0.0f)));
    FillInside(p, Shape::Circle(sun, 17), glass, Lit(Palette::kGold, 75, 109));
    for (const auto& [at, scale] : {std::pair{Vec2{102, 120}, 1.0f}, std::pair{Vec2{168, 156}, 0.7f}}) {
        // A cloud comes as a mask and not as a shape, so it cannot go through FillInside and is
        // clipped by hand before it is filled.
        CoverageMask cloud = Cloud(p, at, scale);
        cloud.Intersect(glass);
        p.FillMask(cloud, Palette::kCloud);
    }
    FillInside(p, Shape::Ellipse({96, 228}, {70, 34}), glass, Color::Hex(0xB3E59A));
    FillInside(p, Shape::Ellipse({180, 234}, {76, 40}), glass, Color::Hex(0x98D883));
}

void SunsetView(Painter& p, const CoverageMask& glass) {
    const Vec2 top = kGlassTopLeft, bottom = kGlassTopLeft + Vec2{0, kGlassSize.y};
    // The middle stop at 0.55 falls at y 58 + 0.55 * 164, about 148, which puts the change of
    // colour above the sun at 196.
    FillInside(
        p, Shape::Rect(top, kGlassSize), glass,
        Paint::Linear(top, bottom,
                      {{0.0f, kLavender}, {0.55f, Color::Hex(0xFFA3B5)}, {1.0f, Color::Hex(0xFFD28F)}}));
    const Vec2 sun{135, 196};
    FillInside(p, Shape::Circle(sun, 60), glass,
               Paint::Radial(sun, 60, kGlow.WithAlpha(0.8f), kGlow.WithAlpha(0.0f)));
    FillInside(p, Shape::Circle(sun, 28), glass, Lit(Palette::kGold, 168, 224));
    // The hills rise to y 200 and 202 while the sun reaches down to 224, so painting them after it
    // makes it sink behind them.
    FillInside(p, Shape::Ellipse({92, 230}, {72, 30}), glass, Color::Hex(0xA98BD0));
    FillInside(p, Shape::Ellipse({186, 236}, {70, 34}), glass, Color::Hex(0x9278C0));
    for (const Vec2 bird : {Vec2{100, 100}, Vec2{122, 88}}) {
        Path wings;
        // Two shallow curves meet at the bird's middle, with control points above it that arch
        // each wing. They are stroked without the mask, so a bird has to be placed well inside the
        // glass.
        wings.MoveTo(bird + Vec2{-8, -3})
            .QuadTo(bird + Vec2{-3, -4}, bird)
            .QuadTo(bird + Vec2{3, -4}, bird + Vec2{8, -3});
        p.Stroke(Shape::FromPath(std::move(wings)), 2.0f, Color::Hex(0x7A5A8E));
    }
}

void StarryView(Painter& p, const CoverageMask& glass) {
    const Vec2 top = kGlassTopLeft, bottom = kGlassTopLeft + Vec2{0, kGlassSize.y};
    FillInside(p, Shape::Rect(top, kGlassSize), glass,
               Paint::Linear(top, bottom, kNight, Color::Hex(0x5B70B8)));
    // The crescent is a disc of radius 20 less a disc of radius 17 moved 10 right and 8 up. The
    // centres are 12.8 apart, so it is thickest at the lower left, 20 + 12.8 - 17 = 15.8.
    CoverageMask moon = p.FillCoverage(Shape::Circle({168, 92}, 20));
    moon.Subtract(p.FillCoverage(Shape::Circle({178, 84}, 17)));
    moon.Intersect(glass);
    p.FillMask(moon, Palette::kGoldLight);
    for (const auto& [at, size] :
         {std::pair{Vec2{92, 84}, 7.0f}, std::pair{Vec2{120, 118}, 5.0f}, std::pair{Vec2{186, 140}, 6.0f},
          std::pair{Vec2{86, 150}, 4.5f}, std::pair{Vec2{140, 76}, 4.0f}, std::pair{Vec2{112, 178}, 3.5f}}) {
        FillInside(p, Shape::Star(at, 4, size, size * 0.4f, -90.0f, 0.8f), glass, Palette::kGoldLight);
    }
    FillInside(p, Shape::Ellipse({96, 232}, {72, 32}), glass, Color::Hex(0x3F5C86));
    FillInside(p, Shape::Ellipse({184, 238}, {72, 36}), glass, Color::Hex(0x34507A));
}

void RainyView(Painter& p, const CoverageMask& glass) {
    const Vec2 top = kGlassTopLeft, bottom = kGlassTopLeft + Vec2{0, kGlassSize.y};
    FillInside(p, Shape::Rect(top, kGlassSize), glass,
               Paint::Linear(top, bottom, Color::Hex(0x9FB4CF), Color::Hex(0xD6E2EE)));
    // A rainbow shows through the shower.
    constexpr Color kBands[] = {Color::Hex(0xFF9FB4), Palette::kGoldLight, Color::Hex(0xA8E6A0),
                                Palette::kSky};
    // The bands are 7 wide and each begins where the last one ends, with outer radii of 70, 63, 56
    // and 49. About a middle at x 150 the first three pass the glass's right edge at 203, where
    // the mask cuts them.
    float outer = 70.0f;
    for (const Color& band : kBands) {
        // Starting at 180 degrees and sweeping 180 gives the upper half of a ring, as y grows
        // downward.
        FillInside(p, Shape::Arc({150, 206}, outer - 7.0f, outer, 180.0f, 180.0f), glass,
                   band.WithAlpha(0.75f));
        outer -= 7.0f;
    }
    for (const auto& [at, scale] : {std::pair{Vec2{104, 92}, 1.2f}, std::pair{Vec2{176, 110}, 0.9f}}) {
        CoverageMask cloud = Cloud(p, at, scale);
        cloud.Intersect(glass);
        p.FillMask(cloud, Color::Hex(0xEEF2F8));
    }
    for (const Vec2 drop : {Vec2{88, 128}, Vec2{110, 150}, Vec2{100, 186}, Vec2{168, 134}, Vec2{186, 164},
                            Vec2{136, 172}, Vec2{124, 122}, Vec2{178, 196}}) {
        // A drop leans 3 to the left over a fall of 9, so the whole shower slants the same way.
        FillInside(p, Shape::Capsule(drop, drop + Vec2{-3, 9}, 1.6f), glass, Color::Hex(0x6E8FC8));
    }
    FillInside(p, Shape::Ellipse({136, 234}, {90, 30}), glass, Color::Hex(0x8CC97E));
}

void SnowyView(Painter& p, const CoverageMask& glass) {
    const Vec2 top = kGlassTopLeft, bottom = kGlassTopLeft + Vec2{0, kGlassSize.y};
    FillInside(p, Shape::Rect(top, kGlassSize), glass,
               Paint::Linear(top, bottom, Color::Hex(0xB7C6F2), Color::Hex(0xE8EEFC)));
    FillInside(p, Shape::Ellipse({92, 226}, {76, 36}), glass, kWhite);
    FillInside(p, Shape::Ellipse({188, 232}, {72, 34}), glass, Color::Hex(0xF2F5FC));
    // A snowman waves from the hill.
    for (const auto& [at, radius] : {std::pair{Vec2{170, 184}, 16.0f}, std::pair{Vec2{170, 160}, 11.0f}}) {
        // The larger ball comes first, so the head overlaps it: the body starts at y 168 and the
        // head ends at 171.
        CoverageMask ball = p.FillCoverage(Shape::Circle(at, radius));
        ball.Intersect(glass);
        p.FillMask(ball, kWhite);
        // The ring lies wholly inside the ball's edge, so the outline adds nothing to its size.
        FillInside(p, Shape::Arc(at, radius - 1.5f, radius, 0, 360), glass, Color::Hex(0xA9B6D8));
    }
    FillInside(p, Shape::Circle({166, 158}, 1.6f), glass, Palette::kInk);
    FillInside(p, Shape::Circle({174, 158}, 1.6f), glass, Palette::kInk);
    FillInside(p, Shape::Capsule({170, 162}, {178, 164}, 1.6f), glass, Palette::kPeach);
    // This band covers the seam between the balls, from y 168 to 171, and so has to follow both.
    FillInside(p, Shape::Capsule({160, 169}, {180, 169}, 2.5f), glass, Color::Hex(0xF2545B));
    for (const Vec2 flake : {Vec2{84, 76}, Vec2{118, 98}, Vec2{150, 72}, Vec2{190, 92}, Vec2{96, 136},
                             Vec2{130, 150}, Vec2{194, 138}, Vec2{80, 184}, Vec2{120, 196}}) {
        FillInside(p, Shape::Star(flake, 6, 5, 2, -90.0f, 0.6f), glass, kWhite);
    }
}

// PaintWindow calls `view` without checking it, so a look must name a function.
struct WindowLook {
    /// Paints the view outside, within the glass.
    void (*view)(Painter&, const CoverageMask& glass);
    // The curtain's ink, gradient and folds are all derived from this one colour; the tie, the rod
    // and the frame are the same for every window.
    Color curtain;
};

// `side` is 1 for the left curtain and -1 for the right one. It is a factor and not a flag, so
// another value would stretch the curtain.
Shape Curtain(float side) {
    // Drawn for the left side; the right one is the mirror image about the window's middle.
    const float middle = kWindowSize.x * 0.5f;
    // With the middle at 135, x 16 stays 16 for side 1 and becomes 254 for side -1; 84 becomes
    // 186.
    auto at = [&](float x, float y) { return Vec2{middle + (x - middle) * side, y}; };
    Path curtain;
    curtain.MoveTo(at(16, 26)).LineTo(at(84, 26));
    // The inner edge comes in to x 62 and the outer one to 30 at y 156, which makes a waist where
    // PaintWindow lays the tie. Moving one means moving the other.
    curtain.QuadTo(at(80, 110), at(62, 156));
    curtain.QuadTo(at(62, 220), at(78, 252));
    curtain.QuadTo(at(48, 262), at(16, 254));
    curtain.QuadTo(at(26, 200), at(30, 156));
    curtain.QuadTo(at(20, 100), at(16, 26));
    return Shape::FromPath(std::move(curtain.Close()));
}

// The order gives the depth: shadows, frame, view, bars, sill, curtains, and then the rod, which
// spans y 19 to 29 and so hides the curtains' upper edge at 26.
void PaintWindow(Painter& p, const WindowLook& look) {
    const Shape frame = Shape::RoundedRect({52, 42}, {166, 196}, 24);
    const Shape glass = Shape::RoundedRect(kGlassTopLeft, kGlassSize, 12);
    const Shape sill = Shape::RoundedRect({38, 228}, {194, 18}, 8);
    // Both shadows are cast before either piece is painted. If the sill's came later, it would
    // fall on the frame instead of the wall.
    WallShadow(p, frame);
    WallShadow(p, sill);
    Piece(p, frame, Lit(Palette::kCream, 42, 238), Palette::kInk);
    const CoverageMask glassArea = p.FillCoverage(glass);
    look.view(p, glassArea);
    // A pane of glass catches the light.
    FillInside(p, Shape::Capsule({84, 100}, {104, 72}, 4), glassArea, Palette::kShine.WithAlpha(0.35f));
    // The outline waits for the view, so that it lies over the edge where the view was clipped.
    p.Stroke(glass, kThinLine, Palette::Darker(Palette::kPanelEdge, 0.3f));
    // The bars are 8 wide, and the 4 taken off centres them: this one covers x 131 to 139 and the
    // next y 136 to 144.
    p.Fill(Shape::Rect({kGlassTopLeft.x + kGlassSize.x * 0.5f - 4, kGlassTopLeft.y}, {8, kGlassSize.y}),
           Palette::kCream);
    p.Fill(Shape::Rect({kGlassTopLeft.x, kGlassTopLeft.y + kGlassSize.y * 0.5f - 4}, {kGlassSize.x, 8}),
           Palette::kCream);
    Piece(p, sill, Lit(Palette::kCream, 228, 246), Palette::kInk);

    const Color curtainInk = InkOf(look.curtain);
    for (float side : {1.0f, -1.0f}) {
        const Shape curtain = Curtain(side);
        // The left end of this curtain: 16, or 270 - 84 = 186 for the right one, and 68 is its
        // width at the top. The gradient runs from left to right on both, so the light is not
        // mirrored along with the shape.
        const float edge = side > 0 ? 16.0f : kWindowSize.x - 84.0f;
        p.Fill(curtain,
               Paint::Linear({edge, 0}, {edge + 68, 0}, Palette::Lighter(look.curtain, 0.3f), look.curtain));
        // Soft folds, and the tie that gathers the curtain.
        const float middle = kWindowSize.x * 0.5f;
        for (float x : {36.0f, 56.0f}) {
            const float fx = middle + (x - middle) * side;
            // The folds are mirrored with the curtain, and `4 * side` makes each lean toward the
            // window's middle.
            p.Stroke(Shape::Capsule({fx, 40}, {fx + 4 * side, 140}, 0.0f), 2.0f,
                     Palette::Darker(look.curtain, 0.2f));
        }
        // The outline follows the folds so that it lies over them, which is why the curtain is
        // filled and stroked in two steps and not by one call to Piece.
        p.Stroke(curtain, kLine, curtainInk);
        // The tie runs from x 24 to 68, which is 6 past the waist on either side, and mirrors to
        // 246 and 202 on the right.
        const float tieFrom = middle + (24 - middle) * side, tieTo = middle + (68 - middle) * side;
        Piece(p, Shape::Capsule({tieFrom, 158}, {tieTo, 154}, 5), Palette::kGold, Palette::kGoldInk,
              kThinLine);
    }
    const Shape rod = Shape::Capsule({14, 24}, {256, 24}, 5);
    Piece(p, rod, Palette::kGoldDeep, Palette::kGoldInk, kThinLine);
    // The knobs cover the rod's ends, at x 9 and 261. With a radius of 9 they reach x 3 and 267,
    // close to the edges of the 270 wide picture.
    for (float x : {12.0f, 258.0f}) {
        Piece(p, Shape::Circle({x, 24}, 9), Lit(Palette::kGold, 15, 33), Palette::kGoldInk, kThinLine);
    }
}

constexpr WindowLook kDayWindow{DayView, Color::Hex(0xFF9FB4)};
constexpr WindowLook kSunsetWindow{SunsetView, Color::Hex(0xFFBE85)};
constexpr WindowLook kStarryWindow{StarryView, Color::Hex(0x93AAEB)};
constexpr WindowLook kRainyWindow{RainyView, Color::Hex(0x8FD3C0)};
constexpr WindowLook kSnowyWindow{SnowyView, Color::Hex(0xE8707A)};

// --- picture --------------------------------------------------------------------------------------
// A framed picture hung on a nail.

constexpr Vec2 kPictureSize{120, 140};
// The canvas spans x 25 to 95 and y 47 to 123. The scenes repeat some of these edges as plain
// numbers, as in Lit(..., 47, 123), so a change here must be carried into them.
constexpr Vec2 kCanvasTopLeft{25, 47}, kCanvasSize{70, 76};

void HeartScene(Painter& p, const CoverageMask& canvas) {
    FillInside(p, Shape::Rect(kCanvasTopLeft, kCanvasSize), canvas, Lit(Palette::kSky, 47, 123));
    // Piece is not given the canvas mask, so the heart's place and size alone keep it inside the
    // picture.
    const Shape heart = Shape::Heart({60, 86}, 44);
    Piece(p, heart, Lit(Palette::kRose, 66, 108), InkOf(Palette::kRose), kThinLine);
    Shine(p, heart);
}

void MountainScene(Painter& p, const CoverageMask& canvas) {
    FillInside(p, Shape::Rect(kCanvasTopLeft, kCanvasSize), canvas,
               Paint::Linear(kCanvasTopLeft, kCanvasTopLeft + Vec2{0, kCanvasSize.y}, Palette::kSky,
                             Color::Hex(0xE4F4FC)));
    FillInside(p, Shape::Circle({80, 64}, 8), canvas, Palette::kGold);
    // The feet of both mountains lie at y 128, below the canvas edge at 123, so their rounded
    // corners are cut off and the slopes run out of the picture.
    const Vec2 back[] = {{20, 128}, {48, 74}, {76, 128}};
    const Vec2 front[] = {{44, 128}, {74, 82}, {104, 128}};
    FillInside(p, Shape::FromPath(Path::RoundedPolygon(back, 4)), canvas, Color::Hex(0x9ED98A));
    FillInside(p, Shape::FromPath(Path::RoundedPolygon(front, 4)), canvas, Palette::kMint);
    // The cap shares the back mountain's peak and its lower corners lie on the slopes: 14 below
    // the peak they are 14 * 28 / 54 = 7.3 out, so near 41 and 55.
    const Vec2 snow[] = {{41, 88}, {48, 74}, {55, 88}, {48, 84}};
    FillInside(p, Shape::FromPath(Path::RoundedPolygon(snow, 2)), canvas, kWhite);
    FillInside(p, Shape::Rect({20, 114}, {90, 14}), canvas, Color::Hex(0x7CC46E));
}

void RainbowScene(Painter& p, const CoverageMask& canvas) {
    FillInside(p, Shape::Rect(kCanvasTopLeft, kCanvasSize), canvas, Lit(Palette::kCream, 47, 123));
    constexpr Color kBands[] = {Color::Hex(0xFF8FAB), Palette::kPeach, Palette::kGold, Palette::kMint,
                                Palette::kSky};
    const Vec2 center{60, 112};
    // Five bands, each 6 wide, have outer radii of 40, 34, 28, 22 and 16 and leave an opening of
    // radius 10. The widest spans x 20 to 100, and the canvas cuts it at 25 and 95.
    float outer = 40.0f;
    for (const Color& band : kBands) {
        FillInside(p, Shape::Arc(center, outer - 6.0f, outer, 180.0f, 180.0f), canvas, band);
        outer -= 6.0f;
    }
    // The clouds sit on the feet of the rainbow, which end at y 112, and so must be painted after
    // the bands.
    for (const Vec2 at : {Vec2{34, 110}, Vec2{86, 110}}) {
        CoverageMask cloud = Union(p, {Shape::Circle(at + Vec2{-6, 2}, 7), Shape::Circle(at + Vec2{2, -3}, 9),
                                       Shape::Circle(at + Vec2{9, 3}, 6)});
        cloud.Intersect(canvas);
        p.FillMask(cloud, Palette::kCloud);
    }
}

void GoldfishScene(Painter& p, const CoverageMask& canvas) {
    FillInside(p, Shape::Rect(kCanvasTopLeft, kCanvasSize), canvas,
               Paint::Linear(kCanvasTopLeft, kCanvasTopLeft + Vec2{0, kCanvasSize.y}, Color::Hex(0x9FDCF2),
                             Color::Hex(0x4E9FD6)));
    const Color fish = Color::Hex(0xFF9A3C);
    const Vec2 body{56, 88};
    const Vec2 tail[] = {{76, 88}, {90, 76}, {90, 100}};
    // The tail goes first: its tip at x 76 lies inside the body, which reaches to 56 + 22 = 78 and
    // hides the join.
    FillInside(p, Shape::FromPath(Path::RoundedPolygon(tail, 3)), canvas, Palette::Darker(fish, 0.1f));
    FillInside(p, Shape::Ellipse(body, {22, 14}), canvas, Lit(fish, 74, 102));
    FillInside(p, Shape::Ellipse({58, 74}, {8, 5}, -20), canvas, Palette::Darker(fish, 0.1f));
    FillInside(p, Shape::Circle({44, 84}, 3), canvas, Palette::kInk);
    FillInside(p, Shape::Circle({43, 83}, 1), canvas, Palette::kShine);
    for (const auto& [at, radius] : {std::pair{Vec2{38, 64}, 3.5f}, std::pair{Vec2{32, 56}, 2.5f}}) {
        FillInside(p, Shape::Arc(at, radius - 1.2f, radius, 0, 360), canvas, kWhite);
    }
    for (float x : {34.0f, 84.0f}) {
        Path weed;
        weed.MoveTo({x, 124}).QuadTo({x + 8, 112}, {x, 102}).QuadTo({x - 6, 94}, {x + 2, 86});
        // The weed is a line and not a filled shape, so its stroke is taken as a mask of its own
        // and clipped by hand.
        CoverageMask stroke = p.StrokeCoverage(Shape::FromPath(std::move(weed)), 3.5f);
        stroke.Intersect(canvas);
        p.FillMask(stroke, kLeafDeep);
    }
    // Painted last, the strip at the bottom hides the feet of the weeds, which start at y 124
    // while the strip begins at 116.
    FillInside(p, Shape::Rect({20, 116}, {90, 14}), canvas, Color::Hex(0xF2D9A6));
}

void PortraitScene(Painter& p, const CoverageMask& canvas) {
    FillInside(p, Shape::Rect(kCanvasTopLeft, kCanvasSize), canvas, Lit(Color::Hex(0xC9E8C0), 47, 123));
    // Quillby sits for its portrait: a round hedgehog, spines behind and a pale face in front.
    const Color spines = Color::Hex(0x9C6B4A);
    // The fourteen points reach 34 out with notches at 24. The disc of 26 painted next covers the
    // notches, so just the outer 8 of each spine shows.
    FillInside(p, Shape::Star({60, 96}, 14, 34, 24, -90.0f, 2.0f), canvas, spines);
    FillInside(p, Shape::Circle({60, 96}, 26), canvas, Palette::Lighter(spines, 0.1f));
    FillInside(p, Shape::Ellipse({60, 104}, {19, 17}), canvas, Color::Hex(0xF7DDBE));
    FillInside(p, Shape::Circle({52, 100}, 2.6f), canvas, Palette::kInk);
    FillInside(p, Shape::Circle({68, 100}, 2.6f), canvas, Palette::kInk);
    FillInside(p, Shape::Ellipse({60, 108}, {3.5f, 2.5f}), canvas, Palette::kInk);
    FillInside(p, Shape::Ellipse({47, 109}, {4, 2.5f}), canvas, kBlush);
    FillInside(p, Shape::Ellipse({73, 109}, {4, 2.5f}), canvas, kBlush);
    FillInside(p, Shape::Heart({84, 62}, 14), canvas, Palette::kRose);
    // The gilded frame of a portrait, studded at its corners.
    for (const Vec2 corner : {Vec2{18, 40}, Vec2{102, 40}, Vec2{18, 130}, Vec2{102, 130}}) {
        // The studs sit on the frame, outside the canvas mask, and are not clipped. They rely on
        // PaintPicture having painted the frame before it calls the scene.
        Piece(p, Shape::Circle(corner, 5), Palette::kGoldLight, Palette::kGoldInk, 1.5f);
    }
}

// As with a window's view, `scene` is called without a check and has to name a function.
struct PictureLook {
    /// Paints what the picture shows, within its canvas.
    void (*scene)(Painter&, const CoverageMask& canvas);
    Color frame;
    // Used twice, round the frame and round the canvas. It is chosen for each look and not derived
    // from `frame` by InkOf.
    Color frameInk;
};

void PaintPicture(Painter& p, const PictureLook& look) {
    Path string;
    // The string runs from the nail down to y 44 on both sides. The frame begins at 34 and is
    // painted later, so it hides the ends and the picture seems to hang from behind.
    string.MoveTo({34, 44}).LineTo({60, 14}).LineTo({86, 44});
    p.Stroke(Shape::FromPath(std::move(string)), 2.0f, Palette::kInk);
    Piece(p, Shape::Circle({60, 14}, 4), Palette::kGoldDeep, Palette::kGoldInk, 2.0f);
    const Shape frame = Shape::RoundedRect({12, 34}, {96, 102}, 14);
    const Shape canvas = Shape::RoundedRect(kCanvasTopLeft, kCanvasSize, 6);
    WallShadow(p, frame);
    Piece(p, frame, Lit(look.frame, 34, 136), look.frameInk);
    Shine(p, frame);
    const CoverageMask canvasArea = p.FillCoverage(canvas);
    look.scene(p, canvasArea);
    // Drawn after the scene, so the scene's clipped edge lies under the line.
    p.Stroke(canvas, kThinLine, look.frameInk);
}

constexpr PictureLook kHeartPicture{HeartScene, Palette::kGoldLight, Palette::kGoldInk};
constexpr PictureLook kMountainPicture{MountainScene, kWood, Color::Hex(0x8A5530)};
constexpr PictureLook kRainbowPicture{RainbowScene, Color::Hex(0xFFC2CF), Color::Hex(0xC0607A)};

constexpr PictureLook kGoldfishPicture{GoldfishScene, Palette::kSky, Color::Hex(0x3F6FA8)};
constexpr PictureLook kPortraitPicture{PortraitScene, Palette::kGold, Palette::kGoldInk};

// A scene is reached only through a look and its lambda here, so a new skin needs all three: the
// function, the look and an entry with the size that fits its frame.
constexpr DecorationPainting kPaintings[] = {
    {"window/day", kWindowSize, [](Painter& p) { PaintWindow(p, kDayWindow); }},
    {"window/sunset", kWindowSize, [](Painter& p) { PaintWindow(p, kSunsetWindow); }},
    {"window/starry", kWindowSize, [](Painter& p) { PaintWindow(p, kStarryWindow); }},
    {"window/rainy", kWindowSize, [](Painter& p) { PaintWindow(p, kRainyWindow); }},
    {"window/snowy", kWindowSize, [](Painter& p) { PaintWindow(p, kSnowyWindow); }},
    {"picture/heart", kPictureSize, [](Painter& p) { PaintPicture(p, kHeartPicture); }},
    {"picture/mountains", kPictureSize, [](Painter& p) { PaintPicture(p, kMountainPicture); }},
    {"picture/rainbow", kPictureSize, [](Painter& p) { PaintPicture(p, kRainbowPicture); }},
    {"picture/goldfish", kPictureSize, [](Painter& p) { PaintPicture(p, kGoldfishPicture); }},
    {"picture/portrait", kPictureSize, [](Painter& p) { PaintPicture(p, kPortraitPicture); }},
};

}  // namespace

// Returns a view of the constant table and copies nothing; it stays valid for the whole run of the
// program.
std::span<const DecorationPainting> WallArt::Paintings() {
    return kPaintings;
}

}  // namespace qb
