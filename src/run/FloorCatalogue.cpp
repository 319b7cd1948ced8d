/*
 * Turns the content file into a FloorCatalogue, checking each value as it is read and stopping at
 * the first bad one through Fail. Designs come first, because the initial floor, the warm-up
 * floors, the pool and the floor sets refer to them by name and are checked with Find. Enemy, coin
 * and power-up contents are checked against the names passed in. Weights run through a shared
 * helper that keeps the total of each draw bounded: one total per spawn point, and one for the
 * pool together with its sets.
 */
#include "run/FloorCatalogue.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qb {
namespace {

using Value = ContentFile::Value;

// The weighted draws add weights up in an int: the weights of one draw stay far below its range.
constexpr std::int64_t kMostTotalWeight = 1'000'000;

float Positive(const Value& value) {
    const float number = value.Number();
    // Written as a negated comparison so that NaN is refused along with 0 and negative numbers.
    if (!(number > 0.0f)) value.Fail("expected a number above 0");
    return number;
}

// A missing field means false; one that is present must still read as a flag.
bool OptionalFlag(const Value& object, std::string_view name) {
    return object.Has(name) && object[name].Flag();
}

// A missing field gives 0, which for customHeight means the drawn height is used for stacking.
float OptionalNumber(const Value& object, std::string_view name) {
    return object.Has(name) ? object[name].Number() : 0.0f;
}

/// A weight above 0, added to the total of its draw, which must stay within kMostTotalWeight.
std::int32_t Weight(const Value& value, std::int64_t& total) {
    const std::int32_t weight = value.WholeNumberAbove(0);
    // The total is 64 bits wide, so adding one 32-bit weight cannot overflow before the check.
    // Weights of 600,000 and 400,000 just fit; a further weight of 1 is refused, and the error
    // points at that entry.
    total += weight;
    if (total > kMostTotalWeight) {
        value.Fail("the weights of this draw add up to more than " + std::to_string(kMostTotalWeight) +
                   " here");
    }
    return weight;
}

/// A list that must hold at least one element.
std::vector<Value> NonEmpty(const Value& list, std::string_view what) {
    std::vector<Value> elements = list.Elements();
    if (elements.empty()) list.Fail("expected at least one " + std::string(what));
    return elements;
}

// `total` belongs to the spawn point being read and grows with each of its choices.
ContentChoice ReadChoice(const Value& v, const SpawnableNames& names, std::int64_t& total) {
    ContentChoice choice{OneOf(v["kind"], kKindNames), {}, Weight(v["weight"], total)};
    // Kinds without a catalogue of their own (none, the hazards, the moving platform) get nullptr
    // here and return early, so a "name" given to them is not read.
    const std::vector<std::string>* known = choice.kind == ContentKind::Enemy     ? &names.enemies
                                            : choice.kind == ContentKind::Coin    ? &names.coins
                                            : choice.kind == ContentKind::PowerUp ? &names.powerUps
                                                                                  : nullptr;
    if (!known) return choice;
    choice.name = v["name"].Name();
    if (std::find(known->begin(), known->end(), choice.name) == known->end()) {
        // The error lists the names that would have been accepted, separated by commas.
        std::string list;
        for (const std::string& name : *known) list += (list.empty() ? "" : ", ") + name;
        v["name"].Fail("no " + std::string(v["kind"].Name()) + " is named \"" + choice.name +
                       "\"; expected one of " + list);
    }
    return choice;
}

SpawnPointDesign ReadSpawnPoint(const Value& v, const SpawnableNames& names) {
    SpawnPointDesign point;
    const std::vector<Value> xy = v["position"].Elements();
    if (xy.size() != 2) v["position"].Fail("expected [x, y]");
    point.position = {xy[0].Number(), xy[1].Number()};
    point.flipX = OptionalFlag(v, "flipX");
    point.flipY = OptionalFlag(v, "flipY");
    point.angle = OptionalNumber(v, "angle");
    // Each spawn point is drawn on its own, so its weights start again from 0.
    std::int64_t total = 0;
    for (const Value& choice : NonEmpty(v["contents"], "content"))
        point.contents.push_back(ReadChoice(choice, names, total));
    return point;
}

FloorDesign ReadDesign(const Value& v, const SpawnableNames& names) {
    FloorDesign design;
    design.name = v["name"].Name();
    design.height = Positive(v["height"]);
    design.customHeight = OptionalNumber(v, "customHeight");
    for (const Value& p : NonEmpty(v["platforms"], "platform")) {
        design.platforms.push_back(
            {p["x"].Number(), p["y"].Number(), Positive(p["width"]), OptionalFlag(p, "landing")});
    }
    // Spawn points are optional, and the list may be empty; platforms are required.
    if (v.Has("spawnPoints")) {
        for (const Value& s : v["spawnPoints"].Elements())
            design.spawnPoints.push_back(ReadSpawnPoint(s, names));
    }
    return design;
}

// One landing platform is enough, however many other ledges the floor has.
bool HasLanding(const FloorDesign& design) {
    return std::any_of(design.platforms.begin(), design.platforms.end(),
                       [](const PlatformDesign& p) { return p.landing; });
}

// A new harmful kind must be added here too, or warm-up floors will accept it.
bool Hurts(ContentKind kind) {
    return kind == ContentKind::Spikes || kind == ContentKind::Saw || kind == ContentKind::SeedPod ||
           kind == ContentKind::Enemy;
}

/// The warm-up floors: designs with a landing that hold nothing that hurts.
std::vector<std::string> ReadWarmUps(const Value& list, const FloorCatalogue& catalogue) {
    std::vector<std::string> names;
    for (const Value& entry : list.Elements()) {
        std::string name = entry.Name();
        // The pointer leads into the catalogue's designs, which are complete by now and do not
        // move while this list is read.
        const FloorDesign* design = catalogue.Find(name);
        if (!design) entry.Fail("no floor design is named \"" + name + "\"");
        if (!HasLanding(*design)) entry.Fail("floor \"" + name + "\" has no landing platform");
        for (const SpawnPointDesign& point : design->spawnPoints) {
            for (const ContentChoice& choice : point.contents) {
                // One harmful choice rules the floor out whatever its weight, since any weight
                // above 0 can be drawn.
                if (Hurts(choice.kind))
                    entry.Fail("floor \"" + name + "\" holds something that hurts; a warm-up floor may not");
            }
        }
        names.push_back(std::move(name));
    }
    return names;
}

/// The entries of the pool or of a floor set. Each set joins the pool as the score rises, so they all
/// count towards one total.
std::vector<PoolEntryDesign> ReadEntries(const Value& list, const FloorCatalogue& catalogue,
                                         std::int64_t& total) {
    std::vector<PoolEntryDesign> entries;
    for (const Value& e : NonEmpty(list, "floor")) {
        // The running total carries over from earlier lists. A pool of 700,000 followed by a set
        // of 400,000 fails inside the set, though each would fit alone.
        PoolEntryDesign entry{e["floor"].Name(), Weight(e["weight"], total)};
        const FloorDesign* design = catalogue.Find(entry.floor);
        if (!design) e["floor"].Fail("no floor design is named \"" + entry.floor + "\"");
        if (!HasLanding(*design)) e["floor"].Fail("floor \"" + entry.floor + "\" has no landing platform");
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

FloorCatalogue FloorCatalogue::Read(const ContentFile& file, const SpawnableNames& names) {
    const Value root = file.root();
    FloorCatalogue catalogue;
    for (const Value& d : NonEmpty(root["designs"], "floor design")) {
        FloorDesign design = ReadDesign(d, names);
        // Checked before the design is added, as it would otherwise find itself.
        if (catalogue.Find(design.name))
            d["name"].Fail("a floor design named \"" + design.name + "\" exists already");
        catalogue.designs.push_back(std::move(design));
    }
    catalogue.initialFloor = root["initialFloor"].Name();
    if (!catalogue.Find(catalogue.initialFloor)) {
        root["initialFloor"].Fail("no floor design is named \"" + catalogue.initialFloor + "\"");
    }
    // Without this field the list stays empty and no warm-up floors are stacked.
    if (root.Has("warmUpFloors")) catalogue.warmUpFloors = ReadWarmUps(root["warmUpFloors"], catalogue);
    // Shared by the pool and all floor sets, whatever score unlocks them, so the limit holds even
    // when every set has joined.
    std::int64_t total = 0;
    catalogue.pool = ReadEntries(root["pool"], catalogue, total);
    if (root.Has("floorSets")) {
        for (const Value& s : root["floorSets"].Elements()) {
            // Above -1 means 0 is allowed as a threshold. Sets keep the order of the file; nothing
            // here sorts them by score.
            catalogue.floorSets.push_back(
                {s["requireScoreToSpawn"].WholeNumberAbove(-1), ReadEntries(s["floors"], catalogue, total)});
        }
    }
    return catalogue;
}

// Compares names one by one, case included. The result points into `designs`, so adding to, moving
// or destroying that vector leaves it dangling.
const FloorDesign* FloorCatalogue::Find(std::string_view name) const {
    const auto found =
        std::find_if(designs.begin(), designs.end(), [&](const FloorDesign& d) { return d.name == name; });
    return found == designs.end() ? nullptr : &*found;
}

}  // namespace qb
