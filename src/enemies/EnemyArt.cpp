/*
 * Paints the enemies, their shots, the hanging thread and the alert sign out of plain shapes. Each
 * painter works on a grid 100 units wide with y growing downwards; the body painters lay down the
 * sticker first, then patterns and highlights, and the face last, since later paint covers earlier
 * paint. Two tables, kSprites and kShots, tie a look to its size and painter, and both direct
 * painting and library registration go through them to PaintGrid. The look names, kSpecs and
 * kShots are indexed by enum value, so their rows must stay in enum order, while kSprites is
 * searched.
 */
#include "enemies/EnemyArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/SpriteLibrary.h"
#include "platform/Sticker.h"

namespace qb {
namespace {

// Each sprite is drawn on a grid 100 units wide, as tall as its shape needs, scaled to the image.
constexpr float kGrid = 100.0f;
// Passed to every PaintSticker call here, so a change restyles all the sticker-built parts
// together. The bee wing, the bubble, the thread and the alert are painted without it and keep
// their own line widths.
constexpr StickerStyle kEnemyStyle{4.5f, 2.4f, 0.035f, 0.03f, 0.5f};
constexpr float kLitLightening = 0.35f;
constexpr float kFeature = 2.2f;  // ink lines of faces and details, in grid units

constexpr Color kEyeWhite = Color::Hex(0xFFFDF7);
// Partly transparent, so the blush takes on some of the body colour under it and one value serves
// every creature.
constexpr Color kCheek = Color::Hex(0xFF8FAB, 0.55f);
constexpr Color kTongue = Color::Hex(0xFF7A93);

constexpr Color kBeetleShell = Color::Hex(0x9A6BE0);
constexpr Color kBeetleHead = Color::Hex(0x5E4390);
constexpr Color kBeetleLeg = Color::Hex(0x4A3273);
constexpr Color kBeeBody = Palette::kGold;
constexpr Color kBeeStripe = Color::Hex(0x5A3A2E);
constexpr Color kBeeWing = Color::Hex(0xE8F6FF, 0.75f);
constexpr Color kStorm = Color::Hex(0xA19DCC);
constexpr Color kStormDeep = Color::Hex(0x7D78AD);
constexpr Color kSpider = Color::Hex(0x4F6FA8);
constexpr Color kSpiderLeg = Color::Hex(0x3A5286);
constexpr Color kBat = Color::Hex(0x7A5F98);
constexpr Color kBatBelly = Color::Hex(0xC7A9D9);
constexpr Color kBatWing = Color::Hex(0x5B4677);
constexpr Color kSilk = Color::Hex(0xF4F1FF, 0.95f);
constexpr Color kFrog = Color::Hex(0x6CC26A);
constexpr Color kFrogBelly = Color::Hex(0xE4F5B8);
constexpr Color kLilyPad = Color::Hex(0x3F9A5C);
constexpr Color kLilyFlower = Color::Hex(0xFF9CC2);
constexpr Color kWasp = Color::Hex(0xF29E38);
constexpr Color kWaspStripe = Color::Hex(0x3B2A3A);
constexpr Color kBubble = Color::Hex(0x8FD3FF, 0.75f);
constexpr Color kBubbleRim = Color::Hex(0x3C8CC4);
constexpr Color kStinger = Color::Hex(0xB23A5E);

using Piece = StickerPiece;

// A vertical gradient from a lightened colour at `top` to the plain colour at `bottom`, both grid
// heights. Callers pass the top and bottom of the shape: a circle at y 46 with radius 17 gets 29
// and 63.
Paint Lit(const Color& color, float top, float bottom) {
    return Paint::Linear({0.0f, top}, {0.0f, bottom}, Palette::Lighter(color, kLitLightening), color);
}

// Fills in the trailing flags of a piece so that the part lists stay short. Shine is on unless
// switched off, which thin legs, antennae and stingers do.
Piece Body(Shape shape, Paint paint, bool shine = true) {
    return {std::move(shape), std::move(paint), shine, false, false};
}

// Copies the corners into a vector because a braced list can't be handed on as the point list
// itself. The radius rounds the corners, so a tip ends slightly short of the point given.
Shape Rounded(std::initializer_list<Vec2> corners, float radius) {
    const std::vector<Vec2> points(corners);
    return Shape::FromPath(Path::RoundedPolygon(points, radius));
}

/// Where a face sits on a part, in grid units, and how it looks.
struct Face {
    Vec2 leftEye, rightEye;
    // Half the width and half the height of an eye. Brows, cheeks, pupils and highlights are all
    // measured from these, so resizing the eyes moves the whole upper face in proportion.
    Vec2 eyeRadii;
    /// How far the pupils look ahead (towards +x), as a share of the eye's width.
    float gaze = 0.3f;
    Vec2 mouth;
    // The scale of the mouth: the frown, the fangs, the open mouth and the tongue are all
    // fractions of it.
    float mouthWidth = 8.0f;
    /// Cross brows over the eyes.
    bool cross = true;
    bool fangs = false;
};

// Builds the eye from back to front: white, outline, pupil, highlight. The pupil has 0.58 of the
// eye's radii, so a gaze above 0.42 takes it past the edge of the white; at the wasp's 0.45 it
// reaches 1.03 radii and runs into the ink outline.
void Eye(Painter& p, Vec2 at, Vec2 radii, float gaze) {
    const Shape white = Shape::Ellipse(at, radii);
    p.Fill(white, kEyeWhite);
    p.Stroke(white, kFeature * 0.7f, Palette::kInk);
    // The offset is a share of the horizontal radius: a gaze of 0.35 with a radius of 4.6 moves
    // the pupil 1.61 units to the right. It also sits a little below the middle.
    const Vec2 pupil = at + Vec2{gaze * radii.x, radii.y * 0.12f};
    p.Fill(Shape::Ellipse(pupil, radii * 0.58f), Palette::kInk);
    // Placed relative to the pupil, not to the eye, so the glint follows the gaze.
    p.Fill(Shape::Circle(pupil + Vec2{-radii.x * 0.2f, -radii.y * 0.25f}, radii.x * 0.22f), Color::White());
}

// Crosses two capsules through the eye's middle. They reach 0.75 of its width and 0.6 of its
// height, so the cross stays within the space of the open eye it replaces.
void KnockedOutEye(Painter& p, Vec2 at, Vec2 radii) {
    const Vec2 d{radii.x * 0.75f, radii.y * 0.6f};
    p.Fill(Shape::Capsule(at - d, at + d, kFeature * 0.8f), Palette::kInk);
    p.Fill(Shape::Capsule(at + Vec2{-d.x, d.y}, at + Vec2{d.x, -d.y}, kFeature * 0.8f), Palette::kInk);
}

/// Eyes, brows, mouth and cheeks; knocked out, crossed-out eyes and an open mouth with its tongue out.
void PaintFace(Painter& p, const Face& f, bool knockedOut) {
    // Measured from the eye's middle: 1.3 radii down is just below the lower edge, so the cheek
    // peeks out under the eye that is painted over it.
    const float cheekDrop = f.eyeRadii.y * 1.3f;
    for (const Vec2 eye : {f.leftEye, f.rightEye}) {
        p.Fill(Shape::Ellipse(eye + Vec2{0.0f, cheekDrop}, {f.eyeRadii.x * 0.8f, f.eyeRadii.y * 0.4f}),
               kCheek);
        if (knockedOut) {
            KnockedOutEye(p, eye, f.eyeRadii);
        } else {
            Eye(p, eye, f.eyeRadii, f.gaze);
        }
    }
    const float w = f.mouthWidth;
    if (knockedOut) {
        // The open mouth hangs a little below the mouth point, and the tongue is centred near its
        // lower edge so that it lolls out over it.
        const Shape mouth = Shape::Ellipse(f.mouth + Vec2{0.0f, w * 0.2f}, {w * 0.45f, w * 0.55f});
        p.Fill(mouth, Palette::kInk);
        p.Fill(Shape::Ellipse(f.mouth + Vec2{w * 0.1f, w * 0.55f}, {w * 0.3f, w * 0.3f}), kTongue);
        // Brows, frown and fangs belong to the awake face only, so `cross` and `fangs` have no
        // effect on a knocked-out one.
        return;
    }
    if (f.cross) {
        // The side mirrors the offsets so that both brows slope down towards the nose. For the
        // beetle's left eye at (74, 44) with radii 4.6 and 5.6, the brow runs from about (68.9,
        // 33.9) outside to (77.2, 37.6) inside. With the signs of y swapped the face would look
        // sad instead of cross.
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 eye = side < 0.0f ? f.leftEye : f.rightEye;
            const Vec2 over = eye - Vec2{0.0f, f.eyeRadii.y * 1.45f};
            const Vec2 outer = over + Vec2{side * f.eyeRadii.x * 1.1f, -f.eyeRadii.y * 0.35f};
            const Vec2 inner = over + Vec2{-side * f.eyeRadii.x * 0.7f, f.eyeRadii.y * 0.3f};
            p.Fill(Shape::Capsule(outer, inner, kFeature * 0.75f), Palette::kInk);
        }
    }
    // A pouty little frown.
    Path frown;
    // Both ends lie 0.2 of the width below the mouth point and the control point 0.35 above it.
    // The curve goes only halfway to its control point, so its middle rises to 0.075 above; a
    // control point below the ends would turn the frown into a smile.
    frown.MoveTo(f.mouth + Vec2{-w * 0.5f, w * 0.2f})
        .QuadTo(f.mouth + Vec2{0.0f, -w * 0.35f}, f.mouth + Vec2{w * 0.5f, w * 0.2f});
    p.Stroke(Shape::FromPath(std::move(frown)), kFeature, Palette::kInk);
    if (f.fangs) {
        // The fangs hang from just under the mouth point, hence after the frown. For the spider's
        // mouth, 12 wide, they sit 3.4 units to each side and are about 5 long.
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 root = f.mouth + Vec2{side * w * 0.28f, w * 0.05f};
            const Shape fang = Rounded(
                {root + Vec2{-w * 0.14f, 0.0f}, root + Vec2{w * 0.14f, 0.0f}, root + Vec2{0.0f, w * 0.42f}},
                0.8f);
            p.Fill(fang, kEyeWhite);
            p.Stroke(fang, kFeature * 0.5f, Palette::kInk);
        }
    }
}

