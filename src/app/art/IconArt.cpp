/*
 * Paints the interface icons from short lists of shapes and registers them as sprites under fixed
 * names. An icon's function returns its pieces in grid coordinates with y growing downwards,
 * listed from back to front, so the order of a list decides what covers what. Draw fetches the
 * list through Pieces, fits the grid into the image and leaves the painting to PaintSticker. A new
 * icon needs an entry in the enum, in kAll and in both switches, Pieces and SpriteName.
 */
#include "app/art/IconArt.h"

#include <cmath>
#include <vector>

#include "platform/Painter.h"
#include "platform/Palette.h"
#include "platform/SpriteLibrary.h"
#include "platform/Sticker.h"

namespace qb {
namespace {

// Icons are laid out on a 100 × 100 grid and scaled to the image.
constexpr float kGrid = 100.0f;
constexpr float kOutline = 4.5f;        // ink outline around the whole sticker, in grid units
constexpr float kInnerOutline = 3.0f;   // ink line round a piece inside the sticker
// Being a share of the image and not of the grid, this is not shrunk by the inset in Draw: at 160
// pixels the shadow drops 5.6 pixels.
constexpr float kShadowDrop = 0.035f;   // shadow offset, as a share of the image size
constexpr float kShadowBlur = 0.03f;
constexpr float kShineAlpha = 0.55f;

constexpr Color kGlyph = Palette::kCream;  // the fill of one-colour glyphs
constexpr Color kLeaf = Color::Hex(0x6CC46A);
// Shared by the chimney, the tree trunk, the apple's stem, the brush handle and the trophy's base,
// so a new shade changes five icons.
constexpr Color kBark = Color::Hex(0xB07A4F);
constexpr Color kApple = Color::Hex(0xFF6F6F);
constexpr Color kRoof = Color::Hex(0xF7855E);
// Also colours the shackle of the lock, not just the middle of the gear.
constexpr Color kGearHub = Palette::kPanelEdge;

using Piece = StickerPiece;
// The values go in by position and are all floats, so two swapped ones would still compile.
constexpr StickerStyle kIconStyle{kOutline, kInnerOutline, kShadowDrop, kShadowBlur, kShineAlpha};

/// A top-lit fill between two heights of the grid.
Paint Lit(const Color& color, float top, float bottom) {
    // The heights are grid positions, not offsets within the piece, so they must be changed along
    // with it. A wall at y 40 that is 50 tall takes 40 and 90.
    return Paint::Linear({0.0f, top}, {0.0f, bottom}, Palette::Lighter(color, 0.3f), color);
}

// The chimney comes first so that the roof hides its foot: at the chimney's right side, x 80, the
// roof's slope is at about y 37, just above the chimney's end at 38. The roof in turn overlaps the
// walls from 40 to 48.
std::vector<Piece> Home() {
    const Vec2 roof[] = {{50, 10}, {92, 48}, {8, 48}};
    return {
        {Shape::Rect({70, 16}, {10, 22}), kBark},  // chimney
        {Shape::RoundedRect({18, 40}, {64, 50}, 6), Lit(Palette::kCream, 40, 90), true},
        {Shape::FromPath(Path::RoundedPolygon(roof, 6)), Lit(kRoof, 10, 48), true},
        {Shape::RoundedRect({41, 60}, {18, 30}, 6), Lit(Palette::kPeach, 60, 90), false, true},
    };
}

// The trunk starts at y 50, inside the crown, whose middle circle reaches down to 58, so no gap
// shows between them.
std::vector<Piece> Backyard() {
    return {
        {Shape::RoundedRect({43, 50}, {14, 42}, 5), Lit(kBark, 50, 92)},
        {Shape::Circle({31, 50}, 17), Lit(kLeaf, 33, 67), true},
        {Shape::Circle({69, 50}, 17), Lit(kLeaf, 33, 67), true},
        {Shape::Circle({50, 34}, 24), Lit(kLeaf, 10, 58), true},
    };
}

std::vector<Piece> Shop() {
    // Angles are in degrees and turn clockwise on the screen from the right, so 180 plus a sweep
    // of 180 gives the upper half ring. Its ends at y 38 tuck under the bag, which starts at 36.
    return {
        {Shape::Arc({50, 38}, 13, 20, 180, 180), Lit(Palette::kPeach, 18, 38)},
        {Shape::RoundedRect({16, 36}, {68, 54}, 10), Lit(Palette::kPeach, 36, 90), true},
        {Shape::Heart({50, 63}, 26), Lit(Palette::kRose, 52, 76)},
    };
}

// Two circles of radius 27 with centres only 26 apart merge into one apple with a dip at the top.
// They share the same gradient heights so that their colours match where they overlap.
std::vector<Piece> Food() {
    return {
        {Shape::Capsule({50, 34}, {55, 16}, 4), kBark},
        {Shape::Ellipse({66, 22}, {13, 7}, -25), Lit(kLeaf, 15, 29)},
        {Shape::Circle({37, 58}, 27), Lit(kApple, 31, 85), true},
        {Shape::Circle({63, 58}, 27), Lit(kApple, 31, 85), true},
        {Shape::Ellipse({36, 49}, {7, 11}, 20), Palette::kShine.WithAlpha(0.6f)},
    };
}

std::vector<Piece> Decorate() {
    return {
        {Shape::Ellipse({46, 54}, {40, 32}, -12), Lit(Palette::kCream, 22, 86), true},
        {Shape::Circle({30, 44}, 8), Palette::kRose},
        {Shape::Circle({46, 34}, 8), Palette::kGold},
        {Shape::Circle({64, 40}, 8), Palette::kSky},
        {Shape::Circle({30, 64}, 8), kLeaf},
        {Shape::Capsule({56, 80}, {88, 18}, 5), Lit(kBark, 18, 80)},
        {Shape::Circle({88, 18}, 8), Lit(Palette::kRose, 10, 26)},
    };
}

std::vector<Piece> Settings() {
    constexpr int kTeeth = 8;
    constexpr Vec2 kCenter{50, 50};
    std::vector<Piece> gear;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        // Eight teeth stand 45 degrees apart; tooth 3, for instance, is turned by 135.
        const float angle = 360.0f * static_cast<float>(tooth) / kTeeth;
        // One tooth pointing straight up, given relative to the gear's centre. Its base at 28 lies
        // inside the body's radius of 34, which is added later and covers the joint.
        const Vec2 corners[] = {{-8, -46}, {8, -46}, {10, -28}, {-10, -28}};
        std::vector<Vec2> turned;
        // The corner is turned about the origin first and moved to the centre afterwards; the
        // other way round, the teeth would swing about the grid's corner.
        for (Vec2 corner : corners) turned.push_back(kCenter + Vec2::Rotate(corner, angle));
        // The gradient spans the whole gear, 50 - 46 = 4 to 50 + 46 = 96, and is not turned with
        // the tooth, so the light comes from above on all of them.
        gear.push_back({Shape::FromPath(Path::RoundedPolygon(turned, 3)), Lit(kGlyph, 4, 96)});
    }
    gear.push_back({Shape::Circle(kCenter, 34), Lit(kGlyph, 16, 84), true});
    gear.push_back({Shape::Circle(kCenter, 13), Lit(kGearHub, 37, 63), false, true});
    return gear;
}

std::vector<Piece> Pause() {
    return {
        {Shape::RoundedRect({24, 18}, {19, 64}, 7), Lit(kGlyph, 18, 82), true},
        {Shape::RoundedRect({57, 18}, {19, 64}, 7), Lit(kGlyph, 18, 82), true},
    };
}

std::vector<Piece> Close() {
    return {
        {Shape::Capsule({26, 26}, {74, 74}, 9), kGlyph},
        {Shape::Capsule({74, 26}, {26, 74}, 9), kGlyph},
    };
}

std::vector<Piece> Back() {
    const Vec2 arrow[] = {{12, 50}, {48, 16}, {48, 36}, {86, 36}, {86, 64}, {48, 64}, {48, 84}};
    return {{Shape::FromPath(Path::RoundedPolygon(arrow, 6)), Lit(kGlyph, 16, 84), true}};
}

std::vector<Piece> Play() {
    // The triangle's box is off centre, with its middle at x 58, but the mean of its corners is at
    // x 48.7, which makes it look centred.
    const Vec2 triangle[] = {{30, 16}, {86, 50}, {30, 84}};
    return {{Shape::FromPath(Path::RoundedPolygon(triangle, 10)), Lit(kGlyph, 16, 84), true}};
}

// The toes mirror each other about x 50 (22 and 78, 39 and 61), with opposite tilts that fan them
// outwards.
std::vector<Piece> Paw() {
    return {
        {Shape::Ellipse({50, 64}, {22, 18}), Lit(kGlyph, 46, 82), true},
        {Shape::Ellipse({22, 42}, {9, 12}, -25), kGlyph},
        {Shape::Ellipse({39, 24}, {9, 12}, -8), kGlyph},
        {Shape::Ellipse({61, 24}, {9, 12}, 8), kGlyph},
        {Shape::Ellipse({78, 42}, {9, 12}, 25), kGlyph},
    };
}

std::vector<Piece> Plus() {
    return {
        {Shape::Capsule({50, 20}, {50, 80}, 11), kGlyph},
        {Shape::Capsule({20, 50}, {80, 50}, 11), kGlyph},
    };
}

// A save disk with a rose warning badge on its corner.
std::vector<Piece> Unsaved() {
    // The badge and its exclamation mark must stay after the disk's pieces, because the badge
    // overlaps the disk's lower right corner.
    return {
        {Shape::RoundedRect({10, 10}, {70, 70}, 10), Lit(Palette::kSky, 10, 80), true},
        {Shape::RoundedRect({26, 10}, {36, 22}, 4), Lit(Palette::kPanelEdge, 10, 32), false, true},
        {Shape::RoundedRect({20, 46}, {50, 28}, 5), Lit(Palette::kCream, 46, 74), false, true},
        {Shape::Circle({74, 74}, 21), Lit(Palette::kRose, 53, 95), true, true},
        {Shape::Capsule({74, 63}, {74, 77}, 4.5f), kGlyph},
        {Shape::Circle({74, 87}, 4.5f), kGlyph},
    };
}

// The handles are half rings open towards the cup: the left one runs from 90 through 180, the
// right one from 270 through 360. The cup comes after them and covers their inner ends.
std::vector<Piece> Trophy() {
    const Vec2 cup[] = {{24, 14}, {76, 14}, {72, 44}, {62, 58}, {38, 58}, {28, 44}};
    return {
        {Shape::Arc({24, 32}, 8, 16, 90, 180), Lit(Palette::kGoldDeep, 16, 48)},
        {Shape::Arc({76, 32}, 8, 16, 270, 180), Lit(Palette::kGoldDeep, 16, 48)},
        {Shape::RoundedRect({43, 56}, {14, 18}, 3), Lit(Palette::kGoldDeep, 56, 74)},
        {Shape::RoundedRect({28, 72}, {44, 16}, 6), Lit(kBark, 72, 88), true},
        {Shape::FromPath(Path::RoundedPolygon(cup, 8)), Lit(Palette::kGold, 14, 58), true},
        {Shape::Star({50, 34}, 5, 11, 5, -90, 1.5f), Palette::kCream},
    };
}

// The blocks share a floor at y 90 (56 + 34, 64 + 26, 40 + 50), so a change of a block's top needs
// the opposite change of its height.
std::vector<Piece> Podium() {
    return {
        {Shape::RoundedRect({8, 56}, {28, 34}, 5), Lit(Palette::kSky, 56, 90), true},
        {Shape::RoundedRect({64, 64}, {28, 26}, 5), Lit(Palette::kPeach, 64, 90), true},
        {Shape::RoundedRect({36, 40}, {28, 50}, 5), Lit(Palette::kGold, 40, 90), true},
        {Shape::Star({50, 22}, 5, 15, 7, -90, 2.0f), Lit(Palette::kGoldLight, 8, 36), false, true},
    };
}

// The head follows the shoulders because its lower edge at y 58 overlaps their top at 56. The
// mouth's arc runs from 20 to 160 degrees, through straight down, which makes it a smile.
std::vector<Piece> Player() {
    const Vec2 shoulders[] = {{16, 92}, {22, 66}, {50, 56}, {78, 66}, {84, 92}};
    return {
        {Shape::FromPath(Path::RoundedPolygon(shoulders, 10)), Lit(Palette::kSky, 56, 92), true},
        {Shape::Circle({50, 36}, 22), Lit(Palette::kPeach, 14, 58), true},
        {Shape::Circle({42, 36}, 3.5f), Palette::kInk},
        {Shape::Circle({58, 36}, 3.5f), Palette::kInk},
        {Shape::Arc({50, 42}, 6, 9, 20, 140), Palette::kInk},
    };
}

std::vector<Piece> Video() {
    const Vec2 triangle[] = {{42, 36}, {64, 50}, {42, 64}};
    return {
        {Shape::RoundedRect({10, 20}, {80, 60}, 12), Lit(Palette::kRose, 20, 80), true},
        {Shape::RoundedRect({18, 28}, {64, 44}, 8), Lit(Palette::kCream, 28, 72), false, true},
        {Shape::FromPath(Path::RoundedPolygon(triangle, 4)), Palette::kRose},
    };
}

// The two small rectangles lengthen the shackle's ends. The ring between radii 13 and 22 round x
// 50 ends at x 28 to 37 and 63 to 72, hence their places and their width of 9. From y 39 to 45
// they overlap both the ring's end at 40 and the body's top at 44 by one unit, and their plain
// colour continues the one the ring's gradient ends on.
std::vector<Piece> Lock() {
    return {
        {Shape::Arc({50, 40}, 13, 22, 180, 180), Lit(kGearHub, 18, 40)},
        {Shape::Rect({28, 39}, {9, 6}), kGearHub},
        {Shape::Rect({63, 39}, {9, 6}), kGearHub},
        {Shape::RoundedRect({18, 44}, {64, 46}, 10), Lit(Palette::kGold, 44, 90), true},
        {Shape::Circle({50, 62}, 7), Palette::kGoldInk},
        {Shape::Capsule({50, 64}, {50, 76}, 3.5f), Palette::kGoldInk},
    };
}

// A present in peach paper with a mint ribbon and a bow on top.
std::vector<Piece> Gift() {
    // The lid covers the box's upper edge, the ribbon then crosses both from y 30 to 90, and the
    // knot comes last to hide where the loops of the bow meet.
    return {
        {Shape::Ellipse({38, 22}, {13, 9}, 25), Lit(Palette::kMint, 13, 31), true},
        {Shape::Ellipse({62, 22}, {13, 9}, -25), Lit(Palette::kMint, 13, 31), true},
        {Shape::RoundedRect({16, 44}, {68, 46}, 7), Lit(Palette::kPeach, 44, 90), true},
        {Shape::RoundedRect({10, 30}, {80, 20}, 6), Lit(Palette::kRose, 30, 50), true},
        {Shape::Rect({43, 30}, {14, 60}), Lit(Palette::kMint, 30, 90)},
        {Shape::Circle({50, 28}, 7), Lit(Palette::kMint, 21, 35), true},
    };
}

// The centre sits at 54 because a five-pointed star reaches less far down than up: its tip is at
// 54 - 44 = 10 and its feet are near 90, which centres the whole on 50.
std::vector<Piece> Star() {
    return {{Shape::Star({50, 54}, 5, 44, 20, -90, 5.0f), Lit(Palette::kGold, 10, 92), true}};
}

std::vector<Piece> Camera() {
    return {
        {Shape::RoundedRect({32, 18}, {36, 20}, 6), Lit(Palette::kPanelEdge, 18, 38), true},
        {Shape::RoundedRect({8, 30}, {84, 56}, 12), Lit(Palette::kSky, 30, 86), true},
        {Shape::Circle({50, 58}, 21), Lit(Palette::kCream, 37, 79), true, true},
        {Shape::Circle({50, 58}, 11), Lit(Palette::kPanelEdge, 47, 69)},
        {Shape::Circle({46, 54}, 4), Palette::kShine},
        {Shape::Circle({79, 40}, 4.5f), Palette::kGold},
    };
}

// The right note is the left one raised by 8 units, stem and head alike, to follow the beam's
// slope from 14 up to 6.
std::vector<Piece> Music() {
    const Vec2 beam[] = {{40, 14}, {86, 6}, {86, 22}, {40, 30}};
    return {
        {Shape::Rect({36, 22}, {8, 58}), kGlyph},
        {Shape::Rect({78, 14}, {8, 58}), kGlyph},
        {Shape::FromPath(Path::RoundedPolygon(beam, 3)), kGlyph, true},
        {Shape::Ellipse({28, 80}, {15, 11}, -20), Lit(kGlyph, 69, 91), true},
        {Shape::Ellipse({70, 72}, {15, 11}, -20), Lit(kGlyph, 61, 83), true},
    };
}

// Both waves are centred on the middle of the cone's mouth and run from -55 to 55 degrees, evenly
// about the direction to the right.
std::vector<Piece> Sound() {
    const Vec2 cone[] = {{14, 36}, {32, 36}, {54, 16}, {54, 84}, {32, 64}, {14, 64}};
    return {
        {Shape::FromPath(Path::RoundedPolygon(cone, 5)), Lit(kGlyph, 16, 84), true},
        {Shape::Arc({54, 50}, 14, 22, -55, 110), kGlyph},
        {Shape::Arc({54, 50}, 30, 38, -55, 110), kGlyph},
    };
}

// A phone between two pairs of buzzing lines.
std::vector<Piece> Vibration() {
    return {
        {Shape::Capsule({12, 34}, {12, 66}, 4.5f), kGlyph},
        {Shape::Capsule({88, 34}, {88, 66}, 4.5f), kGlyph},
        {Shape::Capsule({24, 26}, {24, 74}, 4.5f), kGlyph},
        {Shape::Capsule({76, 26}, {76, 74}, 4.5f), kGlyph},
        {Shape::RoundedRect({34, 10}, {32, 80}, 8), Lit(Palette::kSky, 10, 90), true},
        {Shape::RoundedRect({39, 18}, {22, 56}, 4), Lit(Palette::kCream, 18, 74), false, true},
        {Shape::Circle({50, 82}, 3.5f), Palette::kCream},
    };
}

// A rose photo album, its cream pages showing at the edge, a photo with a heart on its cover.
std::vector<Piece> Album() {
    // The pages have the cover's width but lie 8 units further right, so a strip from x 80 to 88
    // stays visible beside it.
    return {
        {Shape::RoundedRect({20, 14}, {68, 78}, 8), Lit(Palette::kCream, 14, 92), true},
        {Shape::RoundedRect({12, 10}, {68, 80}, 9), Lit(Palette::kRose, 10, 90), true},
        {Shape::Rect({22, 10}, {5, 80}), Palette::Lighter(Palette::kRose, 0.35f)},
        {Shape::RoundedRect({32, 24}, {42, 46}, 4), Lit(Palette::kCream, 24, 70), false, true},
        {Shape::Heart({53, 48}, 30), Lit(Palette::kGold, 34, 64)},
    };
}

std::vector<Piece> Pieces(IconArt::Icon icon) {
    using Icon = IconArt::Icon;
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // an icon that was added without a drawing.
    switch (icon) {
        case Icon::Home: return Home();
        case Icon::Backyard: return Backyard();
        case Icon::Shop: return Shop();
        case Icon::Food: return Food();
        case Icon::Decorate: return Decorate();
        case Icon::Settings: return Settings();
        case Icon::Pause: return Pause();
        case Icon::Close: return Close();
        case Icon::Back: return Back();
        case Icon::Play: return Play();
        case Icon::Paw: return Paw();
        case Icon::Plus: return Plus();
        case Icon::Unsaved: return Unsaved();
        case Icon::Trophy: return Trophy();
        case Icon::Podium: return Podium();
        case Icon::Player: return Player();
        case Icon::Video: return Video();
        case Icon::Lock: return Lock();
        case Icon::Gift: return Gift();
        case Icon::Star: return Star();
        case Icon::Camera: return Camera();
        case Icon::Music: return Music();
        case Icon::Sound: return Sound();
        case Icon::Vibration: return Vibration();
        case Icon::Album: return Album();
    }
    return {};
}

}  // namespace

