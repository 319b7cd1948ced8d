// A pet's head: ears, the round head with its face patch and markings, big eyes, cheeks and snout.
#include "pets/PetHeadArt.h"

#include <cmath>
#include <optional>

#include "platform/Palette.h"

namespace qb {
namespace {

// Lengths below are shares of the head radius, offsets from the head's centre or the face's centre.
constexpr Vec2 kHeadRadii{1.05f, 0.96f};  // a touch wider than tall: chubby cheeks

// --- ears -------------------------------------------------------------------------------------
// Ear directions are degrees from straight up, positive towards the face. Ears are spread about an
// axis nudged towards the face, like the features.
constexpr float kEarAxisForward = 0.06f;
// The nub's centre lies inside the head's ellipse, so the head painted afterwards hides its lower
// part. It reaches 0.9 + 0.25 = 1.15 head radii from the ear axis.
constexpr float kNubAngle = 50.0f, kNubDistance = 0.9f, kNubRadius = 0.25f, kNubInnerRadius = 0.13f;
// Measures of a triangular ear: its angle from straight up, mirrored for the back ear, the
// distances of base and tip from the ear axis, half the base's width and the corner rounding. All
// but the angle are shares of the head radius.
struct TriangleEar {
    float angle, baseDistance, tipDistance, halfBase, corner;
};
constexpr TriangleEar kPointedEar{38.0f, 0.72f, 1.48f, 0.36f, 0.1f};
constexpr TriangleEar kBigEar{33.0f, 0.7f, 1.75f, 0.44f, 0.12f};
// Multiplies the ear's angle for the tip alone: a pointed ear has its base at 38 degrees and its
// tip at 38 * 1.08 = 41.04.
constexpr float kEarTipSplay = 1.08f;  // the tip leans out a little further than the base
// The base is a lift along the ear in head radii, the reach a share of the way from the outer base
// to the tip, and the width a share of the outer one.
constexpr float kInnerEarBase = 0.1f, kInnerEarReach = 0.74f, kInnerEarWidth = 0.55f;
constexpr float kBigEarTipRadius = 0.5f;  // the dark tip: the ear within this distance of its point
// Long ears are not mirrored: the back one leans 20 degrees backwards and the front one 10 degrees
// forwards.
constexpr float kLongEarBackAngle = -20.0f, kLongEarFrontAngle = 10.0f;
// The centre of the ellipse. With a half length of 0.6 the ear runs from 0.78, inside the head, to
// 1.98 head radii.
constexpr float kLongEarDistance = 1.38f;
constexpr Vec2 kLongEarRadii{0.22f, 0.6f}, kLongInnerRadii{0.11f, 0.44f};
constexpr float kLongInnerRise = 0.06f;
constexpr Vec2 kFloppyEarAt{0.88f, 0.1f};  // either side, x mirrored
constexpr Vec2 kFloppyEarRadii{0.28f, 0.52f};
constexpr float kFloppyEarTilt = 16.0f;  // the lower end hangs outwards
constexpr float kTuftBase = 0.86f;       // above the head's centre
constexpr float kTuftAngles[] = {-38.0f, -14.0f, 10.0f};
// From the tuft's base to each feather's centre. With the half length of 0.21 a feather starts
// 0.03 behind the base, so the three share a root, and ends 0.39 from it.
constexpr float kTuftReach = 0.18f;
constexpr Vec2 kTuftRadii{0.07f, 0.21f};
constexpr float kInnerEarLightening = 0.35f;

// --- quills over the back of the head ---------------------------------------------------------
constexpr Vec2 kQuillCentre{-0.08f, 0.0f};
// From straight up, back over the head and down to 35 degrees below the horizontal behind it.
constexpr float kQuillFirst = 0.0f, kQuillLast = -125.0f;
// Eleven quills over 125 degrees stand 12.5 degrees apart. Each base is 20 degrees wide, so
// neighbours overlap by 7.5 and leave no gap; fewer or narrower quills could open one.
constexpr int kQuillCount = 11;
// The base at 0.8 lies under the head, which is painted over it; the tip at 1.26 shows outside.
constexpr float kQuillTip = 1.26f, kQuillBase = 0.8f, kQuillHalfAngle = 10.0f, kQuillCorner = 0.04f;
constexpr float kQuillSweep = 18.0f;  // tips lean back from straight out, like combed quills
constexpr float kQuillStreakStart = 0.86f, kQuillStreakEnd = 1.12f;  // lighter streak along each quill
constexpr float kStreakLeanFrom = 0.5f, kStreakLeanTo = 0.8f;        // of the sweep: streaks lean back less
constexpr float kQuillStreakWidth = 0.45f;                           // of the outline
constexpr float kQuillStreakAlpha = 0.7f;

// --- face ---------------------------------------------------------------------------------------
constexpr Vec2 kQuillFace{0.08f, -0.14f}, kQuillFaceRadii{0.82f, 0.72f};
// Face shapes may overhang the head's edge, because the patch is filled through the head's mask.
constexpr Vec2 kLowerFace{0.12f, -0.46f}, kLowerFaceRadii{0.82f, 0.42f};
constexpr Vec2 kMuzzle{0.56f, -0.3f}, kMuzzleRadii{0.5f, 0.25f};
constexpr float kMuzzleTilt = 6.0f;
// The pads' centres are 0.2 apart and their radii add up to 0.26, so the two merge into one shape
// in the middle.
constexpr float kWhiskerPadSpread = 0.1f, kWhiskerPadDrop = 0.27f, kWhiskerPadRadius = 0.13f;
constexpr float kStripeRadius = 0.065f;
// Tabby stripes run down the forehead from its top, the middle one longest.
struct ForeheadStripe {
    float x, bottom;  // across from the face's centre, down to above the head's centre
};
constexpr ForeheadStripe kStripes[] = {{-0.24f, 0.66f}, {0.0f, 0.56f}, {0.24f, 0.66f}};
constexpr float kStripeTop = 1.0f;
// Larger than the eye's 0.15 by 0.19, so a ring of the patch 0.14 wide at the sides and 0.12 above
// and below stays visible around it.
constexpr Vec2 kEyePatchRadii{0.29f, 0.31f};
struct Spot {
    Vec2 at;
    float radius;
};
constexpr Spot kHeadSpots[] = {{{-0.45f, 0.62f}, 0.12f}, {{-0.2f, 0.82f}, 0.08f}};

// On the upper left, the side PetBrush lights its fur from.
constexpr Vec2 kHeadGloss{-0.42f, 0.52f}, kHeadGlossRadii{0.22f, 0.1f};
constexpr float kHeadGlossTilt = 35.0f;

constexpr float kEyeSpread = 0.36f, kEyeRise = 0.02f;
constexpr Vec2 kEyeRadii{0.15f, 0.19f};
constexpr float kFrontEyeNarrowing = 0.92f;  // the eye nearer the turn is seen a little from the side
constexpr float kCheekSpread = 0.62f, kCheekDrop = 0.26f;
constexpr Vec2 kCheekRadii{0.18f, 0.11f};

// Lines on the face, as shares of the outline width.
constexpr float kMouthWidth = 0.6f;
constexpr float kWhiskerWidth = 0.32f;
constexpr float kWhiskerAlpha = 0.7f;

constexpr float kNoseTint = 0.35f;          // the nose is the outline ink, deepened
constexpr Vec2 kNoseShineAt{-0.3f, 0.35f};  // of the nose's radius, from its centre
constexpr float kNoseShine = 0.3f;          // shine dot, of the nose's radius

// Pointy snout: the nose caps the muzzle's tip, a small smile underneath.
constexpr float kPointyNoseRadius = 0.12f, kPointyNoseInset = 0.06f;
constexpr Vec2 kPointySmile{0.06f, -0.1f};  // from the muzzle's centre
constexpr float kPointySmileRadius = 0.13f;
// Smiles are the lower part of a circle: degrees counter-clockwise from +x, the start and the sweep.
constexpr float kSmileFrom = 200.0f, kSmileSweep = 110.0f;

// Button and whiskered snouts: a little nose, a "w" mouth; buck teeth for the button.
constexpr Vec2 kSmallNose{0.0f, -0.15f};
constexpr float kSmallNoseHalfWidth = 0.09f, kSmallNoseHeight = 0.08f, kSmallNoseCorner = 0.03f;
constexpr float kMouthStem = 0.05f, kMouthLobe = 0.075f;
constexpr Vec2 kTeethSize{0.1f, 0.085f};
constexpr float kTeethCorner = 0.025f;
constexpr Vec2 kSmallNoseShine{-0.3f, -0.25f};  // of the nose's half width, from its top middle
constexpr float kSmallNoseShineRadius = 0.3f;
constexpr float kKittenNoseTint = 0.2f;
// Across from the face's centre, on both sides. The outer end lies beyond the head's silhouette,
// which is why Bounds adds the whiskers separately.
constexpr float kWhiskerStart = 0.3f, kWhiskerEnd = 1.14f;
constexpr float kWhiskerRows[] = {-0.07f, 0.0f, 0.07f};
// The outer rows start 0.07 from the middle one and end 0.07 * 2.2 = 0.154 from it.
constexpr float kWhiskerFan = 2.2f;  // outer ends spread this much wider than the roots
constexpr float kWhiskerDrop = 0.24f;

// Beak: an upper bill over a smaller lower one.
constexpr Vec2 kBill{0.14f, -0.27f}, kBillRadii{0.33f, 0.15f};
// Its lower edge is near -0.48 and the upper bill's near -0.42, so a thin strip of it shows
// underneath.
constexpr Vec2 kLowerBill{0.12f, -0.38f}, kLowerBillRadii{0.25f, 0.1f};
constexpr float kBillTilt = 4.0f;
constexpr float kLowerBillShade = 0.18f;
constexpr float kNostrilSpread = 0.1f, kNostrilRise = 0.05f, kNostrilRadius = 0.022f;
constexpr float kNostrilTint = 0.4f;

// Pup muzzle: a round pad, a big nose on top, a tongue peeking out.
constexpr Vec2 kPupMuzzle{0.06f, -0.25f}, kPupMuzzleRadii{0.36f, 0.25f};
constexpr float kPupMuzzleOutline = 0.6f;
constexpr Vec2 kPupNose{0.08f, -0.13f}, kPupNoseRadii{0.14f, 0.095f};
constexpr float kPupMouthDrop = 0.12f;
// It spans -0.285 to -0.455 below the face's centre, so it peeks out under the mouth's curves and
// still ends on the muzzle pad, whose lower edge is at -0.5.
constexpr Vec2 kTongue{0.1f, -0.37f}, kTongueRadii{0.075f, 0.085f};
constexpr float kTongueTint = 0.3f;

/// The head's centre, the face's centre and the radius every share above is of.
struct HeadFrame {
    // The two centres are kept apart because ears, quills, spots and gloss hang on the head, while
    // the eyes, cheeks and snout follow the face.
    Vec2 center, face;
    float r;
    // C places a share from the head's centre, F from the face's. Radii scales without moving, for
    // sizes. Mixing up C and F shifts a feature by the distance between the two centres.
    Vec2 C(Vec2 share) const { return center + share * r; }
    Vec2 F(Vec2 share) const { return face + share * r; }
    Vec2 Radii(Vec2 share) const { return share * r; }
};

HeadFrame FrameOf(const PetLayout& layout) {
    return {layout.headCenter(), layout.faceCenter(), layout.headRadius()};
}

// Used by both Paint and Silhouette, so what is drawn and what is reported as covered stay the
// same.
Shape HeadRound(const HeadFrame& f) {
    return Shape::Ellipse(f.center, f.Radii(kHeadRadii));
}

// Serves three uses that must coincide: the head's outline, its silhouette and the lighter patch
// on the muzzle.
Shape PointyMuzzle(const HeadFrame& f) {
    return Shape::Ellipse(f.F(kMuzzle), f.Radii(kMuzzleRadii), kMuzzleTilt);
}

// `corner` is a length in world units, so callers multiply their share by the head radius first.
Shape Polygon(std::initializer_list<Vec2> points, float corner) {
    const std::vector<Vec2> list(points);
    return Shape::FromPath(Path::RoundedPolygon(list, corner));
}

// `inner` is empty for floppy ears and tuft feathers, which have one colour. `tip` is the ear's
// far point; PaintEars reads it to centre the dark tip of big ears.
struct Ear {
    Shape outer;
    std::optional<Shape> inner;
    Vec2 tip;
};

// Builds the ear of one side, -1 for the back and 1 for the front. The sign flips the angle, which
// mirrors the ear about the vertical through `axis`.
Ear TriangleEarShape(const HeadFrame& f, Vec2 axis, const TriangleEar& style, float side) {
    const Vec2 dir = PetBrush::FromUp(side * style.angle);
    // The ear's direction turned a quarter clockwise: for an ear pointing straight up, (0, 1), it
    // is (1, 0), along the base.
    const Vec2 across{dir.y, -dir.x};
    const Vec2 base = axis + dir * (style.baseDistance * f.r);
    const Vec2 tip = axis + PetBrush::FromUp(side * style.angle * kEarTipSplay) * (style.tipDistance * f.r);
    const float half = style.halfBase * f.r;
    // The three corners are the two ends of the base and the tip; rounding then pulls the drawn
    // point in a little from `tip`.
    Ear ear{Polygon({base - across * half, tip, base + across * half}, style.corner * f.r), std::nullopt,
            tip};
    // The inner triangle starts a little up the ear and stops at 74% of the way to the tip, which
    // leaves a rim of fur. For a pointed ear its half base is 0.36 * 0.55 = 0.198 head radii.
    const Vec2 innerBase = base + dir * (kInnerEarBase * f.r);
    const Vec2 innerTip = base + (tip - base) * kInnerEarReach;
    const float innerHalf = half * kInnerEarWidth;
    ear.inner = Polygon({innerBase - across * innerHalf, innerTip, innerBase + across * innerHalf},
                        style.corner * f.r * kInnerEarWidth);
    return ear;
}

// Gives the ears from back to front, so PaintEars lays the front ear over the back one where they
// meet. Silhouette uses the same list, so a new style added here shows up in both.
std::vector<Ear> Ears(const HeadFrame& f, EarStyle style) {
    const Vec2 axis = f.C({kEarAxisForward, 0.0f});
    std::vector<Ear> ears;
    for (const float side : {-1.0f, 1.0f}) {
        switch (style) {
            case EarStyle::Nubs: {
                const Vec2 dir = PetBrush::FromUp(side * kNubAngle);
                const Vec2 at = axis + dir * (kNubDistance * f.r);
                ears.push_back({Shape::Circle(at, kNubRadius * f.r), Shape::Circle(at, kNubInnerRadius * f.r),
                                at + dir * (kNubRadius * f.r)});
                break;
            }
            case EarStyle::Pointed:
                ears.push_back(TriangleEarShape(f, axis, kPointedEar, side));
                break;
            case EarStyle::Big:
                ears.push_back(TriangleEarShape(f, axis, kBigEar, side));
                break;
            case EarStyle::Long: {
                // Here the side merely picks one of two angles, since they already carry their own
                // signs.
                const float angle = side < 0 ? kLongEarBackAngle : kLongEarFrontAngle;
                const Vec2 dir = PetBrush::FromUp(angle);
                const Vec2 at = axis + dir * (kLongEarDistance * f.r);
                // The angle is negated because FromUp turns clockwise towards +x while shapes
                // rotate counter-clockwise. Without the minus the ellipse would lean against its
                // own direction.
                ears.push_back(
                    {Shape::Ellipse(at, f.Radii(kLongEarRadii), -angle),
                     Shape::Ellipse(at + dir * (kLongInnerRise * f.r), f.Radii(kLongInnerRadii), -angle),
                     at + dir * (kLongEarRadii.y * f.r)});
                break;
            }
            case EarStyle::Floppy: {
                // The sideways offset is mirrored and the height is not. The tilt below takes the
                // side's sign as well, so both lower ends swing away from the face.
                const Vec2 at = axis + Vec2{side * kFloppyEarAt.x, kFloppyEarAt.y} * f.r;
                ears.push_back({Shape::Ellipse(at, f.Radii(kFloppyEarRadii), side * kFloppyEarTilt),
                                std::nullopt, at - Vec2{0.0f, kFloppyEarRadii.y * f.r}});
                break;
            }
            // Nothing per side: a tuft is one group of three feathers, added once after the loop.
            case EarStyle::Tuft:
                break;
        }
    }
    if (style == EarStyle::Tuft) {
        const Vec2 base = axis + Vec2{0.0f, kTuftBase * f.r};
        for (const float angle : kTuftAngles) {
            const Vec2 dir = PetBrush::FromUp(angle);
            ears.push_back({Shape::Ellipse(base + dir * (kTuftReach * f.r), f.Radii(kTuftRadii), -angle),
                            std::nullopt, base + dir * ((kTuftReach + kTuftRadii.y) * f.r)});
        }
    }
    return ears;
}

// One quill and its highlight: the spike joins the others into one blob, and the two streak points
// are kept for a line drawn on top.
struct Quill {
    Shape spike;
    Vec2 streakFrom, streakTo;
};

std::vector<Quill> Quills(const HeadFrame& f) {
    std::vector<Quill> quills;
    const Vec2 root = f.C(kQuillCentre);
    for (int i = 0; i < kQuillCount; ++i) {
        // Dividing by the count less one puts the last quill exactly on the final angle: quill 0
        // is at 0 degrees, quill 5 at -62.5 and quill 10 at -125. The count must therefore stay
        // above one.
        const float angle =
            kQuillFirst + (kQuillLast - kQuillFirst) * static_cast<float>(i) / (kQuillCount - 1);
        // The tip is turned back by the sweep while the base stays centred on the quill's angle,
        // so the first quill, rooted straight up, points 18 degrees backwards.
        const Vec2 tip = root + PetBrush::FromUp(angle - kQuillSweep) * (kQuillTip * f.r);
        quills.push_back(
            {Polygon({root + PetBrush::FromUp(angle - kQuillHalfAngle) * (kQuillBase * f.r), tip,
                      root + PetBrush::FromUp(angle + kQuillHalfAngle) * (kQuillBase * f.r)},
                     kQuillCorner * f.r),
             root + PetBrush::FromUp(angle - kQuillSweep * kStreakLeanFrom) * (kQuillStreakStart * f.r),
             root + PetBrush::FromUp(angle - kQuillSweep * kStreakLeanTo) * (kQuillStreakEnd * f.r)});
    }
    return quills;
}

// Decides whether Paint draws the ears before or after the head. Floppy ears hang over its sides;
// the others have their roots hidden by it.
bool EarsInFront(EarStyle style) {
    return style == EarStyle::Floppy;
}

void PaintEars(PetBrush& brush, const HeadFrame& f, const PetAppearance& look) {
    const PetPalette& palette = brush.palette();
    // Floppy ears are wholly in the accent colour; the rest match the fur.
    const Color skin = look.ears == EarStyle::Floppy ? palette.accent : palette.fur;
    for (const Ear& ear : Ears(f, look.ears)) {
        // Each ear is outlined on its own, so overlapping ears keep a line between them, and its
        // mask confines the inner ear and the dark tip.
        const CoverageMask mask = brush.Outlined({ear.outer}, PetBrush::Fur(skin, ear.outer.Bounds()));
        if (ear.inner) {
            const Color inner = look.ears == EarStyle::Big
                                    ? palette.belly
                                    : Palette::Lighter(palette.cheek, kInnerEarLightening);
            brush.FillWithin(mask, {*ear.inner}, inner);
        }
        // Painted after the inner ear because it covers part of it: the inner triangle ends about
        // 0.27 head radii from the point, well within the circle's 0.5.
        if (look.ears == EarStyle::Big)
            brush.FillWithin(mask, {Shape::Circle(ear.tip, kBigEarTipRadius * f.r)}, palette.accent);
        // Comes last so that the light and shade run over the markings too.
        brush.Round(mask, skin);
    }
}

void PaintQuills(PetBrush& brush, const HeadFrame& f) {
    const PetPalette& palette = brush.palette();
    std::vector<Shape> spikes;
    const std::vector<Quill> quills = Quills(f);
    for (const Quill& quill : quills) spikes.push_back(quill.spike);
    // The spikes go in together, so one outline rings the whole crest instead of each quill. The
    // fur's radius reaches the tips, so the shading spans the crest.
    brush.Outlined(spikes, PetBrush::Fur(palette.fur, f.center, kQuillTip * f.r));
    // A second pass, since the streaks must lie on top of the finished fill.
    for (const Quill& quill : quills) {
        brush.Line(Path().MoveTo(quill.streakFrom).LineTo(quill.streakTo),
                   brush.outline() * kQuillStreakWidth, palette.accent.WithAlpha(kQuillStreakAlpha));
    }
}

/// The lighter face: all of it under quills, the lower face and muzzle of a pointy snout, whisker pads.
std::vector<Shape> FacePatch(const HeadFrame& f, const PetAppearance& look) {
    std::vector<Shape> patch;
    // Coat and snout are tested independently, so their shapes add up: quills with a pointy snout
    // give three, which Paint fills together as one patch.
    if (look.coat == CoatStyle::Quills)
        patch.push_back(Shape::Ellipse(f.F(kQuillFace), f.Radii(kQuillFaceRadii)));
    if (look.snout == SnoutStyle::Pointy) {
        patch.push_back(Shape::Ellipse(f.F(kLowerFace), f.Radii(kLowerFaceRadii)));
        patch.push_back(PointyMuzzle(f));
    }
    if (look.snout == SnoutStyle::Whiskered || look.snout == SnoutStyle::Button) {
        for (const float side : {-1.0f, 1.0f}) {
            patch.push_back(
                Shape::Circle(f.F({side * kWhiskerPadSpread, -kWhiskerPadDrop}), kWhiskerPadRadius * f.r));
        }
    }
    return patch;
}

// Gives shapes alone; Paint fills them in the accent colour inside the head's mask.
std::vector<Shape> HeadMarkings(const HeadFrame& f, Markings markings) {
    std::vector<Shape> shapes;
    switch (markings) {
        case Markings::Stripes:
            for (const ForeheadStripe& stripe : kStripes) {
                // Sideways the stripes follow the face's centre, so they sit between the eyes, but
                // their heights are from the head's centre, so they start at its top.
                const float across = f.face.x + stripe.x * f.r;
                shapes.push_back(Shape::Capsule({across, f.center.y + kStripeTop * f.r},
                                                {across, f.center.y + stripe.bottom * f.r},
                                                kStripeRadius * f.r));
            }
            break;
        case Markings::Patch:
            // Around the back eye alone, at the same offset PaintFace uses for that eye; moving
            // one means moving the other.
            shapes.push_back(Shape::Ellipse(f.F({-kEyeSpread, kEyeRise}), f.Radii(kEyePatchRadii)));
            break;
        case Markings::Spots:
            for (const Spot& spot : kHeadSpots)
                shapes.push_back(Shape::Circle(f.C(spot.at), spot.radius * f.r));
            break;
        // Socks leave the head plain.
        case Markings::None:
        case Markings::Socks:
            break;
    }
    return shapes;
}

Color NoseColor(const PetPalette& palette) {
    return Palette::Darker(palette.outline, kNoseTint);
}

/// A dark round nose of about `size` radius around `center`, with a shine dot.
void Nose(PetBrush& brush, const Shape& nose, Vec2 center, float size) {
    // Filled without an outline, as its colour is already the outline's ink, darkened. `size`
    // scales and places the shine and does not change the nose's own shape.
    brush.painter().Fill(nose, NoseColor(brush.palette()));
    brush.painter().Fill(Shape::Circle(center + kNoseShineAt * size, size * kNoseShine), Palette::kShine);
}

/// A "w": two little arcs meeting under the nose.
Path WMouth(Vec2 top, float lobe) {
    Path mouth;
    // Starts at the middle, angle 0 of the left circle, and turns clockwise through its lowest
    // point to the far left.
    mouth.ArcTo(top + Vec2{-lobe, 0.0f}, lobe, 0.0f, -180.0f);
    // Brings the pen back to the middle from the left end, so the right arc starts there rather
    // than being joined across the mouth.
    mouth.MoveTo(top);
    // Mirrors the first arc: the middle is at 180 degrees of the right circle, and a positive
    // sweep runs through the bottom to the far right.
    mouth.ArcTo(top + Vec2{lobe, 0.0f}, lobe, 180.0f, 180.0f);
    return mouth;
}

// Draws the snout over the finished head and without its mask, so whiskers, bills and noses can
// reach past the head's edge.
void PaintSnout(PetBrush& brush, const HeadFrame& f, const PetAppearance& look) {
    const PetPalette& palette = brush.palette();
    Painter& p = brush.painter();
    const float mouthWidth = brush.outline() * kMouthWidth;
    switch (look.snout) {
        case SnoutStyle::Pointy: {
            const Vec2 muzzle = f.F(kMuzzle);
            // The nose's centre lies 0.5 - 0.06 = 0.44 head radii along the tilted muzzle. With a
            // radius of 0.12 it ends 0.06 beyond the muzzle, capping its point.
            const Vec2 tip =
                muzzle + Vec2::Rotate({(kMuzzleRadii.x - kPointyNoseInset) * f.r, 0.0f}, kMuzzleTilt);
            const float nose = kPointyNoseRadius * f.r;
            Nose(brush, Shape::Circle(tip, nose), tip, nose);
            const Vec2 smile = muzzle + kPointySmile * f.r;
            // The arc runs from 200 to 310 degrees: 70 degrees behind its lowest point and 40
            // ahead of it, so the smile rises further towards the back.
            brush.Line(Path().ArcTo(smile, kPointySmileRadius * f.r, kSmileFrom, kSmileSweep), mouthWidth,
                       palette.outline);
            break;
        }
        case SnoutStyle::Button:
        case SnoutStyle::Whiskered: {
            const Vec2 nose = f.F(kSmallNose);
            const float half = kSmallNoseHalfWidth * f.r;
            // `nose` is the middle of the nose's top edge, so this is its lower point, where the
            // stem of the mouth begins. The two curves then meet at `junction`.
            const Vec2 mouthTop = nose - Vec2{0.0f, kSmallNoseHeight * f.r};
            const Vec2 junction = mouthTop - Vec2{0.0f, kMouthStem * f.r};
            // Whiskers go first, so the mouth and nose lie over them.
            if (look.snout == SnoutStyle::Whiskered) {
                for (const float side : {-1.0f, 1.0f}) {
                    for (const float row : kWhiskerRows) {
                        const Vec2 from = f.F({side * kWhiskerStart, -kWhiskerDrop + row});
                        const Vec2 to = f.F({side * kWhiskerEnd, -kWhiskerDrop + row * kWhiskerFan});
                        brush.Line(Path().MoveTo(from).LineTo(to), brush.outline() * kWhiskerWidth,
                                   palette.outline.WithAlpha(kWhiskerAlpha));
                    }
                }
            }
            brush.Line(Path().MoveTo(mouthTop).LineTo(junction), mouthWidth, palette.outline);
            brush.Line(WMouth(junction, kMouthLobe * f.r), mouthWidth, palette.outline);
            if (look.snout == SnoutStyle::Button) {
                // Buck teeth hang from where the mouth's two curves meet.
                const Vec2 size = f.Radii(kTeethSize);
                // The rectangle is placed by its lower left corner, half a width left of and one
                // height below the junction, so its top edge touches the mouth. The outline share
                // equals the mouth lines' width.
                brush.Outlined(
                    {Shape::RoundedRect(junction - Vec2{size.x * 0.5f, size.y}, size, kTeethCorner * f.r)},
                    palette.belly, palette.outline, kMouthWidth);
            }
            const Color noseColor = look.snout == SnoutStyle::Button
                                        ? palette.cheek
                                        : Palette::Darker(palette.cheek, kKittenNoseTint);
            // A triangle pointing down, its corner at the start of the mouth's stem. It is painted
            // after the stem and covers the line's round end there.
            p.Fill(Polygon({nose + Vec2{-half, 0.0f}, nose + Vec2{half, 0.0f}, mouthTop},
                           kSmallNoseCorner * f.r),
                   noseColor);
            p.Fill(Shape::Circle(nose + kSmallNoseShine * half, kSmallNoseShineRadius * half),
                   Palette::kShine);
            break;
        }
        case SnoutStyle::Beak: {
            const Color lower = Palette::Darker(palette.accent, kLowerBillShade);
            // The lower bill goes first so that the upper one, with its outline, overlaps it.
            brush.Outlined({Shape::Ellipse(f.F(kLowerBill), f.Radii(kLowerBillRadii), kBillTilt)},
                           PetBrush::Fur(lower, f.F(kLowerBill), kLowerBillRadii.x * f.r));
            const CoverageMask bill =
                brush.Outlined({Shape::Ellipse(f.F(kBill), f.Radii(kBillRadii), kBillTilt)},
                               PetBrush::Fur(palette.accent, f.F(kBill), kBillRadii.x * f.r));
            // Shades the upper bill before the nostrils are added, which keeps their dots evenly
            // dark.
            brush.Round(bill, palette.accent);
            for (const float side : {-1.0f, 1.0f}) {
                p.Fill(Shape::Circle(f.F(kBill + Vec2{side * kNostrilSpread, kNostrilRise}),
                                     kNostrilRadius * f.r),
                       Palette::Darker(palette.accent, kNostrilTint));
            }
            break;
        }
        case SnoutStyle::Muzzle: {
            // The muzzle pad is a blob of its own with a thinner outline, unlike the pointy
            // muzzle, which is part of the head's shape.
            const CoverageMask muzzle =
                brush.Outlined({Shape::Ellipse(f.F(kPupMuzzle), f.Radii(kPupMuzzleRadii))},
                               PetBrush::Fur(palette.belly, f.F(kPupMuzzle), kPupMuzzleRadii.x * f.r),
                               palette.outline, kPupMuzzleOutline);
            brush.Round(muzzle, palette.belly);
            const Vec2 nose = f.F(kPupNose);
            const Vec2 mouthTop = nose - Vec2{0.0f, kPupMouthDrop * f.r};
            // The tongue lies under the mouth's lines, so it seems to come out from behind them.
            p.Fill(Shape::Ellipse(f.F(kTongue), f.Radii(kTongueRadii)),
                   Palette::Darker(palette.cheek, kTongueTint));
            brush.Line(Path().MoveTo(nose).LineTo(mouthTop), mouthWidth, palette.outline);
            brush.Line(WMouth(mouthTop, kMouthLobe * f.r), mouthWidth, palette.outline);
            // Last, because the mouth's stem starts at the nose's centre and its upper part must
            // be hidden.
            Nose(brush, Shape::Ellipse(nose, f.Radii(kPupNoseRadii)), nose, kPupNoseRadii.x * f.r);
            break;
        }
    }
}

// Cheeks come first, so whiskers pass over them, and the eyes last, so nothing of the face covers
// them.
void PaintFace(PetBrush& brush, const HeadFrame& f, const PetAppearance& look) {
    for (const float side : {-1.0f, 1.0f}) {
        brush.Cheek(f.F({side * kCheekSpread, -kCheekDrop}), f.Radii(kCheekRadii));
    }
    PaintSnout(brush, f, look);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 radii = f.Radii(kEyeRadii);
        // The front eye is 0.15 * 0.92 = 0.138 head radii across its half width; its height is
        // unchanged.
        brush.Eye(f.F({side * kEyeSpread, kEyeRise}),
                  side > 0 ? Vec2{radii.x * kFrontEyeNarrowing, radii.y} : radii);
    }
}

}  // namespace

