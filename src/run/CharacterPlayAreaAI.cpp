/*
 * Drives the runner through a run. Configure has to come before Start, which derives the jump
 * count, default speed and probes from the tuning. Each physics step settles ledge passing, then
 * ground and wall contact, then velocity and facing, and last the power-up timers; each frame
 * refills jumps from those contact flags and reads taps. Trigger contacts count floors and deal
 * damage, with canBeDamaged as the shared gate: a hit or revive closes it and a routine opens it
 * again when its time is up.
 */
#include "run/CharacterPlayAreaAI.h"

#include <algorithm>
#include <cmath>

#include "audiofx/SoundManager.h"
#include "pets/CharacterScript.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Collider.h"
#include "platform/Contact.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/SpriteRenderer.h"
#include "platform/TrailRenderer.h"
#include "run/CameraScript.h"
#include "run/Hazards.h"
#include "run/MovingDeath.h"
#include "run/PlayAreaCharInfo.h"
#include "run/PlayAreaManager.h"
#include "run/RunLayers.h"
#include "services/AchievementsManager.h"
#include "shell/GameStateManager.h"
#include "shell/HapticFeedback.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

constexpr std::string_view kJumpMaster = "achievement_jump_master";
/// How far above its feet the runner looks for a ledge it is still inside.
constexpr float kLedgeClearance = 0.15f;
/// Spacing of the points searched up the runner for a ledge it is inside: well under a ledge's thickness.
constexpr float kLedgeSearchStep = 0.45f;
/// Rising faster than this passes through ledges; a rising raft (slower) still carries the runner.
constexpr float kPassingSpeed = 3.0f;
constexpr std::string_view kMasterSpinner = "achievement_master_spinner";

// Without an achievements manager, progress is skipped and the jump goes on as usual.
void Advance(std::string_view achievement) {
    if (AchievementsManager::i) AchievementsManager::i->AdvanceUnlessDone(achievement, 1);
}

void ScaleBar(GameObject* bar, float share) {
    if (bar) bar->transform().SetLocalScale({share, 1.0f});
}

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The pet's factors multiply the tuning's values, not the fields' current ones, so a repeated call
// does not compound them. The boost speed is taken as it is, without the pet's factor.
void CharacterPlayAreaAI::Configure(const RunnerTuning& tuning) {
    runningSpeed = tuning.runningSpeed * runSpeedFactor;
    boostRunningSpeed = tuning.boostRunningSpeed;
    jumpForce = tuning.jumpForce * jumpFactor;
    extraJumps = tuning.extraJumps;
    jumpIntervalDelay = tuning.jumpIntervalDelay;
    gravityScale = tuning.gravityScale;
    checkRadius = tuning.checkRadius;
    wallCheckerDistance = tuning.wallCheckerDistance;
    wallClimbCheckDistance = tuning.wallClimbCheckDistance;
    InvincibilityTime = tuning.invincibilityTime;
    respawnInvincibilityTime = tuning.respawnInvincibilityTime;
    whatIsGround = RunLayers::kGroundMask;
    whatIsWall = RunLayers::kWallMask;
    transform().SetLocalScale({tuning.scale, tuning.scale});
}

void CharacterPlayAreaAI::Start() {
    defaultRunningSpeed = runningSpeed;
    // The jump from the ground counts as one of the series, so 1 extra jump in the tuning gives 2
    // in all. The original is kept for the end of a boost.
    extraJumps += 1;
    originalextraJumps = extraJumps;

    rb2D = gameObject().GetComponent<Rigidbody2D>();
    runLayer_ = gameObject().layer();
    charScript = gameObject().GetComponent<CharacterScript>();
    if (rb2D) {
        // The home's damping would swallow the jumps.
        rb2D->SetLinearDamping(0.0f);
        rb2D->SetGravityScale(gravityScale);
    }
    if (animator) {
        animator->SetBool("isWalking", false);
        animator->SetBool("isRunning", true);
    }
    if (auto* trail = gameObject().GetComponent<TrailRenderer>()) trail->SetEnabled(false);

    // A pet with no mood left starts the run with a single hit point, whatever its own maximum is.
    if (charScript)
        charScript->curHitPoints = charScript->curMoodPoints <= 0.0f ? 1.0f : charScript->hitPoints;

    auto* collider = gameObject().GetComponent<BoxCollider2D>();
    if (collider) collider->SetFriction(kRunFriction);
    // The probes sit at the collider's feet and beside its middle, in the runner's own frame.
    const Vec2 middle = collider ? collider->offset() : Vec2{};
    const float feet = collider ? middle.y - collider->size().y * 0.5f : 0.0f;
    spinPivot = middle;
    if (!groundCheck) groundCheck = &MakeProbe("groundCheck", {0.0f, feet});
    if (!wallCheckLeft) wallCheckLeft = &MakeProbe("wallCheckLeft", {});
    if (!wallCheckRight) wallCheckRight = &MakeProbe("wallCheckRight", {});
    if (!wallClimbCheckLeft) wallClimbCheckLeft = &MakeProbe("wallClimbCheckLeft", {});
    if (!wallClimbCheckRight) wallClimbCheckRight = &MakeProbe("wallClimbCheckRight", {});
    // The tuning's distances are applied to probes set beforehand too, not only to those made
    // here. Ground probes set beforehand keep their place.
    wallCheckLeft->SetLocalPosition({-wallCheckerDistance, middle.y});
    wallCheckRight->SetLocalPosition({wallCheckerDistance, middle.y});
    wallClimbCheckLeft->SetLocalPosition({-wallClimbCheckDistance, middle.y});
    wallClimbCheckRight->SetLocalPosition({wallClimbCheckDistance, middle.y});
    Face(runningSpeed >= 0.0f);
}

