/*
 * Paints the food pictures from lists of sticker pieces. Each look has a function that returns its
 * shapes and paints in grid coordinates, back to front; Pieces picks one of them, and Draw fits
 * the grid to the image and hands the list to PaintSticker with kFoodStyle. A name table ties the
 * looks to the text used in content files and in sprite names. RegisterAll gives the sprite
 * library functions that call Draw, one for the floor and one for the interface per look. A new
 * look needs an entry in the enum, in kAll, in kNames and in the switch of Pieces.
 */
#include "home/FoodArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/SpriteLibrary.h"
#include "platform/Sticker.h"

namespace qb {
namespace {

// Foods are laid out on a 100 × 100 grid and scaled to the image.
constexpr float kGrid = 100.0f;
// Taken off both sides, so the grid covers 1 - 2 × 0.06 = 0.88 of the image's width.
constexpr float kInset = 0.06f;       // keeps the outline and the shadow inside the image
constexpr float kOutline = 4.5f;      // ink outline round the whole sticker, in grid units
constexpr float kSeam = 2.4f;         // ink line round a piece inside the sticker
constexpr float kShadowDrop = 0.04f;  // shadow offset, as a share of the image size
constexpr float kShadowBlur = 0.03f;
constexpr float kRimShine = 0.5f;        // the light along the top edge of shiny pieces
constexpr float kGlossAlpha = 0.7f;      // the white gloss spots
constexpr float kLitLightening = 0.35f;  // how much lighter the top of a lit piece is

constexpr Color kBone = Color::Hex(0xFFF4E0);
constexpr Color kMeat = Color::Hex(0xD9814A);
constexpr Color kMeatSear = Color::Hex(0xA85A2C);
constexpr Color kFish = Color::Hex(0x7CC6F2);
constexpr Color kFishBelly = Color::Hex(0xDDF3FF);
constexpr Color kFin = Color::Hex(0x5AA4DA);
constexpr Color kShrimp = Color::Hex(0xFF9874);
constexpr Color kShrimpTail = Color::Hex(0xFF7A5C);
constexpr Color kPastry = Color::Hex(0xF2B055);
constexpr Color kWrapper = Palette::kRose;
constexpr Color kFrosting = Color::Hex(0xFFD6E2);
constexpr Color kCherry = Color::Hex(0xF0505E);
constexpr Color kCarrot = Color::Hex(0xFF9638);
constexpr Color kCarrotRidge = Color::Hex(0xE2701F);
constexpr Color kLeaf = Color::Hex(0x6CC46A);
constexpr Color kFloret = Color::Hex(0x5DB862);
constexpr Color kStalk = Color::Hex(0xB4E29A);
constexpr Color kApple = Color::Hex(0xFF6F6F);
constexpr Color kBark = Color::Hex(0xB07A4F);
constexpr Color kBerry = Color::Hex(0xFF5468);
constexpr Color kSeed = Color::Hex(0xFFE9A6);
constexpr Color kSprinkles[] = {Palette::kSky, Palette::kGold, Palette::kMint};

using Piece = StickerPiece;
constexpr StickerStyle kFoodStyle{kOutline, kSeam, kShadowDrop, kShadowBlur, kRimShine};

// Sets only the last of a piece's three flags. Pieces written out with `true` or `true, true` set
// the first or the first two instead, and pieces with no flags keep the defaults of StickerPiece.
Piece Detail(Shape shape, Paint paint) {
    return {std::move(shape), std::move(paint), false, false, true};
}
Piece Gloss(Vec2 center, Vec2 radii, float rotation) {
    return Detail(Shape::Ellipse(center, radii, rotation), Palette::kShine.WithAlpha(kGlossAlpha));
}

/// A top-lit fill between two heights of the grid.
Paint Lit(const Color& color, float top, float bottom) {
    // The heights are grid positions, not relative to the shape, so callers pass the piece's own
    // extent: a circle at y 16 with radius 9 takes 7 and 25. When a piece is moved, its heights
    // must move with it.
    return Paint::Linear({0.0f, top}, {0.0f, bottom}, Palette::Lighter(color, kLitLightening), color);
}

Shape Rounded(std::initializer_list<Vec2> corners, float radius) {
    const std::vector<Vec2> points(corners);
    return Shape::FromPath(Path::RoundedPolygon(points, radius));
}

// The bone's shaft and two knobs come first, then the meat, whose ellipse hides the shaft's lower
// end at (52, 48). The sear marks and the gloss follow the meat, which would otherwise cover them.
std::vector<Piece> Drumstick() {
    return {
        {Shape::Capsule({52, 48}, {74, 26}, 7), Lit(kBone, 19, 55)},
        {Shape::Circle({73, 16}, 9), Lit(kBone, 7, 25), true},
        {Shape::Circle({84, 27}, 9), Lit(kBone, 18, 36), true},
        {Shape::Ellipse({40, 60}, {31, 25}, -40), Lit(kMeat, 32, 88), true},
        Detail(Shape::Capsule({25, 60}, {39, 46}, 2.4f), kMeatSear.WithAlpha(0.55f)),
        Detail(Shape::Capsule({34, 72}, {52, 54}, 2.4f), kMeatSear.WithAlpha(0.55f)),
        Gloss({29, 49}, {9, 4.5f}, -40),
    };
}

// The fish faces left. The tail's tip at (68, 52) and the base of the top fin at y 38 lie inside
// the body's ellipse, so the body, drawn after them, hides where they join. The eye is stacked
// from large to small: white, pupil, glint.
std::vector<Piece> Fish() {
    return {
        {Rounded({{68, 52}, {94, 30}, {92, 74}}, 6), Lit(kFin, 30, 74), true},
        {Rounded({{30, 38}, {50, 18}, {62, 38}}, 5), Lit(kFin, 18, 38)},
        {Shape::Ellipse({44, 53}, {33, 22}), Lit(kFish, 31, 75), true},
        Detail(Shape::Ellipse({46, 63}, {24, 9}), kFishBelly.WithAlpha(0.9f)),
        Detail(Shape::Arc({20, 53}, 14, 17, -55, 110), kFin),
        Detail(Shape::Circle({24, 48}, 6.5f), Color::White()),
        Detail(Shape::Circle({23, 48.5f}, 3.6f), Palette::kInk),
        Detail(Shape::Circle({21.8f, 46.8f}, 1.3f), Color::White()),
        Gloss({44, 40}, {12, 4}, -6),
    };
}

std::vector<Piece> Shrimp() {
    // Shell segments curled into a C round a centre: the head at the upper right, the back round the
    // left, the tail fan tucked under the head.
    constexpr Vec2 kCurl{54, 50};
    constexpr float kCurlRadius = 22.0f;
    struct Segment {
        float angle, radius;
    };
    // Ordered from tail to head with growing radii, so each segment overlaps the one before it and
    // the head ends on top. The head must stay last, because the feelers and the eye are placed
    // from the last entry.
    constexpr Segment kSegments[] = {{95, 10}, {140, 12}, {185, 14}, {230, 15}, {280, 17}};
    // A point on the curl circle for an angle in degrees. With y pointing down, angles run
    // clockwise on screen: 185 lands near (32, 48), on the left, and 280 near (58, 28), at the
    // top.
    auto on = [&](float angle) { return kCurl + Vec2::Rotate({kCurlRadius, 0}, angle); };
    const Vec2 tail = on(62);
    // The fan goes in before the segments, so the first segment, at 95 degrees, covers its inner
    // corner.
    std::vector<Piece> pieces{
        {Rounded({tail + Vec2{-4, 0}, tail + Vec2{20, -8}, tail + Vec2{16, 14}}, 5),
         Lit(kShrimpTail, tail.y - 8, tail.y + 14), true},
    };
    for (const Segment& s : kSegments) {
        const Vec2 at = on(s.angle);
        pieces.push_back(
            {Shape::Circle(at, s.radius), Lit(kShrimp, at.y - s.radius, at.y + s.radius), true, true});
    }
    // The face is placed relative to the head's centre, so it follows when the curl or the last
    // angle changes.
    const Vec2 head = on(kSegments[std::size(kSegments) - 1].angle);
    pieces.push_back(Detail(Shape::Capsule(head + Vec2{8, -10}, head + Vec2{30, -22}, 1.6f), Palette::kInk));
    pieces.push_back(Detail(Shape::Capsule(head + Vec2{12, -4}, head + Vec2{34, -6}, 1.6f), Palette::kInk));
    pieces.push_back(Detail(Shape::Circle(head + Vec2{6, -2}, 3.6f), Palette::kInk));
    pieces.push_back(Detail(Shape::Circle(head + Vec2{5, -3.4f}, 1.2f), Color::White()));
    pieces.push_back(Gloss(head + Vec2{-6, -8}, {6, 3}, -20));
    return pieces;
}

std::vector<Piece> Croissant() {
    // Rolled segments round an arch, horns down; the middle one is drawn last, on top.
    constexpr Vec2 kArch{50, 80};
    constexpr float kArchRadius = 30.0f;
    struct Segment {
        float angle;
        Vec2 radii;  // along the arch's radius, then across it
    };
    // Mirrored pairs round the top of the arch at 270 degrees: 203 and 337 are both 67 away, 234
    // and 306 both 36. The outer pair comes first, so each step towards the middle overlaps the
    // one before.
    constexpr Segment kSegments[] = {
        {203, {12, 8}}, {337, {12, 8}}, {234, {17, 11}}, {306, {17, 11}}, {270, {21, 14}},
    };
    std::vector<Piece> pieces;
    for (const Segment& s : kSegments) {
        const Vec2 at = kArch + Vec2::Rotate({kArchRadius, 0}, s.angle);
        // The ellipse turns with its angle, so radii.x points away from the arch's centre. At 270
        // it stands upright, and the fill from 50 - 21 = 29 to 50 + 21 = 71 matches the shape
        // exactly; the tilted segments are less tall than their fill and show only its middle
        // part.
        pieces.push_back({Shape::Ellipse(at, s.radii, s.angle),
                          Lit(kPastry, at.y - s.radii.x, at.y + s.radii.x), true, true});
    }
    pieces.push_back(Gloss({44, 37}, {7, 3.5f}, -20));
    return pieces;
}

// Built from the wrapper up. The lowest frosting tier is drawn after the wrapper and its pleats
// and covers their top ends; each higher tier is narrower and overlaps the one below, and the
// cherry sits on the last.
std::vector<Piece> Cupcake() {
    std::vector<Piece> pieces{
        {Rounded({{22, 58}, {78, 58}, {69, 92}, {31, 92}}, 5), Lit(kWrapper, 58, 92), true},
        Detail(Shape::Capsule({38, 62}, {41, 88}, 2.2f), Palette::Lighter(kWrapper, 0.4f)),
        Detail(Shape::Capsule({50, 62}, {50, 88}, 2.2f), Palette::Lighter(kWrapper, 0.4f)),
        Detail(Shape::Capsule({62, 62}, {59, 88}, 2.2f), Palette::Lighter(kWrapper, 0.4f)),
        {Shape::Ellipse({50, 56}, {32, 11}), Lit(kFrosting, 45, 67), true, true},
        {Shape::Ellipse({50, 44}, {24, 10}), Lit(kFrosting, 34, 54), true, true},
        {Shape::Ellipse({50, 33}, {15, 8}), Lit(kFrosting, 25, 41), true, true},
        {Shape::Circle({57, 20}, 8), Lit(kCherry, 12, 28), true},
        Detail(Shape::Capsule({59, 13}, {66, 4}, 1.8f), kBark),
        Gloss({54, 17}, {2.6f, 1.8f}, -30),
    };
    const Vec2 sprinkles[][2] = {{{34, 52}, {39, 50}},
                                 {{60, 42}, {65, 44}},
                                 {{46, 40}, {49, 36}},
                                 {{64, 55}, {68, 52}},
                                 {{41, 31}, {45, 31}}};
    for (std::size_t i = 0; i < std::size(sprinkles); ++i) {
        // The colours repeat when they run out: with five sprinkles and three colours, the fourth
        // takes the first colour again and the fifth the second.
        pieces.push_back(Detail(Shape::Capsule(sprinkles[i][0], sprinkles[i][1], 1.8f),
                                kSprinkles[i % std::size(kSprinkles)]));
    }
    return pieces;
}

// The middle leaf is drawn over the two outer ones, and the root over all three. The root tapers
// to the lower left, so the ridges slant the other way to run across it.
std::vector<Piece> Carrot() {
    return {
        {Shape::Ellipse({62, 19}, {5, 13}, -25), Lit(kLeaf, 6, 32), true},
        {Shape::Ellipse({84, 22}, {5, 13}, 60), Lit(kLeaf, 14, 30), true},
        {Shape::Ellipse({74, 14}, {6, 15}, 20), Lit(kLeaf, 0, 29), true},
        {Rounded({{54, 26}, {78, 48}, {20, 86}}, 9), Lit(kCarrot, 26, 86), true},
        Detail(Shape::Capsule({52, 42}, {58, 48}, 1.8f), kCarrotRidge),
        Detail(Shape::Capsule({40, 58}, {46, 63}, 1.8f), kCarrotRidge),
        Detail(Shape::Capsule({30, 71}, {34, 75}, 1.8f), kCarrotRidge),
        Gloss({54, 36}, {8, 3}, -42),
    };
}

// The stalk comes first so that the florets hide its top edge. The centre floret is drawn last of
// the five and covers the inner edges of the others.
std::vector<Piece> Broccoli() {
    return {
        {Rounded({{42, 52}, {58, 52}, {62, 90}, {38, 90}}, 7), Lit(kStalk, 52, 90), true},
        {Shape::Circle({29, 52}, 15), Lit(kFloret, 37, 67), true, true},
        {Shape::Circle({71, 52}, 15), Lit(kFloret, 37, 67), true, true},
        {Shape::Circle({39, 34}, 16), Lit(kFloret, 18, 50), true, true},
        {Shape::Circle({61, 34}, 16), Lit(kFloret, 18, 50), true, true},
        {Shape::Circle({50, 50}, 17), Lit(kFloret, 33, 67), true, true},
        Detail(Shape::Circle({45, 45}, 2.6f), Palette::Lighter(kFloret, 0.45f)),
        Detail(Shape::Circle({56, 52}, 2.2f), Palette::Lighter(kFloret, 0.45f)),
        Detail(Shape::Circle({36, 30}, 2.4f), Palette::Lighter(kFloret, 0.45f)),
        Detail(Shape::Circle({66, 30}, 2.2f), Palette::Lighter(kFloret, 0.45f)),
        Gloss({34, 26}, {5, 2.6f}, -25),
    };
}

// Two equal circles 24 units apart make the body. They share the fill heights 33 and 87, so their
// colours agree at every height where they overlap; changing one fill alone would show a step.
std::vector<Piece> Apple() {
    return {
        {Shape::Capsule({50, 34}, {55, 14}, 4), kBark},
        {Shape::Ellipse({67, 20}, {13, 7}, -25), Lit(kLeaf, 13, 27), true},
        {Shape::Circle({38, 60}, 27), Lit(kApple, 33, 87), true},
        {Shape::Circle({62, 60}, 27), Lit(kApple, 33, 87), true},
        Gloss({34, 48}, {6, 10}, 20),
        Detail(Shape::Circle({38, 64}, 2.4f), Palette::kShine.WithAlpha(0.5f)),
    };
}

// The berry covers the foot of the stem, and the star of leaves lies over both. The seeds are
// added afterwards, so the leaves cannot hide the upper ones, and the gloss goes on top of the
// seeds.
std::vector<Piece> Strawberry() {
    std::vector<Piece> pieces{
        {Shape::Capsule({50, 32}, {53, 14}, 3.5f), Lit(kLeaf, 14, 32)},
        {Rounded({{14, 40}, {86, 40}, {50, 92}}, 20), Lit(kBerry, 30, 90), true},
        {Shape::Star({50, 37}, 5, 22, 9, 90, 3), Lit(kLeaf, 26, 50)},
    };
    const Vec2 seeds[] = {{34, 52}, {50, 54}, {66, 52}, {42, 65}, {58, 65}, {50, 77}, {28, 44}, {72, 44}};
    for (Vec2 seed : seeds) pieces.push_back(Detail(Shape::Ellipse(seed, {1.8f, 2.8f}), kSeed));
    pieces.push_back(Gloss({31, 53}, {4, 8}, 25));
    return pieces;
}

// The switch has no default, which lets a compiler warn about a look without a case. A value
// outside the enum falls through to an empty list.
std::vector<Piece> Pieces(FoodArt::Look look) {
    using Look = FoodArt::Look;
    switch (look) {
        case Look::Drumstick:
            return Drumstick();
        case Look::Fish:
            return Fish();
        case Look::Shrimp:
            return Shrimp();
        case Look::Croissant:
            return Croissant();
        case Look::Cupcake:
            return Cupcake();
        case Look::Carrot:
            return Carrot();
        case Look::Broccoli:
            return Broccoli();
        case Look::Apple:
            return Apple();
        case Look::Strawberry:
            return Strawberry();
    }
    return {};
}

struct LookName {
    FoodArt::Look look;
    std::string_view name;
};
// Read in both directions, by Name and FromName. Renaming an entry changes the text accepted in
// content files and both sprite names together.
constexpr LookName kNames[] = {
    {FoodArt::Look::Drumstick, "drumstick"},   {FoodArt::Look::Fish, "fish"},
    {FoodArt::Look::Shrimp, "shrimp"},         {FoodArt::Look::Croissant, "croissant"},
    {FoodArt::Look::Cupcake, "cupcake"},       {FoodArt::Look::Carrot, "carrot"},
    {FoodArt::Look::Broccoli, "broccoli"},     {FoodArt::Look::Apple, "apple"},
    {FoodArt::Look::Strawberry, "strawberry"},
};

}  // namespace

PixelImage FoodArt::Draw(Look look, int size) {
    PixelImage image(size, size);
    if (image.empty()) return image;
    Painter p(image);
    const float pixels = static_cast<float>(size);
    // Moved in pixels, before the scale. The top gets only 0.6 of the inset, which leaves more
    // room below for the shadow: at size 144 the grid starts about 8.6 pixels from the left and
    // 5.2 from the top, with about 12 left underneath.
    p.Translate({pixels * kInset, pixels * kInset * 0.6f});
    p.Scale(pixels * (1.0f - 2.0f * kInset) / kGrid);
    PaintSticker(p, pixels, Pieces(look), kFoodStyle);
    return image;
}

// The view points at a string literal, so it stays valid for the whole run. A look not in the
// table gives an empty view.
std::string_view FoodArt::Name(Look look) {
    for (const LookName& entry : kNames) {
        if (entry.look == look) return entry.name;
    }
    return {};
}

// Compares the whole text exactly, so "fish" is found but "Fish" is not.
std::optional<FoodArt::Look> FoodArt::FromName(std::string_view name) {
    for (const LookName& entry : kNames) {
        if (entry.name == name) return entry.look;
    }
    return std::nullopt;
}

std::string FoodArt::WorldSprite(Look look) {
    return "food/" + std::string(Name(look));
}

std::string FoodArt::IconSprite(Look look) {
    return "food/icon/" + std::string(Name(look));
}

void FoodArt::RegisterAll(SpriteLibrary& library) {
    for (Look look : kAll) {
        // The lambda captures the look by value, because the library may call it after the loop
        // variable is gone. The icon is registered without a pixels-per-unit value and takes the
        // library's default.
        library.Register(WorldSprite(look), {[look] { return Draw(look, kWorldSize); }, kWorldPixelsPerUnit});
        library.Register(IconSprite(look), {[look] { return Draw(look, kIconSize); }});
    }
}

}  // namespace qb