// Holds the shapes that make up the head's outer form, without outlines or whiskers. PetDirtArt
// clips its dirt to it and Bounds measures it, so a new part that sticks out of the head belongs
// here too.
std::vector<Shape> PetHeadArt::Silhouette(const PetLayout& layout) {
    const HeadFrame f = FrameOf(layout);
    const PetAppearance& look = layout.look();
    std::vector<Shape> shapes{HeadRound(f)};
    if (look.snout == SnoutStyle::Pointy) shapes.push_back(PointyMuzzle(f));
    if (look.snout == SnoutStyle::Beak)
        shapes.push_back(Shape::Ellipse(f.F(kBill), f.Radii(kBillRadii), kBillTilt));
    for (const Ear& ear : Ears(f, look.ears)) shapes.push_back(ear.outer);
    if (look.coat == CoatStyle::Quills) {
        for (const Quill& quill : Quills(f)) shapes.push_back(quill.spike);
    }
    return shapes;
}

BoundingBox PetHeadArt::Bounds(const PetLayout& layout) {
    BoundingBox box = PetBrush::Bounds(Silhouette(layout), layout.outline());
    // Whiskers are lines outside the silhouette, so the box is widened for them, or their ends
    // could be cut off.
    if (layout.look().snout == SnoutStyle::Whiskered) {
        const HeadFrame f = FrameOf(layout);
        const Vec2 room{layout.outline(), layout.outline()};
        for (const float side : {-1.0f, 1.0f}) {
            for (const float row : kWhiskerRows) {
                // The same end point as in PaintSnout; the two formulas must change together. The
                // room of a full outline on each side is more than half the whisker's width of
                // 0.32 outlines.
                const Vec2 end = f.F({side * kWhiskerEnd, -kWhiskerDrop + row * kWhiskerFan});
                box.Include(end - room);
                box.Include(end + room);
            }
        }
    }
    return box;
}