// The probe is a child of the runner, so it moves along and swaps sides when Face mirrors the
// runner.
Transform& CharacterPlayAreaAI::MakeProbe(const char* name, Vec2 localPosition) {
    GameObject& probe = scene().CreateObject(name, &gameObject());
    probe.transform().SetLocalPosition(localPosition);
    return probe.transform();
}

// With no state manager in the scene the runner behaves as in play mode.
bool CharacterPlayAreaAI::InPlayState() const {
    return !GameStateManager::i || GameStateManager::i->gameState == GameState::playMode;
}

// Landing triggers are ignored, so only solid colliders count as ground or wall. A missing probe
// or physics system reads as no contact.
bool CharacterPlayAreaAI::Probe(const Transform* probe, LayerMask mask) const {
    PhysicsSystem* physics = services().physics;
    if (!probe || !physics) return false;
    return physics->OverlapCircle(probe->position(), checkRadius, mask, TriggerQuery::Ignore) != nullptr;
}

// Taking the magnitude first makes repeated calls with the same side harmless; multiplying by -1
// would turn the runner back each time.
void CharacterPlayAreaAI::Face(bool right) {
    facingRight = right;
    const Vec2 scale = transform().localScale();
    const float size = std::fabs(scale.x);
    transform().SetLocalScale({right ? size : -size, scale.y});
}

void CharacterPlayAreaAI::FixedUpdate() {
    if (InPlayState()) Move();
    TimePowerUps(services().time.fixedDeltaTime);
}

void CharacterPlayAreaAI::PassThroughLedges() {
    PhysicsSystem* physics = services().physics;
    if (!rb2D || !physics || !groundCheck) return;
    // Still inside the ledge it rose into, it goes on through; one it lands on hard from above holds.
    // The whole height is searched, not only the feet: a runner whose head is still in the ledge at
    // the top of a jump (or at a jump's fresh start) would otherwise be shoved out of it downwards.
    const auto* box = gameObject().GetComponent<BoxCollider2D>();
    // The scale's sign is dropped, leaving the collider's height in world units. For a height of
    // 1.2, top is 1.05 and the loop tests 0.15, 0.6 and 1.05; the small tolerance keeps rounding
    // from losing the last point.
    const float height = box ? box->size().y * std::fabs(transform().lossyScale().y) : 0.0f;
    const float top = std::max(height - kLedgeClearance, kLedgeClearance);
    const Vec2 up = transform().up();
    bool insideLedge = false;
    for (float rise = kLedgeClearance; !insideLedge && rise <= top + 1e-3f; rise += kLedgeSearchStep) {
        insideLedge = physics->OverlapPoint(groundCheck->position() + up * rise, whatIsGround,
                                            TriggerQuery::Ignore) != nullptr;
    }
    // A jump's force lands in the coming step, after a stop: the runner rises from here on, though its
    // speed does not show it yet.
    const bool rising = rb2D->velocity().y > kPassingSpeed || jumpStarting_;
    jumpStarting_ = false;
    // Rising starts the pass and being inside a ledge only prolongs it, so a runner who slows down
    // midway still gets through, while one standing on a ledge never starts passing by touching
    // it.
    isPassingThrough = rising || (isPassingThrough && insideLedge);
    gameObject().SetLayer(isPassingThrough ? RunLayers::kRunnerPassing : runLayer_);
}

