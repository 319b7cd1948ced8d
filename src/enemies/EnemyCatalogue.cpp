/*
 * Turns the enemies' content file into a checked list of kinds. Read walks the entries and hands
 * each to ReadKind, which passes the movement and shooting parts to their own readers; an optional
 * key that is absent leaves the struct's default in place. Bad values are reported through Fail on
 * the value concerned, and the code after such a call relies on it not returning.
 */
#include "enemies/EnemyCatalogue.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

namespace qb {
namespace {

using Value = ContentFile::Value;

// The length is written out, so a new look means raising it too: too small a number doesn't
// compile, and too large a one leaves trailing pairs with an empty word.
constexpr std::array<std::pair<EnemyLook, std::string_view>, 7> kLooks{{
    {EnemyLook::Beetle, "beetle"},
    {EnemyLook::Bee, "bee"},
    {EnemyLook::Puff, "puff"},
    {EnemyLook::Spider, "spider"},
    {EnemyLook::Bat, "bat"},
    {EnemyLook::Frog, "frog"},
    {EnemyLook::Wasp, "wasp"},
}};
constexpr std::array<std::pair<ShotLook, std::string_view>, 2> kShots{{
    {ShotLook::Bubble, "bubble"},
    {ShotLook::Stinger, "stinger"},
}};
constexpr std::array<std::pair<EnemyMotion::Axis, std::string_view>, 2> kAxes{{
    {EnemyMotion::Axis::Horizontal, "horizontal"},
    {EnemyMotion::Axis::Vertical, "vertical"},
}};
// Maps the mode's word straight to EnemyMotion::oscillates, so "oscillate" gives true and "patrol"
// false.
constexpr std::array<std::pair<bool, std::string_view>, 2> kModes{{{false, "patrol"}, {true, "oscillate"}}};

// A missing key counts as false, and the check comes first so that the key is only read when it is
// there.
bool OptionalFlag(const Value& object, std::string_view name) {
    return object.Has(name) && object[name].Flag();
}

// The mode decides which keys are read: length, duration and an optional warning when oscillating,
// speed when patrolling. Fields of the other mode keep their defaults.
EnemyMotion ReadMotion(const Value& v) {
    EnemyMotion motion;
    motion.axis = OneOf(v["axis"], kAxes);
    motion.oscillates = OneOf(v["mode"], kModes);
    if (motion.oscillates) {
        motion.length = v["length"].NumberAbove(0.0f);
        motion.duration = v["duration"].NumberAbove(0.0f);
        if (v.Has("warning")) {
            const Value warning = v["warning"];
            motion.warning = warning.Number();
            // Both ends are allowed: with a duration of 2, a warning of 2 passes and 2.1 fails.
            // The duration must therefore be read before the warning.
            if (motion.warning < EnemyMotion::kLeastWarning || motion.warning > motion.duration) {
                std::ostringstream expected;
                expected << "expected seconds from " << EnemyMotion::kLeastWarning << " to the duration, "
                         << motion.duration;
                warning.Fail(expected.str());
            }
        }
    } else {
        motion.speed = v["speed"].NumberAbove(0.0f);
    }
    const bool horizontal = motion.axis == EnemyMotion::Axis::Horizontal;
    // One field serves both axes under different keys, so reversed means left on the horizontal
    // axis and down on the vertical one.
    motion.startReversed = OptionalFlag(v, horizontal ? "startLeft" : "startDown");
    if (horizontal) {
        motion.flipOnDirection = OptionalFlag(v, "flipOnDirection");
        motion.turnsOnGround = OptionalFlag(v, "turnOnGround");
    }
    return motion;
}

EnemyShot ReadShot(const Value& v) {
    EnemyShot shot;
    shot.look = OneOf(v["shot"], kShots);
    shot.fireRate = v["fireRate"].NumberAbove(0.0f);
    shot.distance = v["distance"].NumberAbove(0.0f);
    shot.force = v["force"].NumberAbove(0.0f);
    if (v.Has("burst")) shot.burstAmount = v["burst"].WholeNumberAbove(1);
    if (v.Has("windUp")) {
        // Compared with fireRate, which has to be read first. At a fireRate of 2, a wind-up of 0
        // or 1.9 passes, while 2 fails.
        shot.windUp = v["windUp"].Number();
        // A tell as long as the beat would start the next before the last has fired.
        if (shot.windUp < 0.0f || shot.windUp >= shot.fireRate)
            v["windUp"].Fail("expected 0 or more and less than fireRate");
    }
    if (v.Has("damagePoints")) shot.damagePoints = v["damagePoints"].WholeNumberAbove(0);
    if (v.Has("lifeTime")) shot.lifeTime = v["lifeTime"].WholeNumberAbove(0);
    return shot;
}

EnemyKind ReadKind(const Value& v) {
    EnemyKind kind;
    kind.name = v["name"].Name();
    kind.look = OneOf(v["look"], kLooks);
    if (v.Has("damagePoints")) kind.damagePoints = v["damagePoints"].WholeNumberAbove(0);
    if (v.Has("deathInfoText")) kind.deathInfoText = v["deathInfoText"].Name();
    const std::vector<Value> size = v["hitSize"].Elements();
    // Checked before the two elements are used, since indexing a shorter vector is undefined.
    if (size.size() != 2) v["hitSize"].Fail("expected [width, height]");
    kind.hitSize = {size[0].NumberAbove(0.0f), size[1].NumberAbove(0.0f)};
    kind.motion = ReadMotion(v["movement"]);
    if (v.Has("shooting")) kind.shooting = ReadShot(v["shooting"]);
    return kind;
}

}  // namespace

EnemyCatalogue EnemyCatalogue::Read(const ContentFile& file) {
    EnemyCatalogue catalogue;
    const Value list = file.root()["enemies"];
    const std::vector<Value> entries = list.Elements();
    if (entries.empty()) list.Fail("expected at least one enemy");
    for (const Value& entry : entries) {
        EnemyKind kind = ReadKind(entry);
        // Looks only at the kinds added so far, so the error points at the second of two equal
        // names. It must stay ahead of push_back, or each entry would find itself.
        if (catalogue.Find(kind.name))
            entry["name"].Fail("an enemy named \"" + kind.name + "\" exists already");
        catalogue.kinds.push_back(std::move(kind));
    }
    return catalogue;
}

// An exact, case-sensitive search from the front, null when nothing matches. The pointer leads
// into `kinds`, so adding to or destroying the catalogue can leave it dangling.
const EnemyKind* EnemyCatalogue::Find(std::string_view name) const {
    const auto found =
        std::find_if(kinds.begin(), kinds.end(), [&](const EnemyKind& k) { return k.name == name; });
    return found == kinds.end() ? nullptr : &*found;
}

// Returns copies in the order of the file, which stay valid apart from the catalogue.
std::vector<std::string> EnemyCatalogue::Names() const {
    std::vector<std::string> names;
    for (const EnemyKind& kind : kinds) names.push_back(kind.name);
    return names;
}

}  // namespace qb