// Paints from back to front, and the order is what hides the roots: quills and upright ears first,
// then the head over them, its markings and shading, floppy ears, and finally the face.
void PetHeadArt::Paint(PetBrush& brush, const PetLayout& layout) {
    const HeadFrame f = FrameOf(layout);
    const PetAppearance& look = layout.look();
    const PetPalette& palette = brush.palette();
    if (look.coat == CoatStyle::Quills) PaintQuills(brush, f);
    if (!EarsInFront(look.ears)) PaintEars(brush, f, look);

    std::vector<Shape> head{HeadRound(f)};
    // Joined to the head before outlining, so no line separates the muzzle from the head and the
    // mask covers both.
    if (look.snout == SnoutStyle::Pointy) head.push_back(PointyMuzzle(f));
    const CoverageMask mask = brush.Outlined(head, PetBrush::Fur(palette.fur, f.center, f.r));
    // The patch shares one soft fill centred on the face rather than on the head, and the mask
    // trims whatever overhangs.
    brush.FillWithin(mask, FacePatch(f, look), PetBrush::Fur(palette.belly, f.face, f.r));
    // After the face patch, so markings stay visible where the two overlap.
    brush.FillWithin(mask, HeadMarkings(f, look.markings), palette.accent);
    // After the patch and the markings, so the rim's light and shade tie them to the head.
    brush.Round(mask, palette.fur);
    brush.Gloss(f.C(kHeadGloss), f.Radii(kHeadGlossRadii), kHeadGlossTilt);

    // Over the finished head but before the face, so the eyes and snout stay in front of hanging
    // ears.
    if (EarsInFront(look.ears)) PaintEars(brush, f, look);
    PaintFace(brush, f, look);
}

}  // namespace qb