void CharacterPlayAreaAI::Move() {
    // Must run before the ground probe: a runner rising through a ledge touches it with its feet,
    // and without the flag would count as grounded and get its jumps back.
    PassThroughLedges();
    isGrounded = !isPassingThrough && Probe(groundCheck, whatIsGround);
    isWallColliding = Probe(wallCheckRight, whatIsWall);
    isWallClimbing = Probe(wallClimbCheckRight, whatIsWall);
    // Only the right-hand probes are read, because mirroring keeps them in front. At speed 7 a
    // wall turns it to -7, Face(false) below swaps the probe to the other side, and the next step
    // no longer finds the same wall, so the speed is not reversed back.
    if (isWallColliding) runningSpeed = -runningSpeed;
    if (!rb2D) return;
    // The vertical speed is passed through unchanged, leaving jumps and falls to the physics.
    rb2D->SetVelocity({runningSpeed, rb2D->velocity().y});
    const float vx = rb2D->velocity().x;
    if (vx < 0.0f) Face(false);
    if (vx > 0.0f) Face(true);
}

void CharacterPlayAreaAI::TimePowerUps(float step) {
    PlayAreaCharInfo* hud = PlayAreaCharInfo::i;
    if (hasSuperBoostPowerUp) {
        // AddJumpBoost refuses durations of 0 or less, so the bar's division has a positive
        // divisor. The boost is ended on the step after the timer reaches 0, not on the same one.
        if (curJumpPowerUpDuration > 0.0f) {
            curJumpPowerUpDuration -= step;
            ScaleBar(hud ? hud->superBoostDurationBar : nullptr,
                     curJumpPowerUpDuration / jumpPowerUpDuration);
            ApplyTint(kJumpBoostTint);
        } else {
            jumpBoost = 0.0f;
            extraJumps = originalextraJumps;
            // The sign follows the facing, so the end of a boost changes the pace but not the
            // direction.
            runningSpeed = facingRight ? defaultRunningSpeed : -defaultRunningSpeed;
            hasSuperBoostPowerUp = false;
            Show(superBoostShades, false);
            Show(hud ? hud->superBoost : nullptr, false);
            ResetSpriteRenderer();
            Log::Info("Player jump back to normal");
        }
    }
    if (hasShieldPowerUp) {
        if (curShieldPowerUpDuration > 0.0f) {
            curShieldPowerUpDuration -= step;
            ScaleBar(hud ? hud->shieldDurationBar : nullptr,
                     curShieldPowerUpDuration / shieldPowerUpDuration);
        } else {
            hasShieldPowerUp = false;
            Show(shield, false);
            Show(hud ? hud->shieldDurationBar : nullptr, false);
            Show(hud ? hud->shield : nullptr, false);
            Log::Info("Player shield is no more");
        }
    }
    // The pitch test reads the effects player, which always plays at pitch 1: the music stays
    // raised for as long as a power-up lasts.
    if (SoundManager* sound = SoundManager::i) {
        if (hasSuperBoostPowerUp || hasShieldPowerUp || hasCoinMagnetPowerUp) {
            sound->ChangeMusicPitch();
        } else {
            sound->ResetMusicPitch();
        }
    }
}

void CharacterPlayAreaAI::Update() {
    const float vy = rb2D ? rb2D->velocity().y : 0.0f;
    if (groundCheck) groundCheck->gameObject().SetActive(vy == 0.0f);
    isSpinning = look && look->transform().localRotation() != 0.0f;
    if (!InPlayState()) return;

    GameObject* smoke = charScript ? charScript->smokeParticleEffect : nullptr;
    if (isGrounded) {
        // The refill waits for canJumpAgain; otherwise a runner whose feet are still near the
        // ground just after a jump would get the whole series back.
        if (canJumpAgain) curExtraJumps = extraJumps;
        if (smoke) smoke->SetActive(true);
    } else if (smoke) {
        smoke->SetActive(false);
    }
    if (auto* trail = gameObject().GetComponent<TrailRenderer>()) trail->SetEnabled(!isGrounded);
    // A wall within reach refills the jumps at once, without waiting for canJumpAgain.
    if (isWallClimbing) curExtraJumps = extraJumps;

    ReadJumpInput();

    // Down to the last jump, the ground refill is locked for jumpIntervalDelay. Clearing the flag
    // first keeps the following frames from starting more timers.
    if (curExtraJumps == 1 && canJumpAgain) {
        canJumpAgain = false;
        scene().routines().Start(JumpTimer(), gameObject().id());
    }
}

void CharacterPlayAreaAI::ReadJumpInput() {
    // A paused run (time scale 0) takes no jumps: the press would otherwise be spent while frozen.
    if (services().time.timeScale == 0.0f) return;
    const Input& input = services().input;
    if (!input.PointerPressedThisFrame() || input.IsPointerOverInterface()) return;
    if (curExtraJumps > 0) Jump();
}