/// Paints `shape` only where `within` covers: stripes on a body, a patch on a belly.
void FillWithin(Painter& p, const Shape& shape, const Shape& within, const Paint& paint) {
    // Multiplying out the two coverages keeps the soft edge of both shapes, where a hard clip
    // would leave steps. The paint goes on top of what is already there, so the body has to be
    // painted before this is called.
    CoverageMask mask = p.FillCoverage(shape);
    mask.Intersect(p.FillCoverage(within));
    p.FillMask(mask, paint);
}

// ---- the beetle: a plum shell with gold spots, a dark head and antennae, walking on six legs ----

const Shape kBeetleShellShape = Shape::Ellipse({44, 46}, {34, 26});

// The shell's shape is a shared constant because the sticker and the mask for the spots must have
// the same outline; changing only one of them would let spots stray off the shell or stop short of
// it.
void BeetleBody(Painter& p, float size, bool knockedOut) {
    PaintSticker(p, size,
                 {Body(Shape::Capsule({74, 30}, {70, 15}, 2.2f), kBeetleLeg, false),
                  Body(Shape::Capsule({83, 30}, {90, 16}, 2.2f), kBeetleLeg, false),
                  Body(Shape::Circle({70, 14}, 4.2f), Lit(Palette::kGold, 10, 18)),
                  Body(Shape::Circle({91, 15}, 4.2f), Lit(Palette::kGold, 11, 19)),
                  Body(Shape::Circle({79, 46}, 17), Lit(kBeetleHead, 29, 63)),
                  Body(kBeetleShellShape, Lit(kBeetleShell, 20, 72))},
                 kEnemyStyle);
    // The wing-case seam and the spots, kept on the shell.
    p.Stroke(Shape::Arc({30, 74}, 38, 38, 268, 62), kFeature, Palette::Darker(kBeetleShell, 0.45f));
    // Each spot has its own gradient centred on it, so all four look equally lit wherever they sit
    // on the shell. The spot at y 40 shades from 35 to 45.
    for (const Vec2 spot : {Vec2{26, 40}, Vec2{46, 30}, Vec2{56, 52}, Vec2{32, 58}}) {
        FillWithin(p, Shape::Circle(spot, 5.5f), kBeetleShellShape,
                   Lit(Palette::kGoldLight, spot.y - 5, spot.y + 5));
    }
    p.Fill(Shape::Ellipse({34, 30}, {12, 4.5f}, -20), Palette::kShine.WithAlpha(0.6f));
    PaintFace(p, {{74, 44}, {86, 44}, {4.6f, 5.6f}, 0.35f, {82, 56}, 7.0f, true, false}, knockedOut);
}

