/*
 * Turns the tuning values and floor designs into templates: callables that build game objects in a
 * scene when invoked. MakeTower calls MakeFloor for the floors, MakeFloor calls MakeContent for
 * its spawn points, and that picks one of the private builders or the callback for named contents.
 * Sprites are resolved while a template is being made, so the objects it later builds only receive
 * finished sprite ids. The returned lambdas capture their data by value and never the RunPrefabs
 * object. Fixed sprites are registered by the constructor, while those that depend on a size are
 * registered by the method that needs them.
 */
#include "run/RunPrefabs.h"

#include <cmath>
#include <map>
#include <string>

#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "run/FloorScript.h"
#include "run/HazardLauncher.h"
#include "run/Hazards.h"
#include "run/LevelObjectScript.h"
#include "run/MoveUpAndDown.h"
#include "run/RunArt.h"
#include "run/RunLayers.h"

namespace qb {
namespace {

// Hit areas against the drawn sprites: a little smaller, so a graze that looks clear is clear.
constexpr Vec2 kSpikesHitSize{2.6f, 0.8f};
// Centred at 0.45 with a height of 0.8, the hit box runs from 0.05 to 0.85 above the object's
// origin. Its 2.6 width leaves 0.2 units of the 3.0 wide art harmless on either side.
constexpr float kSpikesHitLift = 0.45f;
// A share rather than a size because the saw's radius is tunable: a radius of 2.0 gives a hit
// circle of 1.7.
constexpr float kSawHitShare = 0.85f;
// The seed's art is 0.8 across, so this stays 0.05 inside its half-size of 0.4.
constexpr float kSeedHitRadius = 0.35f;
// Slightly more than half the pod's drawn size (1.8 / 2 = 0.9); keep the two in step if the pod is
// resized.
constexpr float kSeedPodMuzzle = 1.0f;
/// A cloud is this much larger than its sprite, at most.
constexpr float kCloudScaleMax = 1.6f;
/// The bounds patrollers turn at: a strip along each wall, and a post beyond each open end of a ledge
/// as high as a walker.
constexpr float kBoundDepth = 0.4f;
// Measured upwards from the ledge's top surface, not from its centre.
constexpr float kBoundPostHeight = 1.6f;
/// A ledge end this close to a wall's face needs no post: the wall's strip turns walkers there.
constexpr float kWallReach = 0.1f;

// One turning area for patrollers. Its position does not depend on where the floor's origin lies;
// MakeFloor's builder adds that offset.
struct BoundDesign {
    Vec2 center;  // in the floor's units, from the middle of its bottom edge
    Vec2 size;
};

std::vector<BoundDesign> BoundsOf(const FloorDesign& design, const TowerTuning& tower) {
    const float inner = tower.halfWidth - tower.wallThickness * 0.5f;
    std::vector<BoundDesign> bounds;
    for (const float side : {-1.0f, 1.0f}) {
        bounds.push_back(
            {{side * (inner - kBoundDepth * 0.5f), design.height * 0.5f}, {kBoundDepth, design.height}});
    }
    for (const PlatformDesign& platform : design.platforms) {
        for (const float side : {-1.0f, 1.0f}) {
            const float end = platform.x + side * platform.width * 0.5f;
            // In the same example, ends at 7.2 or further out are skipped. A platform at x 2 and 6
            // wide ends at -1 and 5, so both ends get a post, centred at -1.2 and 5.2, just
            // outside the walkable top.
            if (std::fabs(end) >= inner - kWallReach) continue;
            bounds.push_back({{end + side * kBoundDepth * 0.5f, platform.y + kBoundPostHeight * 0.5f},
                              {kBoundDepth, kBoundPostHeight}});
        }
    }
    return bounds;
}

// For sprites with fixed names. Without a library it yields a default id, so callers can build the
// same objects either way.
SpriteId Sprite(SpriteLibrary* sprites, const std::string& name) {
    return sprites ? sprites->Find(name) : SpriteId{};
}

// The order separates sprites that share a layer: on the tower layer walls use 0, ledges 1 and
// rafts 2. The renderer is returned so that callers can set its size or colour.
SpriteRenderer& Draw(GameObject& object, SpriteId sprite, int layer, int order = 0) {
    auto& renderer = object.AddComponent<SpriteRenderer>(sprite);
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
    return renderer;
}

// Sets up what the spikes, saw and seed have in common: the tag and the damage. The caller still
// has to add the sprite and a collider, and may fetch the Hazards component without a null check
// because it is added here.
GameObject& Hazard(Scene& scene, GameObject* parent, const char* name, std::int32_t damage) {
    GameObject& root = scene.CreateObject(name, parent);
    root.SetTag(std::string(RunLayers::kHazardsTag));
    root.AddComponent<Hazards>().damagePoints = damage;
    return root;
}

}  // namespace

// The tuning is copied, so later changes to the caller's values have no effect here. The library
// is held as a plain pointer and must outlive every call that makes a template.
RunPrefabs::RunPrefabs(const RunTuning& tuning, SpriteLibrary* sprites, NamedContent named)
    : tuning_(tuning), sprites_(sprites), named_(std::move(named)) {
    // Must come before any template is made, as the lookups of fixed names such as the spikes or
    // the cloud rely on it.
    if (sprites_) RunArt::RegisterAll(*sprites_);
}

// Works in two stages: sprites, contents and bounds are prepared once here, then the build lambda
// places a fresh set of objects on every call.
std::shared_ptr<const FloorTemplate> RunPrefabs::MakeFloor(const FloorDesign& design,
                                                           bool standsOnOrigin) const {
    const TowerTuning tower = tuning_.tower;
    SpriteId wallSprite;
    // Keyed by exact width, which is reliable because the builder looks up the same stored values.
    // Platforms of equal width share an entry, and the map stays empty without a library.
    std::map<float, SpriteId> ledges;
    if (sprites_) {
        wallSprite = sprites_->Find(RunArt::WallSprite(*sprites_, tower.wallThickness, design.height));
        for (const PlatformDesign& platform : design.platforms) {
            ledges[platform.width] =
                sprites_->Find(RunArt::LedgeSprite(*sprites_, platform.width, tower.platformThickness));
        }
    }
    std::vector<std::pair<SpawnPointDesign, std::vector<ObjectTemplate>>> points;
    for (const SpawnPointDesign& point : design.spawnPoints) {
        std::vector<ObjectTemplate> contents;
        // One template is pushed for every choice, even an empty one, so the indices keep matching
        // the design's list when the weights are read below.
        for (const ContentChoice& choice : point.contents) contents.push_back(MakeContent(choice));
        points.emplace_back(point, std::move(contents));
    }

    const std::vector<BoundDesign> bounds = BoundsOf(design, tower);

    auto floor = std::make_shared<FloorTemplate>();
    floor->name = design.name;
    floor->height = design.height;
    floor->customHeight = design.customHeight;
    floor->build = [design, tower, wallSprite, ledges, points, bounds, standsOnOrigin](
                       Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("Floor " + design.name, parent);
        root.SetActive(false);  // placed first, then activated by the play area
        // Every height in the design is measured from the floor's bottom edge. For a floor 12
        // high, a regular instance spans -12 to 0 around its origin and the initial one 0 to 12.
        const float bottom = standsOnOrigin ? 0.0f : -design.height;

        GameObject* leftWall = nullptr;
        for (const float side : {-1.0f, 1.0f}) {
            GameObject& wall = scene.CreateObject(side < 0.0f ? "LeftWall" : "RightWall", &root);
            // The layer and the tag serve different readers: the layer is for physics masks, while
            // seeds name this tag as what destroys them.
            wall.SetLayer(RunLayers::kWall);
            wall.SetTag(std::string(RunLayers::kWallTag));
            wall.transform().SetLocalPosition({side * tower.halfWidth, bottom + design.height * 0.5f});
            const Vec2 size{tower.wallThickness, design.height};
            Draw(wall, wallSprite, RunDrawLayers::kTower).size = size;
            wall.AddComponent<BoxCollider2D>(size);
            if (side < 0.0f) leftWall = &wall;
        }
        for (const PlatformDesign& platform : design.platforms) {
            GameObject& ledge = scene.CreateObject(platform.landing ? "Landing" : "Ledge", &root);
            ledge.SetLayer(RunLayers::kGround);
            const float thickness = tower.platformThickness;
            // A platform's y is its top surface, so the box is centred half a thickness below it.
            // Changing the thickness therefore does not move the height at which things stand.
            ledge.transform().SetLocalPosition({platform.x, bottom + platform.y - thickness * 0.5f});
            const auto sprite = ledges.find(platform.width);
            Draw(ledge, sprite == ledges.end() ? SpriteId{} : sprite->second, RunDrawLayers::kTower, 1);
            ledge.AddComponent<BoxCollider2D>(Vec2{platform.width, thickness});
            // Plain ledges are just as solid as landings but carry no trigger.
            if (!platform.landing) continue;
            GameObject& landing = scene.CreateObject("GroundTrigger", &ledge);
            landing.SetTag(std::string(RunLayers::kGroundTag));
            // Relative to the ledge's centre. With a ledge 1.0 thick and a trigger 0.6 high the
            // centre is 0.8 up, so the trigger starts at 0.5, exactly on the ledge's top.
            landing.transform().SetLocalPosition({0.0f, (thickness + tower.groundTriggerHeight) * 0.5f});
            landing.AddComponent<BoxCollider2D>(Vec2{platform.width, tower.groundTriggerHeight},
                                                ColliderDef{.isTrigger = true});
        }

        for (const BoundDesign& bound : bounds) {
            GameObject& post = scene.CreateObject("Bound", &root);
            post.SetTag(std::string(RunLayers::kBoundTag));
            post.transform().SetLocalPosition({bound.center.x, bottom + bound.center.y});
            post.AddComponent<BoxCollider2D>(bound.size, ColliderDef{.isTrigger = true});
        }

        auto& script = root.AddComponent<FloorScript>();
        script.leftWall = leftWall;
        script.customHeight = design.customHeight;
        int index = 0;
        for (const auto& [point, contents] : points) {
            GameObject& marker = scene.CreateObject("SpawnPoint" + std::to_string(index++), &root);
            marker.transform().SetLocalPosition({point.position.x, bottom + point.position.y});
            SpawnPoint record;
            // Points into a child of this same floor, so the record is valid only as long as that
            // marker exists.
            record.spawnPointTransform = &marker.transform();
            record.flipSpawnedObjectX = point.flipX;
            record.flipSpawnedObjectY = point.flipY;
            record.startingAngle = point.angle;
            for (std::size_t k = 0; k < contents.size(); ++k) {
                // Pairs the prepared template with the weight at the same index in the design.
                record.spawnPointContent.push_back({contents[k], point.contents[k].weight});
            }
            script.spawnPoints.push_back(std::move(record));
        }
        return root;
    };
    return floor;
}

// Enemies, coins and power-ups come from the callback given to the constructor; without one they
// become empty templates, like None. The last return covers values outside the enumeration.
ObjectTemplate RunPrefabs::MakeContent(const ContentChoice& choice) const {
    switch (choice.kind) {
        case ContentKind::Spikes:
            return Spikes();
        case ContentKind::Saw:
            return Saw();
        case ContentKind::SeedPod:
            return SeedPod();
        case ContentKind::MovingPlatform:
            return MovingPlatform();
        case ContentKind::Enemy:
        case ContentKind::Coin:
        case ContentKind::PowerUp:
            return named_ ? named_(choice.kind, choice.name) : ObjectTemplate{};
        case ContentKind::None:
            return {};
    }
    return {};
}

ObjectTemplate RunPrefabs::Spikes() const {
    const SpriteId sprite = Sprite(sprites_, RunArt::kSpikes);
    const std::int32_t damage = tuning_.hazards.spikeDamage;
    return [sprite, damage](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = Hazard(scene, parent, "Spikes", damage);
        Draw(root, sprite, RunDrawLayers::kHazards);
        root.AddComponent<BoxCollider2D>(kSpikesHitSize,
                                         ColliderDef{.isTrigger = true, .offset = {0.0f, kSpikesHitLift}});
        return root;
    };
}

ObjectTemplate RunPrefabs::Saw() const {
    const HazardTuning h = tuning_.hazards;
    // The sprite is painted for the tuned radius, so art and hit circle follow the same value.
    const SpriteId sprite = sprites_ ? sprites_->Find(RunArt::SawSprite(*sprites_, h.sawRadius)) : SpriteId{};
    return [sprite, h](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = Hazard(scene, parent, "SawFlower", h.sawDamage);
        auto& hazard = *root.GetComponent<Hazards>();
        hazard.isSpinning = true;
        hazard.spinSpeed = h.sawSpinSpeed;
        Draw(root, sprite, RunDrawLayers::kHazards, 1);
        root.AddComponent<CircleCollider2D>(h.sawRadius * kSawHitShare, ColliderDef{.isTrigger = true});
        return root;
    };
}

// Not offered to spawn points directly; SeedPod hands it to its launcher as the projectile.
ObjectTemplate RunPrefabs::Seed() const {
    const SpriteId sprite = Sprite(sprites_, RunArt::kSeed);
    const HazardTuning h = tuning_.hazards;
    return [sprite, h](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = Hazard(scene, parent, "Seed", h.seedDamage);
        auto& hazard = *root.GetComponent<Hazards>();
        hazard.isProjectile = true;
        // Has to match the tag MakeFloor puts on the side walls.
        hazard.destroyWhenCollidedWith = std::string(RunLayers::kWallTag);
        hazard.lifeTime = h.seedLifeTime;
        Draw(root, sprite, RunDrawLayers::kHazards, 2);
        // Dynamic, as a trigger on a kinematic body would never notice the static walls.
        root.AddComponent<Rigidbody2D>(RigidbodyDef{.gravityScale = 0.0f, .fixedRotation = true});
        root.AddComponent<CircleCollider2D>(kSeedHitRadius, ColliderDef{.isTrigger = true});
        return root;
    };
}

// The pod has neither the hazard tag nor a collider, so touching it does nothing; only the seeds
// it launches hurt.
ObjectTemplate RunPrefabs::SeedPod() const {
    const SpriteId sprite = Sprite(sprites_, RunArt::kSeedPod);
    const HazardTuning h = tuning_.hazards;
    ObjectTemplate seed = Seed();
    return [sprite, h, seed](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("SeedPod", parent);
        Draw(root, sprite, RunDrawLayers::kHazards, 3);
        auto& launcher = root.AddComponent<HazardLauncher>();
        launcher.projectile = seed;
        launcher.speed = h.seedSpeed;
        launcher.interval = h.seedInterval;
        launcher.muzzle = kSeedPodMuzzle;
        return root;
    };
}

// Shares the ledges' layer and thickness, so the runner's ground probes treat a raft like any
// other platform. It needs a body of its own because it moves, and a kinematic one is not pushed
// about by gravity or contacts.
ObjectTemplate RunPrefabs::MovingPlatform() const {
    const HazardTuning h = tuning_.hazards;
    const float thickness = tuning_.tower.platformThickness;
    const SpriteId sprite =
        sprites_ ? sprites_->Find(RunArt::RaftSprite(*sprites_, h.platformWidth)) : SpriteId{};
    return [sprite, h, thickness](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("CloudRaft", parent);
        root.SetLayer(RunLayers::kGround);
        Draw(root, sprite, RunDrawLayers::kTower, 2);
        root.AddComponent<Rigidbody2D>(RigidbodyDef{.type = BodyType::Kinematic, .fixedRotation = true});
        root.AddComponent<BoxCollider2D>(Vec2{h.platformWidth, thickness});
        auto& mover = root.AddComponent<MoveUpAndDown>();
        mover.moveTime = h.platformMoveTime;
        // Starting half-way through the first leg keeps the raft swinging about where it was placed.
        mover.curMoveTime = h.platformMoveTime * 0.5f;
        mover.moveSpeed = h.platformMoveSpeed;
        return root;
    };
}

ObjectTemplate RunPrefabs::MakeCloud() const {
    const SpriteId sprite = Sprite(sprites_, RunArt::kCloud);
    return [sprite](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("Cloud", parent);
        auto& renderer = Draw(root, sprite, RunDrawLayers::kScenery);
        renderer.color = Color::White().WithAlpha(0.85f);
        // Drawn inside the lambda, so each cloud gets its own size between 1.0 and 1.6 instead of
        // one size per template.
        const float scale = scene.services().random.Range(1.0f, kCloudScaleMax);
        root.transform().SetLocalScale({scale, scale});
        root.AddComponent<LevelObjectScript>();
        return root;
    };
}

// Every floor name used by the catalogue must be found in it, since the lookup results are
// dereferenced directly.
TowerPool RunPrefabs::MakeTower(const FloorCatalogue& catalogue) const {
    TowerPool pool;
    // Holds one template per floor name, so a floor listed in the warm-up, the pool and several
    // sets is prepared only once.
    std::map<std::string, std::shared_ptr<const FloorTemplate>> templates;
    const auto templateOf = [&](const std::string& name) {
        auto& made = templates[name];
        if (!made) made = MakeFloor(*catalogue.Find(name), false);
        return made;
    };
    // Made outside the shared map because it stands on its origin. Were the same design also
    // listed as a regular floor, it would need a separate template that hangs below.
    pool.initialFloor = MakeFloor(*catalogue.Find(catalogue.initialFloor), true);
    for (const std::string& name : catalogue.warmUpFloors) pool.warmUpFloors.push_back(templateOf(name));
    for (const PoolEntryDesign& entry : catalogue.pool) {
        pool.floors.push_back(std::make_shared<Floor>(Floor{templateOf(entry.floor), entry.weight}));
    }
    for (const FloorSetDesign& set : catalogue.floorSets) {
        // Starts with the score requirement and no floors; the loop fills them in the catalogue's
        // order.
        FloorSet made{set.requireScoreToSpawn, {}};
        for (const PoolEntryDesign& entry : set.floors) {
            made.additionalFloors.push_back(
                std::make_shared<Floor>(Floor{templateOf(entry.floor), entry.weight}));
        }
        pool.floorSets.push_back(std::move(made));
    }
    return pool;
}

}  // namespace qb