PixelImage IconArt::Draw(Icon icon, int size) {
    PixelImage image(size, size);
    // An image without pixels goes back as it is, before a painter is set up on it.
    if (image.empty()) return image;
    Painter p(image);
    const float pixels = static_cast<float>(size);
    // A small inset keeps the outline and the shadow inside the image.
    constexpr float kInset = 0.06f;
    // These offsets are in pixels, so they come before the scaling. At size 160 the grid starts
    // 9.6 pixels from the left and 5.76 from the top; being 140.8 pixels wide and tall, it leaves
    // 9.6 at the right and 13.44 at the bottom, where the shadow falls.
    p.Translate({pixels * kInset, pixels * kInset * 0.6f});
    // One grid unit becomes 160 × 0.88 / 100 = 1.408 pixels at size 160, which makes the outer
    // outline about 6.3 pixels wide.
    p.Scale(pixels * (1.0f - 2.0f * kInset) / kGrid);
    PaintSticker(p, pixels, Pieces(icon), kIconStyle);
    return image;
}

// The views point at string literals, so they stay valid for the whole run and callers may keep
// them.
std::string_view IconArt::SpriteName(Icon icon) {
    switch (icon) {
        case Icon::Home: return "icon/home";
        case Icon::Backyard: return "icon/backyard";
        case Icon::Shop: return "icon/shop";
        case Icon::Food: return "icon/food";
        case Icon::Decorate: return "icon/decorate";
        case Icon::Settings: return "icon/settings";
        case Icon::Pause: return "icon/pause";
        case Icon::Close: return "icon/close";
        case Icon::Back: return "icon/back";
        case Icon::Play: return "icon/play";
        case Icon::Paw: return "icon/paw";
        case Icon::Plus: return "icon/plus";
        case Icon::Unsaved: return "icon/unsaved";
        case Icon::Trophy: return "icon/trophy";
        case Icon::Podium: return "icon/podium";
        case Icon::Player: return "icon/player";
        case Icon::Video: return "icon/video";
        case Icon::Lock: return "icon/lock";
        case Icon::Gift: return "icon/gift";
        case Icon::Star: return "icon/star";
        case Icon::Camera: return "icon/camera";
        case Icon::Music: return "icon/music";
        case Icon::Sound: return "icon/sound";
        case Icon::Vibration: return "icon/vibration";
        case Icon::Album: return "icon/album";
    }
    return "icon/unknown";
}

void IconArt::RegisterAll(SpriteLibrary& library) {
    for (Icon icon : kAll) {
        // The lambda holds its own copy of the icon, so it can still paint the right one after the
        // loop has moved on.
        library.Register(SpriteName(icon), {[icon] { return Draw(icon, kPaintedSize); }});
    }
}

}  // namespace qb