// Three legs, each a capsule from hip to foot with an oval shoe shifted slightly forwards, to the
// right. The one sprite serves as both the far and the near set of legs, told apart by place, tint
// and phase in kSpecs. Size 2.0 by 0.8 leaves 40 grid units of height, so feet near y 32 still
// fit.
void BeetleLegs(Painter& p, float size, bool) {
    std::vector<Piece> legs;
    const Vec2 hips[] = {{30, 6}, {50, 6}, {70, 6}};
    const Vec2 feet[] = {{22, 30}, {48, 32}, {74, 30}};
    for (int k = 0; k < 3; ++k) {
        legs.push_back(Body(Shape::Capsule(hips[k], feet[k], 3.4f), kBeetleLeg, false));
        legs.push_back(Body(Shape::Ellipse(feet[k] + Vec2{2, 1}, {5.5f, 3.2f}), Lit(kBeetleLeg, 28, 36)));
    }
    PaintSticker(p, size, legs, kEnemyStyle);
}

// ---- the bee: a round striped body, a stinger, antennae and see-through wings ----

const Shape kBeeBodyShape = Shape::Ellipse({48, 56}, {35, 28});

// The creature faces right: the stinger is on the left, the antennae and face on the right. Parts
// that face the other way rely on the whole enemy being mirrored, not on a second painting.
void BeeBody(Painter& p, float size, bool knockedOut) {
    PaintSticker(
        p, size,
        {Body(Rounded({{16, 52}, {3, 58}, {16, 64}}, 1.5f), kBeeStripe, false),
         Body(Shape::Capsule({66, 34}, {71, 18}, 2.0f), kBeeStripe, false),
         Body(Shape::Capsule({74, 36}, {84, 22}, 2.0f), kBeeStripe, false),
         Body(Shape::Circle({71, 17}, 3.8f), kBeeStripe, false),
         Body(Shape::Circle({85, 21}, 3.8f), kBeeStripe, false), Body(kBeeBodyShape, Lit(kBeeBody, 28, 84))},
        kEnemyStyle);
    // The stripes run from y 24 to 90, past the body's 28 to 84, so that the mask and not the
    // capsule's round ends gives them their ends. They lean by 4 units from top to bottom, which
    // makes the body look round.
    for (const float x : {24.0f, 42.0f}) {
        FillWithin(p, Shape::Capsule({x + 2, 24}, {x - 2, 90}, 5.5f), kBeeBodyShape, kBeeStripe);
    }
    p.Fill(Shape::Ellipse({40, 38}, {12, 4.5f}, -15), Palette::kShine.WithAlpha(0.6f));
    PaintFace(p, {{64, 52}, {77, 52}, {5.2f, 6.4f}, 0.35f, {72, 66}, 7.0f, true, false}, knockedOut);
}

