/*
 * Fires at the runner on a fixed beat. Update keeps the runner's id current, ShootProjectile
 * checks the range every FireRate seconds, and a target in range gets its own PreShoot routine,
 * which waits out the wind-up, checks again and calls Shoot. The target travels as an id and is
 * resolved again after the waits, because the runner may be destroyed while a routine sleeps.
 */
#include "enemies/EnemyShooting.h"

#include "audiofx/TransformExtension.h"
#include "enemies/AimedShot.h"
#include "enemies/EnemyWindUp.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "run/PlayAreaManager.h"

namespace qb {

bool EnemyShooting::InRange(Vec2 self, Vec2 target, float distance) {
    return Vec2::Distance(self, target) < distance && self.y > target.y;
}

void EnemyShooting::Start() {
    // The target first, so an enemy that appears beside the runner takes aim on its first beat.
    Update();
    scene().routines().Start(ShootProjectile(), gameObject().id());
}

void EnemyShooting::Update() {
    if (const PlayAreaManager* area = PlayAreaManager::i) {
        if (const GameObject* runner = area->runner()) playerTransform = runner->id();
    }
}

GameObject* EnemyShooting::Live(ObjectId target) const {
    GameObject* object = scene().Resolve(target);
    return object && !object->IsDestroyed() ? object : nullptr;
}

Routine EnemyShooting::ShootProjectile() {
    for (;;) {
        const GameObject* target = Live(playerTransform);
        if (target && InRange(transform().position(), target->transform().position(), Distance))
            scene().routines().Start(PreShoot(target->id()), gameObject().id());
        // PreShoot runs beside this loop, so the wind-up doesn't stretch the beat: with FireRate 2
        // and a wind-up of 0.5, shots leave about 0.5, 2.5 and 4.5 seconds after the start.
        co_await WaitSeconds(FireRate);
    }
}

Routine EnemyShooting::PreShoot(ObjectId target) {
    if (windUp && windUpTime > 0.0f) {
        co_await windUp->Play(windUpTime);
        const GameObject* aim = Live(target);
        if (!aim || !InRange(transform().position(), aim->transform().position(), Distance)) co_return;
    }
    const std::int32_t shots = burst && burstAmount >= 2 ? burstAmount : 1;
    for (std::int32_t n = 0; n < shots; ++n) {
        if (!Shoot(target)) co_return;
        if (shots > 1) co_await WaitSeconds(kBurstGap);
    }
}

bool EnemyShooting::Shoot(ObjectId target) {
    const GameObject* aim = Live(target);
    if (!aim || !Projectile) return false;
    const Vec2 from = muzzle ? muzzle->position() : transform().position();
    const Vec2 to = aim->transform().position();
    // Placed under the enemy's parent, so the shot doesn't follow the enemy's own movement.
    GameObject& shot = scene().Instantiate(Projectile, gameObject().parent());
    shot.transform().SetPosition(from);
    shot.transform().SetRotation(0.0f);
    TransformExtension::LookAt2D(shot.transform(), to);
    // Pushed along the line to the target in the world: a mirrored floor turns its children's axes.
    const Vec2 line = to - from;
    // A target exactly at the muzzle gives a zero line with no direction to normalise, so the
    // shot's own up axis is used.
    const Vec2 along = line.LengthSquared() > 0.0f ? line.Normalized() : shot.transform().up();
    if (auto* body = shot.GetComponent<Rigidbody2D>()) body->AddForce(along * ProjectileForce);
    shot.AddComponent<AimedShot>().target = target;
    OnEnemyShoot.Raise();
    return true;
}

}  // namespace qb