void CharacterPlayAreaAI::Jump() {
    // Stopping the fall or rise first gives each jump the same lift whatever the speed it is
    // pressed at.
    if (rb2D) rb2D->SetVelocity({rb2D->velocity().x, 0.0f});
    const bool last = curExtraJumps == 1;
    // With jumpForce 500 an ordinary jump pushes with 600 and the last with 650; the boost is
    // added after the factor, so it is not scaled.
    const float force = jumpForce * (last ? kLastJumpFactor : kJumpFactor) + jumpBoost;
    if (rb2D) rb2D->AddForce(transform().up() * force);
    // Read and cleared by the next PassThroughLedges, which treats the runner as rising before its
    // velocity shows it.
    jumpStarting_ = true;
    if (last) {
        Advance(kMasterSpinner);
        scene().routines().Start(Spin(kSpinSeconds), gameObject().id());
    }
    --curExtraJumps;
    Advance(kJumpMaster);
    OnCharJump.Raise();
}

Routine CharacterPlayAreaAI::JumpTimer() {
    co_await WaitSeconds(jumpIntervalDelay);
    canJumpAgain = true;
}

// Turns the drawn pet only; the body and its probes stay upright. Without a look there is nothing
// to turn and the routine ends at once.
Routine CharacterPlayAreaAI::Spin(float duration) {
    if (!look) co_return;
    Transform& turned = look->transform();
    const float start = turned.localRotation();
    const Vec2 rest = turned.localPosition();
    float t = 0.0f;
    while (t < duration) {
        t += services().time.deltaTime;
        // Held at 1 so that a long last frame does not turn past the full circle.
        const float share = std::fmin(t / duration, 1.0f);
        // Clockwise in the runner's own frame: on screen that is clockwise facing right and, through
        // the runner's mirror, counter-clockwise facing left.
        const float angle = start - kSpinDegrees * share;
        turned.SetLocalRotation(angle);
        // Turned about the collider's middle rather than the feet.
        turned.SetLocalPosition(rest + spinPivot - Vec2::Rotate(spinPivot, angle - start));
        co_await NextFrame();
    }
    // Puts back the exact starting pose, free of the rounding left by the turn.
    turned.SetLocalRotation(start);
    turned.SetLocalPosition(rest);
}

bool CharacterPlayAreaAI::IsOwnContact(const Contact& contact) const {
    // Colliders of children without a body of their own (the coin magnet's reach) ride on the
    // runner's body and report their contacts here too; only the runner's own collider counts.
    return !contact.collider || &contact.collider->gameObject() == &gameObject();
}

// Hazards hurt on first touch only, while floors and the death line are also tested for as long as
// contact lasts. Either a shield or a jump boost keeps a hazard's damage off.
void CharacterPlayAreaAI::OnTriggerBegin(const Contact& contact) {
    if (!IsOwnContact(contact)) return;
    TouchTrigger(contact);
    if (!contact.other || !contact.other->CompareTag(RunLayers::kHazardsTag) || !charScript) return;
    const Hazards* hazard = contact.other->GetComponent<Hazards>();
    if (!hazard || charScript->curHitPoints <= 0.0f || !canBeDamaged || hasShieldPowerUp ||
        hasSuperBoostPowerUp)
        return;
    charScript->curHitPoints -= static_cast<float>(hazard->damagePoints);
    Damaged();
}

void CharacterPlayAreaAI::OnTriggerPersist(const Contact& contact) {
    if (IsOwnContact(contact)) TouchTrigger(contact);
}

void CharacterPlayAreaAI::TouchTrigger(const Contact& contact) {
    GameObject* other = contact.other;
    if (!other) return;
    if (other->CompareTag(RunLayers::kGroundTag)) {
        newGround = other->id();
        // A floor counts once: its tag is removed and its id remembered, so the persisting contact
        // does not raise the level again. The level goes up before the new floor is requested.
        if (curGround != newGround) {
            other->SetTag(std::string(RunLayers::kUntagged));
            curGround = newGround;
            if (PlayAreaManager* area = PlayAreaManager::i) {
                ++area->currentFloorLevel;
                area->SpawnNewFloor();
            }
        }
        return;
    }
    // Shield and boost are not asked here, so the death line hurts through both. Staying in
    // contact hurts again once the invincibility has run out.
    if (other->CompareTag(RunLayers::kDeathTag) && charScript && charScript->curHitPoints > 0.0f &&
        canBeDamaged) {
        Damaged();
        const MovingDeath* death = other->GetComponent<MovingDeath>();
        charScript->curHitPoints -= static_cast<float>(death ? death->damagePoints : 1);
    }
}