// Painted by hand instead of as a sticker, with its own soft shadow and a thinner, cloud-coloured
// outline, so that it stays see-through. The shadow must come first, as it lies under the wing.
// The wasp uses the same painter at a larger size; both sprites are square, so the shape is not
// cut off in either.
void BeeWing(Painter& p, float, bool) {
    const Shape wing = Shape::Ellipse({50, 44}, {26, 40}, 12);
    p.DropShadow(wing, {0, 2}, 2, Palette::kShadow.WithAlpha(0.15f));
    p.Fill(wing, Paint::Linear({0, 4}, {0, 84}, Color::White().WithAlpha(0.9f), kBeeWing));
    p.Stroke(wing, kFeature * 1.4f, Palette::kCloudInk);
    p.Stroke(Shape::FromPath(Path().MoveTo({48, 88}).QuadTo({44, 50}, {58, 18})), kFeature,
             Palette::kCloudInk.WithAlpha(0.6f));
    p.Fill(Shape::Ellipse({40, 26}, {7, 12}, 12), Palette::kShine.WithAlpha(0.7f));
}

// ---- the puff: a grumpy little storm cloud dangling a spark ----

void PuffBody(Painter& p, float size, bool knockedOut) {
    std::vector<Piece> cloud;
    const struct {
        Vec2 at;
        float r;
    } puffs[] = {{{26, 44}, 17}, {{46, 30}, 22}, {{68, 34}, 19}, {{84, 48}, 13}};
    // Each gradient starts at the top of its own puff but they all end at 62, the base of the
    // cloud. The puffs therefore darken together towards the bottom and blend where they overlap.
    for (const auto& puff : puffs)
        cloud.push_back(Body(Shape::Circle(puff.at, puff.r), Lit(kStorm, puff.at.y - puff.r, 62)));
    // Fills the gaps between the puffs and gives the cloud its flat base, from x 12 to 94 and down
    // to y 62. Without it the two middle puffs would end at y 52 and 53.
    cloud.push_back(Body(Shape::RoundedRect({12, 38}, {82, 24}, 12), Lit(kStorm, 20, 62), false));
    PaintSticker(p, size, cloud, kEnemyStyle);
    p.Fill(Shape::RoundedRect({16, 50}, {74, 10}, 5), kStormDeep.WithAlpha(0.55f));
    p.Fill(Shape::Ellipse({40, 20}, {12, 4}, -12), Palette::kShine.WithAlpha(0.55f));
    PaintFace(p, {{52, 40}, {66, 40}, {4.8f, 5.8f}, 0.3f, {60, 52}, 8.0f, true, false}, knockedOut);
}

// The zigzag starts at the top edge, near the pivot at 5% of the height, so the spark swings from
// where it meets the cloud. Its tip at y 136 fits the 140 units of a sprite 0.5 by 0.7 in size.
void PuffSpark(Painter& p, float size, bool) {
    PaintSticker(p, size,
                 {Body(Rounded({{44, 4}, {64, 4}, {54, 46}, {70, 46}, {34, 136}, {44, 70}, {28, 70}}, 3.0f),
                       Lit(Palette::kGoldLight, 4, 130))},
                 kEnemyStyle);
}

// ---- the spider: a fuzzy round body with big eyes and little fangs, four legs a side ----

void SpiderBody(Painter& p, float size, bool knockedOut) {
    // The fuzz is a 16-pointed star whose radii, 34 and 30, are so close that the points read as
    // tufts. Larger differences would make it spiky.
    PaintSticker(p, size,
                 {Body(Shape::Star({50, 54}, 16, 34, 30, -90, 3.0f), Lit(kSpider, 20, 88)),
                  Body(Shape::Circle({50, 22}, 9), Lit(kSpider, 13, 31))},
                 kEnemyStyle);
    p.Fill(Shape::Ellipse({38, 34}, {11, 5}, -25), Palette::kShine.WithAlpha(0.5f));
    PaintFace(p, {{39, 52}, {61, 52}, {8.0f, 9.5f}, 0.0f, {50, 70}, 12.0f, true, true}, knockedOut);
}

void SpiderLegs(Painter& p, float size, bool) {
    // Four legs reaching out to the left from the body's side, each arched up to its knee and down
    // to its foot, splayed like the ribs of a fan.
    std::vector<Piece> legs;
    // The hips lie on the line x 96, spread evenly about y 50, which is the sprite's pivot of
    // (0.96, 0.5). The legs turn about the body's side for that reason; move the hips and the
    // pivot together.
    const float hips[] = {40, 46, 54, 60};
    const Vec2 knees[] = {{66, 12}, {50, 26}, {44, 46}, {50, 66}};
    const Vec2 feet[] = {{42, 38}, {18, 50}, {12, 72}, {28, 94}};
    for (int k = 0; k < 4; ++k) {
        const Vec2 hip{96, hips[k]};
        // Thigh and shin share the knee point, and the round ends of the capsules close the joint
        // without a separate piece. The right-hand legs are this same sprite mirrored through
        // flipX.
        legs.push_back(Body(Shape::Capsule(hip, knees[k], 3.6f), kSpiderLeg, false));
        legs.push_back(Body(Shape::Capsule(knees[k], feet[k], 3.2f), kSpiderLeg, false));
    }
    PaintSticker(p, size, legs, kEnemyStyle);
}

