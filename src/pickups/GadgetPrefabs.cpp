/*
 * Turns gadget designs into records whose templates build the live objects. The constructor
 * registers the art, and MakeRecords then looks the sprites up by name and wraps each design in a
 * closure for its kind. A shooter's closure carries a second one for its shots, which the shooter
 * component instantiates when it fires. The closures own copies of what they need, so the
 * catalogue may be gone by the time an object is built.
 */
#include "pickups/GadgetPrefabs.h"

#include <string>

#include "audiofx/spinScript.h"
#include "enemies/PlayerProjectile.h"
#include "pickups/GadgetArt.h"
#include "pickups/GadgetShield.h"
#include "pickups/GadgetShooter.h"
#include "platform/CircleCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "run/RunLayers.h"

namespace qb {
namespace {

/// In front of the runner, which draws on layer 0.
constexpr int kGadgetLayer = 1;
constexpr float kShotRadius = 0.3f;
/// Degrees per second a popped shot tumbles, and per frame the leaf shield turns on itself.
constexpr std::int32_t kShotSpin = 540;
constexpr float kShieldRoll = -6.0f;

// Without a library this gives a default id, so the records and templates are built the same way
// with or without art.
SpriteId Find(const SpriteLibrary* sprites, std::string_view name) {
    return sprites ? sprites->Find(name) : SpriteId{};
}

GameObject& Drawn(Scene& scene, GameObject* parent, const std::string& name, SpriteId sprite) {
    GameObject& root = scene.CreateObject(name, parent);
    root.AddComponent<SpriteRenderer>(sprite).sortingLayer = kGadgetLayer;
    return root;
}

ObjectTemplate Shield(const GadgetDesign& design, SpriteId sprite) {
    // The design is captured by value: the parameter is a reference to the catalogue's entry, and
    // the template can run long after this call.
    return [design, sprite](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = Drawn(scene, parent, design.name, sprite);
        root.SetTag(std::string(RunLayers::kPlayerProjectileTag));
        // Kinematic, because GadgetShield sets the position itself every frame; gravity or forces
        // would work against the orbit.
        root.AddComponent<Rigidbody2D>(RigidbodyDef{.type = BodyType::Kinematic, .fixedRotation = true});
        root.AddComponent<CircleCollider2D>(design.radius, ColliderDef{.isTrigger = true});
        auto& orbit = root.AddComponent<GadgetShield>();
        orbit.orbitDistance = design.orbitDistance;
        orbit.spinSpeed = design.spinSpeed;
        root.AddComponent<spinScript>().speed = kShieldRoll;
        return root;
    };
}

ObjectTemplate Shot(const GadgetDesign& design, std::vector<SpriteId> looks) {
    return [design, looks](Scene& scene, GameObject* parent) -> GameObject& {
        // Starts with the first look, and guards against an empty list because front() on one is
        // undefined.
        GameObject& root = Drawn(scene, parent, "GadgetShot", looks.empty() ? SpriteId{} : looks.front());
        root.SetTag(std::string(RunLayers::kPlayerProjectileTag));
        // Dynamic, so it meets the enemies' triggers on their own bodies.
        root.AddComponent<Rigidbody2D>(RigidbodyDef{.gravityScale = 0.0f, .fixedRotation = true});
        // A trigger reports what it overlaps without pushing it or being pushed.
        root.AddComponent<CircleCollider2D>(kShotRadius, ColliderDef{.isTrigger = true});
        auto& projectile = root.AddComponent<PlayerProjectile>();
        projectile.isSpinning = true;
        projectile.spinSpeed = kShotSpin;
        projectile.destroyWhenCollidedWith = std::string(RunLayers::kEnemiesTag);
        projectile.lifeTime = design.shotLifeTime;
        projectile.useRandomSprite = true;
        projectile.spriteList = looks;
        return root;
    };
}

ObjectTemplate Shooter(const GadgetDesign& design, SpriteId sprite, ObjectTemplate shot) {
    return [design, sprite, shot](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = Drawn(scene, parent, design.name, sprite);
        auto& shooter = root.AddComponent<GadgetShooter>();
        // The component holds its own copy of the shot template and instantiates it anew for each
        // shot.
        shooter.projectilePrefab = shot;
        shooter.projectileThrust = design.thrust;
        shooter.firingCooldown = design.cooldown;
        return root;
    };
}

}  // namespace

GadgetPrefabs::GadgetPrefabs(SpriteLibrary* sprites) : sprites_(sprites) {
    // Has to come before MakeRecords, which finds the sprites by the names registered here.
    if (sprites_) GadgetArt::RegisterAll(*sprites_);
}

std::vector<std::shared_ptr<const GadgetData>> GadgetPrefabs::MakeRecords(
    const GadgetCatalogue& catalogue) const {
    // Looked up once and copied into each shooter's shot template; the order is that of kShots, so
    // a new shot starts out with the acorn.
    std::vector<SpriteId> shotLooks;
    for (const char* name : GadgetArt::kShots) shotLooks.push_back(Find(sprites_, name));
    std::vector<std::shared_ptr<const GadgetData>> records;
    for (const GadgetDesign& design : catalogue.gadgets) {
        // Filled in while still mutable; the list then holds it as a pointer to const, so its
        // readers cannot change it.
        auto record = std::make_shared<GadgetData>();
        record->name = design.name;
        record->displayName = design.displayName;
        record->description = design.description;
        record->makeChildOfChar = design.followsPet;
        record->gadgetOffsetPosition = design.offset;
        if (design.kind == GadgetKind::Shield) {
            record->icon = Find(sprites_, GadgetArt::kLeafShield);
            // The icon and the live gadget share one sprite id.
            record->gadgetPrefab = Shield(design, record->icon);
        } else {
            record->icon = Find(sprites_, GadgetArt::kAcornPopper);
            record->gadgetPrefab = Shooter(design, record->icon, Shot(design, shotLooks));
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace qb
