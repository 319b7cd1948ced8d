/*
 * Turns an enemy kind into a template: a function that builds the whole object tree each time it
 * is called. It makes a root with body, trigger, EnemyAI and mover, hangs the drawn parts below a
 * scaled child, then adds either the shooting parts or a mover's warning sign. EnemyAI, the
 * shooter and the wind-up are wired by raw pointers to objects and components of the same enemy,
 * so those must stay alive as long as they are used. A kind's shot template is made once and
 * copied into each enemy built from it.
 */
#include "enemies/EnemyPrefabs.h"

#include <string>

#include "enemies/EnemyAI.h"
#include "enemies/EnemyArt.h"
#include "enemies/EnemyMovement.h"
#include "enemies/EnemyShooting.h"
#include "enemies/EnemyVertical.h"
#include "enemies/EnemyWindUp.h"
#include "enemies/SilkThread.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/GameObject.h"
#include "platform/MotionRig.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "run/Hazards.h"
#include "run/RunLayers.h"

namespace qb {
namespace {

/// How far the sign of a mover's tell floats over its hit box, in world units, and its drawing order
/// over the creature's parts.
constexpr float kAlertLift = 0.9f;
constexpr int kAlertOrder = 20;

// Without a library this yields an empty SpriteId, so the object tree is still built in full.
SpriteId Find(const SpriteLibrary* sprites, const std::string& name) {
    return sprites ? sprites->Find(name) : SpriteId{};
}

// Copies the kind's motion into the one mover its axis calls for. The vertical mover has no fields
// for turnsOnGround and flipOnDirection, so both are dropped there: its patrol turns at floors and
// mirrors at each turn whatever they say.
void AddMovement(GameObject& root, const EnemyMotion& motion) {
    if (motion.axis == EnemyMotion::Axis::Horizontal) {
        auto& mover = root.AddComponent<EnemyMovement>();
        mover.MovementSpeed = motion.speed;
        mover.verticalMovement = motion.turnsOnGround;
        mover.flipOnDirection = motion.flipOnDirection;
        mover.isToLeft = motion.startReversed;
        mover.isNotFullHorizontal = motion.oscillates;
        mover.length = motion.length;
        mover.duration = motion.duration;
        mover.warning = motion.warning;
        return;
    }
    auto& mover = root.AddComponent<EnemyVertical>();
    mover.MovementSpeed = motion.speed;
    mover.isToDown = motion.startReversed;
    mover.IsNotFullVertical = motion.oscillates;
    mover.length = motion.length;
    mover.duration = motion.duration;
    mover.warning = motion.warning;
}

/// A shot: a hazard projectile without gravity that a player's projectile or the shield gadget pops.
ObjectTemplate Shot(const SpriteLibrary* sprites, const EnemyShot& shooting) {
    // Sprite and radius are looked up once, here; the returned function holds them and the shot's
    // settings by value, so firing does not go back to the library or the kind.
    const SpriteId sprite = Find(sprites, EnemyArt::ShotName(shooting.look));
    const float radius = EnemyArt::ShotRadius(shooting.look);
    return [sprite, radius, shooting](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& shot = scene.CreateObject("EnemyShot", parent);
        shot.SetTag(std::string(RunLayers::kHazardsTag));
        auto& hazard = shot.AddComponent<Hazards>();
        hazard.damagePoints = shooting.damagePoints;
        hazard.isProjectile = true;
        hazard.destroyWhenCollidedWith = std::string(RunLayers::kPlayerProjectileTag);
        hazard.lifeTime = shooting.lifeTime;
        auto& renderer = shot.AddComponent<SpriteRenderer>(sprite);
        renderer.sortingLayer = RunDrawLayers::kHazards;
        renderer.sortingOrder = 2;
        // Dynamic, as a trigger on a kinematic body would never notice the shield's.
        shot.AddComponent<Rigidbody2D>(RigidbodyDef{.gravityScale = 0.0f, .fixedRotation = true});
        shot.AddComponent<CircleCollider2D>(radius, ColliderDef{.isTrigger = true});
        return shot;
    };
}

void AddShooting(Scene& scene, GameObject& root, GameObject& look, const EnemyShot& shooting,
                 const EnemyLookSpec& spec, const SpriteLibrary* sprites, ObjectTemplate shot) {
    GameObject& charge = scene.CreateObject("Charge", &root);
    // The charge hangs below the root, beside the look, so the wind-up's swell does not stretch
    // it. The look's scale must therefore be applied by hand: a muzzle at x 0.5 in the art lands
    // at 0.7.
    charge.transform().SetLocalPosition(spec.muzzle * EnemyPrefabs::kLookScale);
    auto& glow = charge.AddComponent<SpriteRenderer>(Find(sprites, EnemyArt::ShotName(shooting.look)));
    glow.sortingLayer = RunDrawLayers::kEnemies;
    glow.sortingOrder = 10;
    auto& windUp = root.AddComponent<EnemyWindUp>();
    windUp.look = &look;
    windUp.charge = &charge;
    auto& shooter = root.AddComponent<EnemyShooting>();
    shooter.Projectile = std::move(shot);
    shooter.FireRate = shooting.fireRate;
    // An amount of 1 leaves single shots; 3 turns bursts on.
    shooter.burst = shooting.burstAmount >= 2;
    shooter.burstAmount = shooting.burstAmount;
    shooter.Distance = shooting.distance;
    shooter.ProjectileForce = shooting.force;
    shooter.windUp = &windUp;
    shooter.windUpTime = shooting.windUp;
    // Shots leave from the same transform the charge grows at, so moving the muzzle moves both.
    shooter.muzzle = &charge.transform();
}

}  // namespace

// Registration comes before any template is made, as Make and its templates look the sprites up by
// name.
EnemyPrefabs::EnemyPrefabs(SpriteLibrary* sprites) : sprites_(sprites) {
    if (sprites_) EnemyArt::RegisterAll(*sprites_);
}

ObjectTemplate EnemyPrefabs::Make(const EnemyKind& kind) const {
    // The template outlives this call, so it copies the kind and captures the library pointer
    // instead of `this`. The library must outlive every template made here; this object need not.
    const SpriteLibrary* sprites = sprites_;
    const ObjectTemplate shot = kind.shooting ? Shot(sprites, *kind.shooting) : ObjectTemplate{};
    return [kind, sprites, shot](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("Enemy " + kind.name, parent);
        root.SetTag(std::string(RunLayers::kEnemiesTag));
        // Dynamic, as a trigger on a kinematic body would never notice the floors and bounds that turn it.
        root.AddComponent<Rigidbody2D>(RigidbodyDef{.gravityScale = 0.0f, .fixedRotation = true});
        // The box sits on the root, outside the look's scale, so a hit size of 1 by 1 is not
        // enlarged to 1.4 by 1.4 with the drawing.
        root.AddComponent<BoxCollider2D>(kind.hitSize, ColliderDef{.isTrigger = true});
        auto& ai = root.AddComponent<EnemyAI>();
        ai.damagePoints = kind.damagePoints;
        ai.deathInfoText = kind.deathInfoText;
        AddMovement(root, kind.motion);

        const EnemyLookSpec& spec = EnemyArt::Spec(kind.look);
        GameObject& look = scene.CreateObject(std::string(kLookName), &root);
        // One scale here enlarges the parts and their offsets together. EnemyWindUp later takes it
        // as the rest scale to swell from and return to.
        look.transform().SetLocalScale({kLookScale, kLookScale});
        auto& rig = look.AddComponent<MotionRig>();
        rig.idle = spec.idle;
        for (const EnemyPartSpec& part : spec.parts) {
            GameObject& object = scene.CreateObject(std::string(part.name), &look);
            object.transform().SetLocalPosition(part.position);
            auto& renderer = object.AddComponent<SpriteRenderer>(
                Find(sprites, EnemyArt::SpriteName(kind.look, part.sprite)));
            renderer.sortingLayer = RunDrawLayers::kEnemies;
            renderer.sortingOrder = part.order;
            renderer.flipX = part.flipX;
            renderer.color = part.tint;
            rig.parts.push_back({std::string(part.name), part.role, part.phase, part.weight});
            // The body's renderer doubles as the creature's face: KnockOutLessons copies its
            // current sprite onto the card. If no part bears this name, this loop leaves `face`
            // unset, which the lesson checks for.
            if (part.name == EnemyArt::kBodyPart) {
                ai.face = &renderer;
                ai.knockedOutFace = Find(sprites, EnemyArt::KnockedOutName(kind.look));
            }
        }
        if (spec.hangsOnThread) {
            // Below the root and not the look, so the swell of a wind-up does not pull at the
            // thread.
            GameObject& thread = scene.CreateObject("Thread", &root);
            auto& strand = thread.AddComponent<SpriteRenderer>(Find(sprites, EnemyArt::kThreadSprite));
            // Behind the tower, so the ledge above hides where it is tied.
            strand.sortingLayer = RunDrawLayers::kTower;
            strand.sortingOrder = -1;
            thread.AddComponent<SilkThread>().width = EnemyArt::kThreadWidth;
        }
        // An enemy gets at most one EnemyWindUp here, which the movers fetch with GetComponent. A
        // shooter's has a charge and no sign, a warning mover's has a sign and no charge, and any
        // other kind goes without.
        if (kind.shooting) {
            AddShooting(scene, root, look, *kind.shooting, spec, sprites, shot);
        } else if (kind.motion.warning > 0.0f) {
            auto& tell = root.AddComponent<EnemyWindUp>();
            tell.look = &look;
            GameObject& alert = scene.CreateObject("Alert", &root);
            // Measured from the creature's middle: a hit box 1 unit high puts the sign at 0.5 +
            // 0.9 = 1.4.
            alert.transform().SetLocalPosition({0.0f, kind.hitSize.y * 0.5f + kAlertLift});
            auto& sign = alert.AddComponent<SpriteRenderer>(Find(sprites, EnemyArt::kAlertSprite));
            sign.sortingLayer = RunDrawLayers::kEnemies;
            sign.sortingOrder = kAlertOrder;
            tell.alert = &alert;
        }
        return root;
    };
}

}  // namespace qb