// The gate is closed before the invincibility starts because Blink runs only while it is closed.
// The event comes last, when listeners already find the runner invincible.
void CharacterPlayAreaAI::Damaged() {
    canBeDamaged = false;
    if (CameraScript::i) CameraScript::i->shakeDuration = kHitShakeSeconds;
    const bool alive = charScript && charScript->curHitPoints > 0.0f;
    HapticFeedback::Play(services(), alive ? HapticPulse::Heavy : HapticPulse::Warning);
    StartInvincibility(InvincibilityTime);
    OnCharDamaged.Raise();
}

void CharacterPlayAreaAI::StartInvincibility(float time) {
    scene().routines().Start(Invincibility(time), gameObject().id());
}

// No hit precedes a revive, so the gate is closed here rather than by Damaged.
void CharacterPlayAreaAI::StartReviveInvincibility(float time) {
    canBeDamaged = false;
    scene().routines().Start(ReviveShimmer(time), gameObject().id());
}

// The tint shows in even spells and the own colours in odd ones: with a spell of 0.1 s, 0.05 s
// gives the tint, 0.15 s the normal colours and 0.25 s the tint again.
Color CharacterPlayAreaAI::BlinkTint(Color tint, float spell, float elapsed) const {
    // Steady for a player who reduces motion: no flashing.
    const bool on = ReducesMotion(*services().store) || static_cast<int>(elapsed / spell) % 2 == 0;
    return on ? tint : kNormalTint;
}

Routine CharacterPlayAreaAI::ReviveShimmer(float time) {
    for (float elapsed = 0.0f; elapsed < time; elapsed += services().time.deltaTime) {
        ApplyTint(BlinkTint(kReviveTint, kReviveShimmerSeconds, elapsed));
        co_await NextFrame();
    }
    canBeDamaged = true;
    ResetSpriteRenderer();
}

// Has no duration of its own: it ends when canBeDamaged turns true, and tests that before tinting,
// so it does not paint over the reset made by Invincibility.
Routine CharacterPlayAreaAI::Blink(Color tint, float spell) {
    for (float elapsed = 0.0f; !canBeDamaged; elapsed += services().time.deltaTime) {
        ApplyTint(BlinkTint(tint, spell, elapsed));
        co_await NextFrame();
    }
}

Routine CharacterPlayAreaAI::Invincibility(float time) {
    scene().routines().Start(Blink(kHitBlinkTint, kHitBlinkSeconds), gameObject().id());
    co_await WaitSeconds(time);
    // The gate opens before the tint is reset, which is also what stops Blink.
    canBeDamaged = true;
    ResetSpriteRenderer();
}

void CharacterPlayAreaAI::ResetSpriteRenderer() {
    ApplyTint(kNormalTint);
}

// Replaces the whole colour, alpha included; parts that are not set are skipped.
void CharacterPlayAreaAI::ApplyTint(const Color& tint) {
    for (SpriteRenderer* part : {head, body, tail}) {
        if (part) part->color = tint;
    }
    for (SpriteRenderer* leg : legs) {
        if (leg) leg->color = tint;
    }
}

// A second boost replaces the amount and restarts the time instead of adding to it. The faster run
// begins at once in the direction faced; TimePowerUps undoes it.
void CharacterPlayAreaAI::AddJumpBoost(float amount, float boostDuration) {
    if (boostDuration <= 0.0f) {
        Log::Warning("A jump boost needs a duration above 0; got ", boostDuration);
        return;
    }
    jumpBoost = amount;
    jumpPowerUpDuration = curJumpPowerUpDuration = boostDuration;
    hasSuperBoostPowerUp = true;
    runningSpeed = facingRight ? boostRunningSpeed : -boostRunningSpeed;
    Log::Info("Player Jump Boosted: ", amount, ". for ", boostDuration, " seconds");
}

void CharacterPlayAreaAI::AddShield(float shieldDuration) {
    if (shieldDuration <= 0.0f) {
        Log::Warning("A shield needs a duration above 0; got ", shieldDuration);
        return;
    }
    // The full length is kept beside the time left so the HUD bar can show their ratio: 2 s left
    // of 8 fills a quarter. A new shield restarts both.
    shieldPowerUpDuration = curShieldPowerUpDuration = shieldDuration;
    hasShieldPowerUp = true;
    Log::Info("Player have shield for ", shieldDuration, " seconds");
}

}  // namespace qb