// ---- the bat: a round body with pointy ears and fangs, scalloped wings spread wide ----

void BatBody(Painter& p, float size, bool knockedOut) {
    // Kept in a variable since it is both the body's piece and the mask for the belly patch. The
    // patch reaches down to y 92, below the body's edge at 83, and is cut there.
    const Shape belly = Shape::Circle({50, 56}, 27);
    PaintSticker(p, size,
                 {Body(Rounded({{26, 44}, {30, 6}, {48, 34}}, 3.0f), Lit(kBat, 6, 44)),
                  Body(Rounded({{74, 44}, {70, 6}, {52, 34}}, 3.0f), Lit(kBat, 6, 44)),
                  Body(belly, Lit(kBat, 29, 83))},
                 kEnemyStyle);
    p.Fill(Rounded({{31, 34}, {32, 16}, {41, 30}}, 2.0f), Palette::kRose.WithAlpha(0.8f));
    p.Fill(Rounded({{69, 34}, {68, 16}, {59, 30}}, 2.0f), Palette::kRose.WithAlpha(0.8f));
    FillWithin(p, Shape::Ellipse({50, 80}, {16, 12}), belly, Lit(kBatBelly, 68, 90));
    p.Fill(Shape::Ellipse({38, 40}, {10, 4}, -25), Palette::kShine.WithAlpha(0.5f));
    PaintFace(p, {{40, 53}, {60, 53}, {6.5f, 7.5f}, 0.0f, {50, 68}, 10.0f, true, true}, knockedOut);
}

// The shoulder edge, x 96 from y 22 to 46, lies on the pivot's x of 0.96, so the wing flaps from
// the body. The control points between the lower tips are higher than the tips, which is what
// hollows out the scallops. The right wing is this sprite mirrored.
void BatWing(Painter& p, float size, bool) {
    // The left wing, from the shoulder at the right edge out to three scallops.
    const Shape membrane = Shape::FromPath(Path()
                                               .MoveTo({96, 22})
                                               .QuadTo({60, 0}, {6, 10})
                                               .QuadTo({14, 34}, {8, 58})
                                               .QuadTo({26, 44}, {38, 58})
                                               .QuadTo({48, 42}, {64, 56})
                                               .QuadTo({74, 42}, {96, 46})
                                               .Close());
    PaintSticker(p, size, {Body(membrane, Lit(kBatWing, 2, 60))}, kEnemyStyle);
    // The bones fan out from one point by the shoulder to near the wing's tips, stopping short of
    // the edge so they don't cross the outline.
    for (const Vec2 tip : {Vec2{8, 14}, Vec2{36, 52}, Vec2{62, 50}}) {
        p.Stroke(Shape::FromPath(Path().MoveTo({94, 26}).QuadTo({60, 24}, tip)), kFeature,
                 Palette::Lighter(kBatWing, 0.3f));
    }
}

// ---- the frog: a round green frog with its eyes on top, riding a lily pad and spitting bubbles ----

const Shape kFrogBodyShape = Shape::Ellipse({50, 64}, {42, 30});

// The two round bumps carry the eyes: they are centred at (30, 32) and (70, 32), and the face's
// eyes at y 31 with radii up to 8.5 fit inside their radius of 15. Move bumps and eyes together.
void FrogBody(Painter& p, float size, bool knockedOut) {
    PaintSticker(
        p, size,
        {Body(Shape::Circle({30, 32}, 15), Lit(kFrog, 17, 47)),
         Body(Shape::Circle({70, 32}, 15), Lit(kFrog, 17, 47)), Body(kFrogBodyShape, Lit(kFrog, 34, 94))},
        kEnemyStyle);
    // The belly patch is centred near the bottom and reaches y 102, past the body's edge at 94, so
    // the mask trims it to the body's curve.
    FillWithin(p, Shape::Ellipse({50, 86}, {28, 16}), kFrogBodyShape, Lit(kFrogBelly, 72, 96));
    for (const Vec2 spot : {Vec2{18, 64}, Vec2{82, 60}, Vec2{24, 78}}) {
        p.Fill(Shape::Circle(spot, 4.0f), Palette::Darker(kFrog, 0.2f));
    }
    p.Fill(Shape::Ellipse({36, 46}, {12, 4.5f}, -10), Palette::kShine.WithAlpha(0.55f));
    PaintFace(p, {{30, 31}, {70, 31}, {7.5f, 8.5f}, 0.25f, {50, 64}, 20.0f, true, false}, knockedOut);
}

// The outline runs clockwise from (50, 8) round to (42, 8), then in to (46, 16), and closing the
// path draws the other side of the notch: 8 units wide and 8 deep. The pale vein starts at the
// notch's point. At 2.4 by 0.7 the grid is only about 29 units tall, so the pad is flat.
void LilyPad(Painter& p, float size, bool) {
    // A round pad seen from the side, with the notch cut in and a little flower at its edge.
    const Shape pad = Shape::FromPath(Path()
                                          .MoveTo({50, 8})
                                          .QuadTo({98, 6}, {98, 16})
                                          .QuadTo({96, 26}, {50, 26})
                                          .QuadTo({4, 26}, {2, 16})
                                          .QuadTo({2, 6}, {42, 8})
                                          .LineTo({46, 16})
                                          .Close());
    PaintSticker(p, size, {Body(pad, Lit(kLilyPad, 6, 26)), Body(Shape::Circle({84, 10}, 6), kLilyFlower)},
                 kEnemyStyle);
    p.Stroke(Shape::FromPath(Path().MoveTo({46, 16}).QuadTo({70, 12}, {92, 16})), kFeature,
             Palette::Lighter(kLilyPad, 0.3f));
}

