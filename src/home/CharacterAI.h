// How a pet behaves at home: short random walks and pauses, heading for the nearest food (faster for
// its favourite type) with a mark over its head, eating the food it touches, and staying inside its
// area, pushed back by the four borders.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/Event.h"
#include "platform/ObjectId.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace qb {

class Animator;
class CharacterScript;
class GameObject;
class SpriteRenderer;

/// Sits on every pet beside its CharacterScript, which switches it on at home and off on runs. Parts
/// left unset by the template are skipped.
class CharacterAI : public Component {
public:
    /// Raised after every meal.
    static inline Event OnCharEat;
    /// The meal OnCharEat announces, set before it is raised: who ate, and whether it was its favourite.
    struct Meal {
        std::string petId;
        bool favourite;
    };
    static inline Meal lastMeal{};

    /// Tag of the four borders of a home area; their object names say which side they are.
    static constexpr std::string_view kBoundTag = "Bound";
    static constexpr std::string_view kBoundTop = "Bound_Top";
    static constexpr std::string_view kBoundBottom = "Bound_Bottom";
    static constexpr std::string_view kBoundLeft = "Bound_Left";
    static constexpr std::string_view kBoundRight = "Bound_Right";
    /// A border sends the pet this far back into its area.
    static constexpr float kBorderPushDistance = 2.0f;
    /// Extra mood a food of the favourite type gives.
    static constexpr float kFavouriteMoodBonus = 0.1f;
    /// The marks over the head while heading for food: an ordinary food, the favourite type.
    static constexpr std::string_view kMarkOrdinary = "!";
    static constexpr std::string_view kMarkFavourite = "!!!";
    static constexpr std::string_view kWalkingFlag = "isWalking";
    static constexpr std::string_view kRunningFlag = "isRunning";
    /// Name of the object that holds the mark, above the pet's head.
    static constexpr std::string_view kMarkObjectName = "FeedbackMark";
    /// The mark draws above the pets and below the effects.
    static constexpr int kMarkSortingLayer = 4;

    /// How a pet moves at home; the scene's tuning (HomeLifeSettings) replaces these at creation.
    struct Tuning {
        /// World units per second towards food that is not the favourite type.
        float moveSpeed = 1.4f;
        /// World units per second towards food of the favourite type.
        float favFoodMoveSpeed = 2.4f;
        /// World units per second while wandering and while pushed off a border.
        float wanderSpeed = 0.6f;
        /// Half width and half height of the box, centred on the pet, a wander target is drawn in.
        float maxWanderdistanceX = 1.2f;
        float maxWanderdistanceY = 0.4f;
        /// Shortest and longest wander period, in seconds.
        Vec2 minAndMaxIdleTime{2.0f, 5.0f};
        /// Seconds a mark stays up before it is hidden (and shown again while food lies around).
        float feedbackSeconds = 0.2f;
    };

    /// What the pet's template hands over when it adds the component.
    struct Parts {
        SpriteRenderer* highlight = nullptr;
        Animator* animator = nullptr;
        /// Mirrored to face left; every part that turns with the pet hangs below it.
        GameObject* facing = nullptr;
        /// Height of the mark's foot above the pet's origin, in the pet's local units.
        float markHeight = 1.5f;
    };
    /// Adds the component to the pet with its parts and a hidden mark above its head, drawn with the
    /// scene's "home/mark" sprites.
    static CharacterAI& AddTo(GameObject& pet, const Parts& parts);

    // --- configuration ---
    /// This pet kind's multiplier of the shared walking speeds.
    float speedFactor = 1.0f;
    float moveSpeed = Tuning{}.moveSpeed;
    float favFoodMoveSpeed = Tuning{}.favFoodMoveSpeed;
    float wanderSpeed = Tuning{}.wanderSpeed;
    float maxWanderdistanceX = Tuning{}.maxWanderdistanceX;
    float maxWanderdistanceY = Tuning{}.maxWanderdistanceY;
    Vec2 minAndMaxIdleTime = Tuning{}.minAndMaxIdleTime;
    float feedbackSeconds = Tuning{}.feedbackSeconds;
    /// The selection highlight, shown while the pet's info panel is open.
    SpriteRenderer* highlight = nullptr;
    /// Holder of the mark above the pet; hidden at start.
    GameObject* textFeedbackCanvas = nullptr;
    /// The mark itself, and its pictures for kMarkOrdinary and kMarkFavourite.
    SpriteRenderer* textFeedback = nullptr;
    SpriteId ordinaryMarkSprite;
    SpriteId favouriteMarkSprite;
    GameObject* facing = nullptr;

    // --- run-time state ---
    /// The pet identifier, prefix of its saved keys.
    std::string dataName;
    /// One of the food type names; drawn once and kept in the store.
    std::string favFoodType;
    /// The mark shown last: kMarkOrdinary or kMarkFavourite.
    std::string feedbackText;
    bool curWandering = false;
    Vec2 moveTargetPos;
    /// The food the pet heads for; a destroyed one counts as none.
    ObjectId curFoodTarget;
    CharacterScript* charScript = nullptr;
    Animator* m_Animator = nullptr;

    void ApplyTuning(const Tuning& tuning);
    /// The food lying closest to the pet (squared distance; on a tie the first met), or nullptr.
    GameObject* FindClosestFood() const;
    /// The food the pet heads for, while it is still on the floor.
    GameObject* foodTarget() const;
    /// Timed routine: ends the wander period after `idleTime` seconds.
    Routine IdleTimer(float idleTime);
    /// Timed routine: hides the mark after `feedbackTime` seconds.
    Routine FeedbackTimer(float feedbackTime);
    void RunningAnim();
    void WalkingAnim();
    void IdleAnim();
    /// Whether the pet faces left now.
    bool facingLeft() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerBegin(const Contact& contact) override;
    void OnTriggerPersist(const Contact& contact) override;

private:
    void LoadFavouriteFood();
    void RefreshHighlight();
    void HeadFor(GameObject& food);
    void Wander();
    void ShowMark(bool favourite);
    void Eat(const Contact& contact);
    void PushOffBorder(const GameObject& border);
    /// Steps the pet straight towards the point by at most `maxDistance`, stopping on it.
    void StepTowards(Vec2 target, float maxDistance);
    void SetFacingLeft(bool left);
    void SetGait(bool walking, bool running);
};

}  // namespace qb
