// The enemies' procedural art: each creature as a few sticker-style parts (a body with its face, and
// the legs or wings that move), how they sit together, how they move at rest, and a knocked-out face;
// and the shots the shooting ones fire.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "enemies/EnemyCatalogue.h"
#include "platform/Color.h"
#include "platform/MotionRig.h"
#include "platform/PixelImage.h"
#include "platform/Vec2.h"

namespace qb {

class SpriteLibrary;

/// One moving part of a creature: an object below the enemy's look, drawn with one of its sprites.
struct EnemyPartSpec {
    /// The object's name, which the rig moves it by.
    std::string_view name;
    /// The sprite it shows: a key of the creature's sprites ("body", "wing", ...).
    std::string_view sprite;
    /// Where its pivot sits, in world units from the enemy's middle, y up, facing right.
    Vec2 position;
    int order = 0;
    RigRole role = RigRole::Body;
    float phase = 0.0f;
    float weight = 1.0f;
    /// Mirrored: the far wing or the left legs of a creature seen from the front.
    bool flipX = false;
    /// Parts further away are drawn a little darker.
    Color tint = Color::White();
};

/// A creature's parts (its "body" part carries the face) and its motion at rest.
struct EnemyLookSpec {
    std::vector<EnemyPartSpec> parts;
    GaitProfile idle;
    /// A silk thread rising from the creature to whatever it hangs from.
    bool hangsOnThread = false;
    /// Where a shooting creature's shots leave, in world units from its middle, facing right.
    Vec2 muzzle;
};

class EnemyArt {
public:
    static constexpr float kPixelsPerUnit = 64.0f;
    /// The body part, which carries the face.
    static constexpr std::string_view kBodyPart = "Body";
    /// The thread's sprite: a thin strand, stretched to its length.
    static constexpr const char* kThreadSprite = "enemy/thread";
    static constexpr float kThreadWidth = 0.12f;
    /// The sign over a creature about to drop or sweep: a round gold bubble with a "!".
    static constexpr const char* kAlertSprite = "enemy/alert";

    static const EnemyLookSpec& Spec(EnemyLook look);
    /// "enemy/<look>/<sprite>".
    static std::string SpriteName(EnemyLook look, std::string_view sprite);
    /// The body with the knocked-out face.
    static std::string KnockedOutName(EnemyLook look);
    /// "enemy/shot/<shot>": drawn pointing up, the way it flies.
    static std::string ShotName(ShotLook shot);
    /// A shot's hit radius in world units.
    static float ShotRadius(ShotLook shot);
    /// The part as it is painted (a knocked-out body when asked); an empty image for an unknown part.
    static PixelImage Paint(EnemyLook look, std::string_view sprite, bool knockedOut = false);
    static PixelImage PaintShot(ShotLook shot);
    /// Registers every creature's sprites, painted on first use.
    static void RegisterAll(SpriteLibrary& library);
};

}  // namespace qb