// ---- the wasp: a striped body tapering to its sting, a cross little face and quick wings ----

const Shape kWaspAbdomen = Shape::Ellipse({36, 56}, {28, 19}, 12);

// Three overlapping parts stand in a row, abdomen, middle and head, with the sting at the far
// left. The abdomen is a shared constant, tilted by 12, so the stripes are masked by the same
// tilted outline.
void WaspBody(Painter& p, float size, bool knockedOut) {
    PaintSticker(
        p, size,
        {Body(Rounded({{4, 74}, {16, 60}, {18, 74}}, 1.5f), kWaspStripe, false),
         Body(Shape::Capsule({82, 30}, {86, 12}, 1.8f), kWaspStripe, false),
         Body(Shape::Capsule({90, 32}, {98, 18}, 1.8f), kWaspStripe, false),
         Body(kWaspAbdomen, Lit(kWasp, 37, 75)), Body(Shape::Circle({66, 46}, 12), Lit(kWasp, 34, 58)),
         Body(Shape::Circle({84, 44}, 13), Lit(kWasp, 31, 57))},
        kEnemyStyle);
    // Masked by the abdomen alone, so the head stays plain. Each stripe leans by 6 units, from x +
    // 3 at the top to x - 3 at the bottom.
    for (const float x : {22.0f, 36.0f, 50.0f}) {
        FillWithin(p, Shape::Capsule({x + 3, 30}, {x - 3, 84}, 4.0f), kWaspAbdomen, kWaspStripe);
    }
    p.Fill(Shape::Ellipse({30, 44}, {10, 3.5f}, -5), Palette::kShine.WithAlpha(0.55f));
    PaintFace(p, {{80, 42}, {90, 42}, {3.8f, 4.8f}, 0.45f, {86, 51}, 6.0f, true, false}, knockedOut);
}

// ---- the shots, pointing up ----

void BubbleShot(Painter& p, float, bool) {
    const Shape bubble = Shape::Circle({50, 50}, 42);
    p.Fill(bubble, Paint::Linear({0, 8}, {0, 92}, Color::White().WithAlpha(0.85f), kBubble));
    p.Stroke(bubble, kFeature * 2.2f, kBubbleRim);
    p.Fill(Shape::Ellipse({36, 32}, {12, 7}, -35), Color::White().WithAlpha(0.9f));
    p.Fill(Shape::Circle({66, 70}, 5), Color::White().WithAlpha(0.6f));
}

// A long diamond, widest at y 160 and so below the middle, which puts the slender end up, the way
// it flies. Size 0.45 by 1.2 gives about 267 grid units of height, enough for the lower tip at
// 262.
void StingerShot(Painter& p, float size, bool) {
    PaintSticker(p, size,
                 {Body(Rounded({{50, 4}, {86, 160}, {50, 262}, {14, 160}}, 6.0f), Lit(kStinger, 4, 262))},
                 kEnemyStyle);
    p.Fill(Rounded({{50, 10}, {62, 60}, {38, 60}}, 3.0f), Palette::kGoldLight);
}

// Fits the 8 by 32 pixel image made in RegisterAll: scaled by 0.08, 400 units of height become 32
// pixels. The strand takes up 30 of the 100 units of width.
void Thread(Painter& p, float, bool) {
    p.Fill(Shape::RoundedRect({35, 0}, {30, 400}, 15), kSilk);
}

// Takes neither size nor flag, so it is not a PartPainter and is called directly. The gold disc of
// radius 39 over the ink one of 46 leaves a ring 7 units wide; a bar and a dot make the "!".
void Alert(Painter& p) {
    p.Fill(Shape::Circle({50, 50}, 46), Palette::kInk);
    p.Fill(Shape::Circle({50, 50}, 39), Paint::Linear({0, 11}, {0, 89}, Palette::kGoldLight, Palette::kGold));
    p.Fill(Shape::RoundedRect({42, 20}, {16, 40}, 8), Palette::kInk);
    p.Fill(Shape::Circle({50, 74}, 8.5f), Palette::kInk);
}

// ---- the table ----

using PartPainter = void (*)(Painter&, float, bool);

// One row for each picture. The grid's height follows from the size: 100 times height over width,
// so 2.0 by 1.6 gives 80 units. Changing that ratio means checking that the painter's shapes still
// fit.
struct SpriteSpec {
    EnemyLook look;
    std::string_view key;
    Vec2 size;   // world units
    Vec2 pivot;  // 0..1 from the top left
    PartPainter paint;
};

