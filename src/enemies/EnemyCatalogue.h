// The enemy kinds of the run, read from "enemies.json": each creature's look, what a hit costs, the
// text of its knock-out popup, its hit box and how it moves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ContentFile.h"
#include "platform/Vec2.h"

namespace qb {

/// The creatures the enemy art can draw.
enum class EnemyLook { Beetle, Bee, Puff, Spider, Bat, Frog, Wasp };
/// The shots the enemy art can draw.
enum class ShotLook { Bubble, Stinger };

/// How an enemy moves: along which axis, and whether it patrols (a constant speed, turning at the
/// bodies that turn it) or oscillates (a fixed leg in a fixed time, back and forth).
struct EnemyMotion {
    enum class Axis { Horizontal, Vertical };
    Axis axis = Axis::Horizontal;
    bool oscillates = false;
    /// Patrol speed in world units per second.
    float speed = 0.0f;
    /// Oscillation leg length in world units and leg time in seconds.
    float length = 0.0f;
    float duration = 0.0f;
    /// Starts leftwards (horizontal) or downwards (vertical).
    bool startReversed = false;
    /// A horizontal patroller mirrors its sprite at each turn.
    bool flipOnDirection = false;
    /// A horizontal patroller turns at floors ("Ground", "Untagged") instead of at the level bounds.
    bool turnsOnGround = false;
    /// Seconds an oscillator trembles before each drop (vertical) or each sweep (horizontal), so the
    /// player sees it coming; 0 for none. At least kLeastWarning, at most a leg's time.
    float warning = 0.0f;
    static constexpr float kLeastWarning = 0.4f;
};

/// How a shooting enemy fires at a runner in range below it: a shot or a burst every `fireRate`
/// seconds, each after a wind-up the player can see coming.
struct EnemyShot {
    ShotLook look = ShotLook::Bubble;
    /// Seconds between range checks, and so between shots or bursts.
    float fireRate = 2.0f;
    /// Shots per burst; 1 fires single shots.
    std::int32_t burstAmount = 1;
    /// Range in world units.
    float distance = 12.0f;
    /// The push a shot gets once, for one physics step: its speed is force x step / mass (1 kg).
    float force = 400.0f;
    /// Seconds of the tell before it fires.
    float windUp = 0.0f;
    std::int32_t damagePoints = 1;
    /// Seconds until a shot that hit nothing goes.
    std::int32_t lifeTime = 3;
};

struct EnemyKind {
    std::string name;
    EnemyLook look = EnemyLook::Beetle;
    std::int32_t damagePoints = 1;
    std::string deathInfoText = "Boop!";
    /// The trigger box round the creature's middle, in world units.
    Vec2 hitSize{1.0f, 1.0f};
    EnemyMotion motion;
    /// Only on the kinds that shoot.
    std::optional<EnemyShot> shooting;
};

/// The file is {"enemies": [...]}; each enemy has "name", "look" (beetle, bee, puff, spider, bat, frog,
/// wasp), an
/// optional "damagePoints" (1) and "deathInfoText" ("Boop!"), "hitSize": [w, h] and "movement":
/// {"axis": "horizontal"|"vertical", "mode": "patrol"|"oscillate", ...}. A patrol needs "speed" above
/// 0, an oscillation "length" and "duration" above 0; "startLeft" / "startDown", "flipOnDirection" and
/// "turnOnGround" are optional flags. A kind that shoots has "shooting": {"shot": "bubble"|"stinger",
/// "fireRate", "distance", "force" (each above 0), and optional "burst" (shots per burst, 2 or more),
/// "windUp" (seconds, 0 or more and below "fireRate"), "damagePoints" (1) and "lifeTime" (3 seconds)}.
class EnemyCatalogue {
public:
    static constexpr const char* kFile = "enemies.json";

    std::vector<EnemyKind> kinds;

    /// Reads and checks the file: names distinct, looks known, sizes, speeds, lengths and durations
    /// above 0. Throws ContentError naming the file and the field.
    static EnemyCatalogue Read(const ContentFile& file);

    /// The kind of that name; nullptr when there is none.
    const EnemyKind* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
};

}  // namespace qb
