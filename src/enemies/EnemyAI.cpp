/*
 * Turns trigger contacts into a knock-out or damage to the runner. The dying flag lets contacts
 * start only one knock-out, so the bonus is paid once. Die starts a routine under the tag made in
 * Awake, and that routine destroys the enemy when the exit is over.
 */
#include "enemies/EnemyAI.h"

#include "audiofx/ParticleEffectsManager.h"
#include "audiofx/PopupTexts.h"
#include "pets/CharacterScript.h"
#include "platform/BoxCollider2D.h"
#include "platform/Contact.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/RoutineRunner.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/RunLayers.h"
#include "run/ScoreManager.h"
#include "services/AchievementsManager.h"

namespace qb {
namespace {

constexpr std::string_view kBonk = "achievement_bonk";
constexpr std::string_view kGetOuttaTheWay = "achievement_get_outta_the_way";

}  // namespace

bool EnemyAI::IsStomp(Vec2 runnerPosition, Vec2 enemyPosition, float runnerVerticalSpeed, bool spinning) {
    // Greater y is higher. A runner above the enemy with vertical speed 0 and no spin is not
    // stomping, so it can be hurt.
    return spinning || (runnerPosition.y > enemyPosition.y && runnerVerticalSpeed != 0.0f);
}

void EnemyAI::Awake() {
    deathTag = RoutineRunner::TagFor(gameObject(), "Death");
}

void EnemyAI::OnTriggerBegin(const Contact& contact) {
    GameObject* other = contact.other;
    if (!other) return;
    if (other->CompareTag(RunLayers::kCharactersTag)) {
        auto* stats = other->GetComponent<CharacterScript>();
        auto* runner = other->GetComponent<CharacterPlayAreaAI>();
        // A runner with no hit points left neither stomps nor takes damage.
        if (!stats || !runner || stats->curHitPoints <= 0.0f) return;
        const auto* body = other->GetComponent<Rigidbody2D>();
        const float vy = body ? body->velocity().y : 0.0f;
        // Tested before damage, and it returns even when the enemy is already dying, so a stomp
        // doesn't cost hit points.
        if (IsStomp(other->transform().position(), transform().position(), vy, runner->isSpinning)) {
            if (!dying) KnockOut();
            return;
        }
        // A shield, a super boost or a runner that can't be damaged turns the touch into nothing;
        // the enemy stays too.
        if (dying || !runner->canBeDamaged || runner->hasShieldPowerUp || runner->hasSuperBoostPowerUp)
            return;
        stats->curHitPoints -= static_cast<float>(damagePoints);
        runner->Damaged();
        return;
    }
    if (other->CompareTag(RunLayers::kPlayerProjectileTag) && !dying) KnockOut();
}

void EnemyAI::KnockOut() {
    dying = true;
    if (auto* box = gameObject().GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    Die();
}

void EnemyAI::Die() {
    if (ScoreManager* score = ScoreManager::i) {
        score->ShowExtraScoreInfo(deathInfoText, kExtraScore);
        score->knockedEnemyScore += static_cast<float>(kExtraScore);
    }
    if (PopupTexts::i) {
        PopupTexts::i->Show(transform().position(), "+" + std::to_string(kExtraScore), PopupTexts::kScoreColor);
    }
    Log::Info("RIP ENEMY");
    if (ParticleEffectsManager::i) ParticleEffectsManager::i->PlayProjectileHit(transform().position());
    scene().routines().Start(ExitAnimation(), gameObject().id(), deathTag);
    AchievementsManager::Advance(kBonk);
    AchievementsManager::Advance(kGetOuttaTheWay);
    // Raised as the exit begins, while the enemy still exists.
    OnEnemyDeath.Raise();
}

Routine EnemyAI::ExitAnimation() {
    if (face && knockedOutFace) face->sprite = knockedOutFace;
    // Includes the renderers of children, so the tint replaces the colour of every part.
    for (SpriteRenderer* renderer : gameObject().GetComponentsInChildren<SpriteRenderer>()) {
        renderer->color = kExitTint;
    }
    TweenRunner& tweens = scene().tweens();
    tweens.ScaleTo(gameObject(), {0.0f, 0.0f}, kShrinkSeconds, Ease::OutCubic);
    const TweenHandle exit = tweens.MoveLocal(gameObject(), kExitTarget, kExitSeconds, Ease::Linear);
    // Waits for the flight of 2 seconds, not the shrinking of 1, so both have run their course
    // before the enemy goes.
    co_await tweens.Wait(exit);
    scene().Destroy(gameObject());
}

}  // namespace qb