constexpr SpriteSpec kSprites[] = {
    {EnemyLook::Beetle, "body", {2.0f, 1.6f}, {0.5f, 0.55f}, BeetleBody},
    {EnemyLook::Beetle, "legs", {2.0f, 0.8f}, {0.5f, 0.1f}, BeetleLegs},
    {EnemyLook::Bee, "body", {1.7f, 1.5f}, {0.5f, 0.6f}, BeeBody},
    {EnemyLook::Bee, "wing", {0.8f, 0.8f}, {0.45f, 0.95f}, BeeWing},
    {EnemyLook::Puff, "body", {2.2f, 1.4f}, {0.5f, 0.6f}, PuffBody},
    {EnemyLook::Puff, "spark", {0.5f, 0.7f}, {0.5f, 0.05f}, PuffSpark},
    {EnemyLook::Spider, "body", {1.5f, 1.5f}, {0.5f, 0.55f}, SpiderBody},
    {EnemyLook::Spider, "legs", {1.0f, 1.0f}, {0.96f, 0.5f}, SpiderLegs},
    {EnemyLook::Bat, "body", {1.3f, 1.2f}, {0.5f, 0.55f}, BatBody},
    {EnemyLook::Bat, "wing", {1.3f, 0.8f}, {0.96f, 0.3f}, BatWing},
    {EnemyLook::Frog, "body", {1.8f, 1.4f}, {0.5f, 0.6f}, FrogBody},
    {EnemyLook::Frog, "pad", {2.4f, 0.7f}, {0.5f, 0.3f}, LilyPad},
    {EnemyLook::Wasp, "body", {2.2f, 1.5f}, {0.5f, 0.55f}, WaspBody},
    {EnemyLook::Wasp, "wing", {0.9f, 0.9f}, {0.45f, 0.95f}, BeeWing},
};

// The rows of kShots are found by position, not by `look`, so their order has to match the values
// of ShotLook. The hit radius is set by hand and doesn't follow a change of size or painting.
struct ShotSpec {
    ShotLook look;
    std::string_view name;
    Vec2 size;
    float radius;  // of the hit area, world units
    PartPainter paint;
};

constexpr ShotSpec kShots[] = {
    {ShotLook::Bubble, "bubble", {0.8f, 0.8f}, 0.36f, BubbleShot},
    {ShotLook::Stinger, "stinger", {0.45f, 1.2f}, 0.25f, StingerShot},
};

// Indexed by the value of EnemyLook. A new look needs its name here and its entry in kSpecs at the
// same position, besides its rows in kSprites.
constexpr std::string_view kLookNames[] = {"beetle", "bee", "puff", "spider", "bat", "frog", "wasp"};

// The index is not checked, so `look` must be one of the named values.
std::string_view LookName(EnemyLook look) {
    return kLookNames[static_cast<std::size_t>(look)];
}

// Matches the exact pair of look and key, since keys such as "body" repeat from creature to
// creature. Returns null when the creature has no such sprite; the pointer otherwise stays valid
// for the whole run, as the table is static.
const SpriteSpec* FindSprite(EnemyLook look, std::string_view key) {
    for (const SpriteSpec& spec : kSprites) {
        if (spec.look == look && spec.key == key) return &spec;
    }
    return nullptr;
}

// The one way from a table row to pixels for creatures and shots. At 64 pixels a world unit, a
// body 2.0 units wide comes to 128 pixels. The lambda adds the knocked-out flag, which the
// painters need and the sticker image call doesn't pass.
PixelImage PaintGrid(Vec2 size, PartPainter paint, bool knockedOut) {
    return PaintStickerImage(size, EnemyArt::kPixelsPerUnit, kGrid,
                             [&](Painter& p, float imageSize) { paint(p, imageSize, knockedOut); });
}

PixelImage PaintSprite(const SpriteSpec& spec, bool knockedOut) {
    return PaintGrid(spec.size, spec.paint, knockedOut);
}

// Direct indexing with no check, so a value outside the table's two rows is not allowed.
const ShotSpec& FindShot(ShotLook look) {
    return kShots[static_cast<std::size_t>(look)];
}

// Each creature's parts, back to front, and how it moves at rest: {strides per second, bob, squash,
// head tilt, leg swing, tail swing}.
const EnemyLookSpec kSpecs[] = {
    {{{"LegsFar", "legs", {0.12f, -0.22f}, 0, RigRole::Leg, 0.5f, 1.0f, false, Color::Hex(0xC9C0DD)},
      {"Body", "body", {0.0f, 0.05f}, 1, RigRole::Body},
      {"LegsNear", "legs", {-0.04f, -0.28f}, 2, RigRole::Leg}},
     {2.4f, 0.05f, 0.05f, 0.0f, 22.0f, 0.0f}},
    {{{"WingFar", "wing", {-0.28f, 0.42f}, 0, RigRole::Leg, 0.15f, 1.0f, false, Color::Hex(0xDDE8F4)},
      {"Body", "body", {0.0f, 0.0f}, 1, RigRole::Body, 0.0f, 0.5f},
      {"WingNear", "wing", {-0.1f, 0.42f}, 2, RigRole::Leg}},
     {6.0f, 0.06f, 0.02f, 0.0f, 32.0f, 0.0f}},
    {{{"Body", "body", {0.0f, 0.1f}, 1, RigRole::Body},
      {"Spark", "spark", {0.05f, -0.35f}, 0, RigRole::Tail}},
     {0.8f, 0.14f, 0.06f, 0.0f, 0.0f, 14.0f}},
    {{{"LegsLeft", "legs", {-0.35f, 0.0f}, 0, RigRole::Leg},
      {"LegsRight", "legs", {0.35f, 0.0f}, 0, RigRole::Leg, 0.5f, 1.0f, true},
      {"Body", "body", {0.0f, 0.0f}, 1, RigRole::Head}},
     {1.2f, 0.0f, 0.0f, 7.0f, 12.0f, 0.0f},
     true},
    {{{"WingLeft", "wing", {-0.45f, 0.12f}, 0, RigRole::Leg},
      {"WingRight", "wing", {0.45f, 0.12f}, 0, RigRole::Leg, 0.5f, 1.0f, true},
      {"Body", "body", {0.0f, 0.0f}, 1, RigRole::Body, 0.0f, 0.6f}},
     {3.2f, 0.1f, 0.03f, 0.0f, 28.0f, 0.0f}},
    {{{"Pad", "pad", {0.0f, -0.55f}, 0, RigRole::Body, 0.0f, 0.3f},
      {"Body", "body", {0.0f, 0.0f}, 1, RigRole::Body}},
     {0.9f, 0.04f, 0.08f, 0.0f, 0.0f, 0.0f},
     false,
     {0.0f, -0.15f}},
    {{{"WingFar", "wing", {0.0f, 0.25f}, 0, RigRole::Leg, 0.15f, 1.0f, false, Color::Hex(0xDDE8F4)},
      {"Body", "body", {0.0f, 0.0f}, 1, RigRole::Body, 0.0f, 0.5f},
      {"WingNear", "wing", {0.2f, 0.25f}, 2, RigRole::Leg}},
     {7.0f, 0.07f, 0.02f, 0.0f, 34.0f, 0.0f},
     false,
     {-0.95f, -0.3f}},
};

}  // namespace

