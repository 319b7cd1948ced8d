// The runner's behaviour on a run: it runs between the tower's walls and turns at them, jumps on a
// tap (extra jumps in the air, a spin on the last), counts the floors it lands on, takes damage from
// hazards and the death line with a spell of invincibility after, and times its power-ups.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ObjectId.h"
#include "platform/PhysicsSystem.h"
#include "platform/Routine.h"
#include "run/RunTuning.h"

namespace qb {

class Animator;
class CharacterScript;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
struct Contact;

/// Carried by every pet template next to its stats, which switch it on for runs only. The tuning
/// is applied by the play area before the runner starts.
class CharacterPlayAreaAI : public Component {
public:
    /// After every jump.
    static inline Event OnCharJump;
    /// Last step of taking damage.
    static inline Event OnCharDamaged;

    /// A hit runner blinks between its own colours and this faint copy of them while it cannot be
    /// hurt (a colour would read as an enemy's); it holds the faint copy for a player who reduces motion.
    static constexpr Color kHitBlinkTint{1.0f, 1.0f, 1.0f, 0.4f};
    static constexpr float kHitBlinkSeconds = 0.1f;
    /// A boosted runner is tinted light blue, opaque: it stays as plain to see as ever.
    static constexpr Color kJumpBoostTint{0.6f, 0.85f, 1.0f, 1.0f};
    static constexpr Color kNormalTint{1.0f, 1.0f, 1.0f, 1.0f};
    /// A revived runner shimmers between this gold and its own colours while it cannot be hurt
    /// (holds the gold for a player who reduces motion).
    static constexpr Color kReviveTint{1.0f, 0.86f, 0.4f, 1.0f};
    static constexpr float kReviveShimmerSeconds = 0.15f;
    /// Force factors of an ordinary jump and of the last jump of a series (which spins).
    static constexpr float kJumpFactor = 1.2f;
    static constexpr float kLastJumpFactor = 1.3f;
    static constexpr float kSpinSeconds = 0.3f;
    static constexpr float kSpinDegrees = 360.0f;
    /// Camera shake of a hit, in seconds.
    static constexpr float kHitShakeSeconds = 0.3f;
    /// The runner's collider has no friction on runs: its run keeps pushing it sideways, and pushed
    /// into the end of a ledge it would otherwise hang there in the air, with no ground to jump from.
    static constexpr float kRunFriction = 0.0f;

    Rigidbody2D* rb2D = nullptr;
    /// The tinted parts: head, body and tail, and the legs with them.
    SpriteRenderer* head = nullptr;
    SpriteRenderer* body = nullptr;
    SpriteRenderer* tail = nullptr;
    std::vector<SpriteRenderer*> legs;
    /// The drawn pet below the root: it carries the Animator and is what spins.
    GameObject* look = nullptr;
    Animator* animator = nullptr;
    /// Where the pet spins about, in the root's own units (the middle of its collider).
    Vec2 spinPivot;

    float runningSpeed = 7.0f;
    /// This pet kind's multipliers of the shared running speed and jump force.
    float runSpeedFactor = 1.0f;
    float jumpFactor = 1.0f;
    float defaultRunningSpeed = 7.0f;
    float boostRunningSpeed = 15.0f;
    float jumpForce = 500.0f;
    float jumpBoost = 0.0f;
    bool isGrounded = false;
    bool isWallColliding = false;
    bool isWallClimbing = false;
    bool facingRight = true;
    bool isSpinning = false;
    /// Rising, or not yet clear of a ledge it rises through: ledges do not stop it then.
    bool isPassingThrough = false;
    /// The probes, children of the runner made at start unless set.
    Transform* groundCheck = nullptr;
    Transform* wallCheckLeft = nullptr;
    Transform* wallCheckRight = nullptr;
    Transform* wallClimbCheckLeft = nullptr;
    Transform* wallClimbCheckRight = nullptr;
    float wallCheckerDistance = 0.8f;
    float wallClimbCheckDistance = 1.5f;
    float checkRadius = 0.3f;
    LayerMask whatIsGround = 0;
    LayerMask whatIsWall = 0;
    /// The last floor trigger counted.
    ObjectId curGround;
    ObjectId newGround;
    std::int32_t extraJumps = 1;
    std::int32_t originalextraJumps = 1;
    std::int32_t curExtraJumps = 0;
    float jumpIntervalDelay = 0.5f;
    bool canJumpAgain = true;
    float InvincibilityTime = 1.5f;
    float respawnInvincibilityTime = 3.0f;
    bool canBeDamaged = true;
    bool hasSuperBoostPowerUp = false;
    GameObject* superBoostShades = nullptr;
    float jumpPowerUpDuration = 0.0f;
    float curJumpPowerUpDuration = 0.0f;
    bool hasShieldPowerUp = false;
    GameObject* shield = nullptr;
    float shieldPowerUpDuration = 0.0f;
    float curShieldPowerUpDuration = 0.0f;
    bool hasCoinMagnetPowerUp = false;
    /// Gravity scale of the body on runs.
    float gravityScale = 10.0f;
    CharacterScript* charScript = nullptr;

    /// Takes the run's tuning; called before the runner starts.
    void Configure(const RunnerTuning& tuning);
    /// The jump boost: stronger jumps, more of them and a faster run for `boostDuration` seconds.
    /// A duration of 0 or less is refused.
    void AddJumpBoost(float amount, float boostDuration);
    /// The shield against hazards for `shieldDuration` seconds; 0 or less is refused.
    void AddShield(float shieldDuration);
    /// The response to a hit (damage is subtracted by the caller, before or after).
    void Damaged();
    /// Invincible for `time` seconds, blinking, then the normal tint.
    Routine Invincibility(float time);
    void StartInvincibility(float time);
    /// Invincible for `time` seconds after a revive, shimmering gold the while.
    void StartReviveInvincibility(float time);
    void ResetSpriteRenderer();
    void ApplyTint(const Color& tint);

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerBegin(const Contact& contact) override;
    void OnTriggerPersist(const Contact& contact) override;

private:
    Transform& MakeProbe(const char* name, Vec2 localPosition);
    bool Probe(const Transform* probe, LayerMask mask) const;
    /// Ledges stop the runner only from above: it rises through them and lands on top.
    void PassThroughLedges();
    bool InPlayState() const;
    void Move();
    void TimePowerUps(float step);
    void ReadJumpInput();
    void Jump();
    /// A contact of the runner's own collider, not of one riding on its body.
    bool IsOwnContact(const Contact& contact) const;
    /// A floor's landing trigger or the death line, touched in this step.
    void TouchTrigger(const Contact& contact);
    Routine JumpTimer();
    Routine ReviveShimmer(float time);
    /// Alternates `tint` with the runner's own colours every `spell` seconds until it can be hurt again.
    Routine Blink(Color tint, float spell);
    /// `tint` or the own colours, `elapsed` seconds into a blink of spells `spell` long; `tint` steadily
    /// for a player who reduces motion.
    Color BlinkTint(Color tint, float spell, float elapsed) const;
    int runLayer_ = 0;
    /// A jump pressed since the last physics step.
    bool jumpStarting_ = false;
    Routine Spin(float duration);
    /// The runner's x scale sign turns it; the magnitude is its size.
    void Face(bool right);
};

}  // namespace qb