// The specs hold vectors and are built at start-up, so don't call this while another source file's
// static objects are being initialised: the order between files isn't fixed. The reference stays
// valid until the program ends.
const EnemyLookSpec& EnemyArt::Spec(EnemyLook look) {
    return kSpecs[static_cast<std::size_t>(look)];
}

std::string EnemyArt::SpriteName(EnemyLook look, std::string_view sprite) {
    return "enemy/" + std::string(LookName(look)) + "/" + std::string(sprite);
}

// For the beetle this is "enemy/beetle/knockedOut". It is only a library name: kSprites has no
// such key, so painting one directly takes the key "body" with the knocked-out flag set.
std::string EnemyArt::KnockedOutName(EnemyLook look) {
    return SpriteName(look, "knockedOut");
}

std::string EnemyArt::ShotName(ShotLook shot) {
    return "enemy/shot/" + std::string(FindShot(shot).name);
}

float EnemyArt::ShotRadius(ShotLook shot) {
    return FindShot(shot).radius;
}

PixelImage EnemyArt::PaintShot(ShotLook shot) {
    const ShotSpec& spec = FindShot(shot);
    return PaintGrid(spec.size, spec.paint, false);
}

// The flag reaches any part's painter, but only those of the bodies, which have a face, act on it;
// legs, wings and the like come out the same.
PixelImage EnemyArt::Paint(EnemyLook look, std::string_view sprite, bool knockedOut) {
    const SpriteSpec* spec = FindSprite(look, sprite);
    return spec ? PaintSprite(*spec, knockedOut) : PixelImage{};
}

// Registers 25 names: 14 creature parts, 7 knocked-out bodies, 2 shots, the alert and the thread.
// The painting sits in lambdas, so nothing is drawn here.
void EnemyArt::RegisterAll(SpriteLibrary& library) {
    for (const SpriteSpec& spec : kSprites) {
        // Capturing `spec` by reference is sound because it refers to a row of a static table, not
        // to a loop copy. Looping by value would leave the stored lambda with a dangling
        // reference.
        library.Register(SpriteName(spec.look, spec.key),
                         {[&spec] { return PaintSprite(spec, false); }, kPixelsPerUnit, spec.pivot});
        // The knocked-out body shares size and pivot with the normal one, so swapping the two
        // doesn't shift the creature. The test is for the sprite key "body", in lower case, not
        // for the part name "Body".
        if (spec.key == "body") {
            library.Register(KnockedOutName(spec.look),
                             {[&spec] { return PaintSprite(spec, true); }, kPixelsPerUnit, spec.pivot});
        }
    }
    for (const ShotSpec& spec : kShots) {
        library.Register(ShotName(spec.look), {[&spec] { return PaintShot(spec.look); }, kPixelsPerUnit});
    }
    library.Register(kAlertSprite, {[] {
                                        // At 64 pixels a unit, 96 pixels make the sign 1.5 world
                                        // units across.
                                        constexpr int kSize = 96;
                                        PixelImage image(kSize, kSize);
                                        Painter p(image);
                                        p.Scale(static_cast<float>(kSize) / kGrid);
                                        Alert(p);
                                        return image;
                                    },
                                    kPixelsPerUnit});
    // The pivot at the bottom middle, (0.5, 1), makes the strand grow upwards from the creature
    // when it is stretched. Since stretching sets its length, a small image is enough.
    library.Register(kThreadSprite, {[] {
                                         PixelImage image(8, 32);
                                         Painter p(image);
                                         p.Scale(8.0f / kGrid);
                                         Thread(p, 8.0f, false);
                                         return image;
                                     },
                                     kPixelsPerUnit,
                                     {0.5f, 1.0f}});
}

}  // namespace qb
