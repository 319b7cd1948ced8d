/*
 * Each frame picks the nearest food on the floor and steps the pet towards it, or lets it wander
 * when there is none. Movement state is shared through curFoodTarget, moveTargetPos and
 * curWandering, the last being cleared by a timed routine. Contacts arrive separately: touching a
 * food runs the meal, which changes and saves the mood, and touching a border replaces the wander
 * target. Start has to settle dataName before the favourite food is loaded, because the saved keys
 * are built from it.
 */
#include "home/CharacterAI.h"

#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "audiofx/ParticleEffectsManager.h"
#include "home/FeedingManager.h"
#include "home/Food.h"
#include "home/FoodDataManager.h"
#include "home/HomeLifeArt.h"
#include "home/HomeLifeSettings.h"
#include "pets/CharacterInfoUIManager.h"
#include "pets/CharacterScript.h"
#include "pets/PetBounce.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"
#include "shell/TouchManager.h"

namespace qb {
namespace {

// Top of the mood scale, and also the mood assumed for a pet without a CharacterScript, which
// therefore gains nothing from a meal.
constexpr float kFullMood = 1.0f;
constexpr std::string_view kYumLog = ": YUM!";

}  // namespace

CharacterAI& CharacterAI::AddTo(GameObject& pet, const Parts& parts) {
    CharacterAI& ai = pet.AddComponent<CharacterAI>();
    ai.highlight = parts.highlight;
    ai.m_Animator = parts.animator;
    ai.facing = parts.facing;

    // The mark is a child of the pet itself rather than of the facing part, so it follows the
    // pet's position.
    GameObject& mark = pet.scene().CreateObject(std::string(kMarkObjectName), &pet);
    mark.transform().SetLocalPosition({0.0f, parts.markHeight});
    SpriteRenderer& sprite = mark.AddComponent<SpriteRenderer>();
    sprite.sortingLayer = kMarkSortingLayer;
    if (const SpriteLibrary* sprites = pet.scene().services().sprites) {
        ai.ordinaryMarkSprite = sprites->Find(HomeLifeArt::kOrdinaryMarkSprite);
        ai.favouriteMarkSprite = sprites->Find(HomeLifeArt::kFavouriteMarkSprite);
    }
    ai.textFeedbackCanvas = &mark;
    ai.textFeedback = &sprite;
    mark.SetActive(false);
    return ai;
}

// Only the speeds are scaled by speedFactor, so the factor must be set before this runs; distances
// and times are taken as given. With a factor of 1.5, a moveSpeed of 1.4 becomes 2.1. Each call
// starts from the tuning, not from the current speeds, so repeated calls don't compound.
void CharacterAI::ApplyTuning(const Tuning& tuning) {
    moveSpeed = tuning.moveSpeed * speedFactor;
    favFoodMoveSpeed = tuning.favFoodMoveSpeed * speedFactor;
    wanderSpeed = tuning.wanderSpeed * speedFactor;
    maxWanderdistanceX = tuning.maxWanderdistanceX;
    maxWanderdistanceY = tuning.maxWanderdistanceY;
    minAndMaxIdleTime = tuning.minAndMaxIdleTime;
    feedbackSeconds = tuning.feedbackSeconds;
}

void CharacterAI::Awake() {
    if (HomeLifeSettings::i) ApplyTuning(HomeLifeSettings::i->pets);
}

void CharacterAI::Start() {
    charScript = gameObject().GetComponent<CharacterScript>();
    if (!m_Animator) m_Animator = gameObject().GetComponentInChildren<Animator>(true);
    curWandering = false;
    if (textFeedbackCanvas) textFeedbackCanvas->SetActive(false);
    dataName = charScript ? charScript->petId() : gameObject().name();
    LoadFavouriteFood();
}

// A stored string wins and is used as it stands. An absent value, or one of another type, leads to
// a random draw that is written back, so the pet keeps the same favourite from then on. The
// catalogue manager's names are preferred, with the built-in list as fallback.
void CharacterAI::LoadFavouriteFood() {
    KeyValueStore& store = *services().store;
    const std::string key = SaveKeys::PetKey(dataName, SaveKeys::kFavFoodTypeSuffix);
    const std::optional<StoredValue> stored = store.Get(key);
    if (const std::string* name = stored ? std::get_if<std::string>(&*stored) : nullptr) {
        favFoodType = *name;
        return;
    }
    const std::vector<std::string>* names = FoodDataManager::i ? &FoodDataManager::i->foodType : nullptr;
    if (names && !names->empty()) {
        const int last = static_cast<int>(names->size()) - 1;
        favFoodType = (*names)[static_cast<std::size_t>(services().random.Range(0, last))];
    } else {
        const int last = static_cast<int>(Food::kTypeNames.size()) - 1;
        favFoodType = Food::kTypeNames[static_cast<std::size_t>(services().random.Range(0, last))];
    }
    store.SetString(key, favFoodType);
}

void CharacterAI::Update() {
    RefreshHighlight();
    // The target is chosen anew each frame, so a closer food dropped later redirects the pet. When
    // none is found the old id stays, and foodTarget() turns it into null once that food is gone.
    if (GameObject* closest = FindClosestFood()) curFoodTarget = closest->id();
    if (GameObject* food = foodTarget()) {
        HeadFor(*food);
    } else {
        Wander();
    }
}

// Both conditions are needed: the pet must be the object touched last and the info panel must be
// open, so closing the panel removes the highlight.
void CharacterAI::RefreshHighlight() {
    if (!highlight) return;
    const TouchManager* touches = TouchManager::i;
    const bool selected = touches && touches->touchedObject() == &gameObject() && CharacterInfoUIManager::i &&
                          CharacterInfoUIManager::i->IsOpen();
    highlight->SetEnabled(selected);
}

GameObject* CharacterAI::FindClosestFood() const {
    const Vec2 here = transform().position();
    GameObject* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (GameObject* food : scene().FindAllWithTag(Food::kTag)) {
        if (food->IsDestroyed()) continue;
        // Squared distances order the foods the same way without a square root: offsets (3, 4) and
        // (0, 6) compare as 25 against 36, so the first wins.
        const float distance = (food->transform().position() - here).LengthSquared();
        if (distance < best) {
            best = distance;
            closest = food;
        }
    }
    return closest;
}

// The target is kept as an id and resolved on every call, since another pet may eat the food
// between two frames.
GameObject* CharacterAI::foodTarget() const {
    GameObject* food = scene().Resolve(curFoodTarget);
    return food && !food->IsDestroyed() && food->activeInHierarchy() ? food : nullptr;
}

void CharacterAI::HeadFor(GameObject& food) {
    const Food* kind = food.GetComponent<Food>();
    const bool favourite = kind && kind->chosenFoodtype == favFoodType;
    // A new mark is started only while none is showing, so one hide timer runs per showing. A
    // switch between ordinary and favourite food appears at the next showing.
    if (textFeedbackCanvas && !textFeedbackCanvas->activeSelf()) ShowMark(favourite);

    const Vec2 target = food.transform().position();
    SetFacingLeft(target.x < transform().position().x);
    StepTowards(target, (favourite ? favFoodMoveSpeed : moveSpeed) * services().time.deltaTime);
    favourite ? RunningAnim() : WalkingAnim();
}

// The caller must have checked textFeedbackCanvas, which is used here without a test; the sprite
// may be unset.
void CharacterAI::ShowMark(bool favourite) {
    feedbackText = favourite ? kMarkFavourite : kMarkOrdinary;
    if (textFeedback) textFeedback->sprite = favourite ? favouriteMarkSprite : ordinaryMarkSprite;
    textFeedbackCanvas->SetActive(true);
    scene().routines().Start(FeedbackTimer(feedbackSeconds), gameObject().id());
}

void CharacterAI::Wander() {
    Random& random = services().random;
    // curWandering is true while the period's timer runs, so target and duration are drawn once
    // per period. With the default distances, a pet at (2, 1) gets a target with x from 0.8 to 3.2
    // and y from 0.6 to 1.4.
    if (!curWandering) {
        curWandering = true;
        scene().routines().Start(IdleTimer(random.Range(minAndMaxIdleTime.x, minAndMaxIdleTime.y)),
                                 gameObject().id());
        const Vec2 here = transform().position();
        const float x = random.Range(here.x - maxWanderdistanceX, here.x + maxWanderdistanceX);
        const float y = random.Range(here.y - maxWanderdistanceY, here.y + maxWanderdistanceY);
        moveTargetPos = {x, y};
    }
    StepTowards(moveTargetPos, wanderSpeed * services().time.deltaTime);
    const Vec2 here = transform().position();
    // Exact comparison works because StepTowards places the pet on the target itself. A pet that
    // arrives early stands idle until the timer ends.
    if (here == moveTargetPos) {
        IdleAnim();
    } else {
        WalkingAnim();
    }
    // An equal x changes nothing, so a pet that has arrived keeps the side it was facing.
    if (moveTargetPos.x < here.x) {
        SetFacingLeft(true);
    } else if (moveTargetPos.x > here.x) {
        SetFacingLeft(false);
    }
}

// Clearing the flag is all that is needed: the next Wander call then draws a new target and starts
// a new timer.
Routine CharacterAI::IdleTimer(float idleTime) {
    co_await WaitSeconds(idleTime);
    curWandering = false;
}

Routine CharacterAI::FeedbackTimer(float feedbackTime) {
    co_await WaitSeconds(feedbackTime);
    if (textFeedbackCanvas) textFeedbackCanvas->SetActive(false);
}

void CharacterAI::StepTowards(Vec2 target, float maxDistance) {
    const Vec2 here = transform().position();
    const Vec2 offset = target - here;
    const float distance = offset.Length();
    // A target within reach is taken exactly, which prevents overshooting and a division by zero.
    // Otherwise the offset is shortened: from (0, 0) to (3, 4) with a maximum of 1, the factor is
    // 1/5 and the pet lands on (0.6, 0.8).
    transform().SetPosition(
        distance <= maxDistance || distance == 0.0f ? target : here + offset * (maxDistance / distance));
}

// The sign is set on the absolute value, so repeated calls don't flip the pet back and its size is
// kept: 1.2 becomes -1.2 for left and 1.2 for right.
void CharacterAI::SetFacingLeft(bool left) {
    if (!facing) return;
    Transform& turned = facing->transform();
    const Vec2 scale = turned.localScale();
    turned.SetLocalScale({left ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
}

bool CharacterAI::facingLeft() const {
    return facing && facing->transform().localScale().x < 0.0f;
}

// Both flags are written on every change, so walking and running are never left set together; the
// smoke follows running alone.
void CharacterAI::SetGait(bool walking, bool running) {
    if (m_Animator) {
        m_Animator->SetBool(kRunningFlag, running);
        m_Animator->SetBool(kWalkingFlag, walking);
    }
    if (charScript && charScript->smokeParticleEffect) charScript->smokeParticleEffect->SetActive(running);
}

void CharacterAI::RunningAnim() {
    SetGait(false, true);
}

void CharacterAI::WalkingAnim() {
    SetGait(true, false);
}

void CharacterAI::IdleAnim() {
    SetGait(false, false);
}

void CharacterAI::OnTriggerBegin(const Contact& contact) {
    if (!contact.other) return;
    if (contact.other->CompareTag(Food::kTag)) {
        Eat(contact);
    } else if (contact.other->CompareTag(kBoundTag)) {
        PushOffBorder(*contact.other);
    }
}

// Repeats the push for as long as the contact lasts, because a single small step may not clear the
// border.
void CharacterAI::OnTriggerPersist(const Contact& contact) {
    if (contact.other && contact.other->CompareTag(kBoundTag)) PushOffBorder(*contact.other);
}

void CharacterAI::Eat(const Contact& contact) {
    GameObject& eaten = *contact.other;
    // Touched in the same step by another pet that ate it first.
    if (eaten.IsDestroyed() || (contact.otherCollider && !contact.otherCollider->enabled())) return;
    // Disabling the collider marks the food as taken, so another pet touching it in the same step
    // stops at the check above.
    if (contact.otherCollider) contact.otherCollider->SetEnabled(false);
    Log::Info(dataName, kYumLog);

    float mood = charScript ? charScript->curMoodPoints : kFullMood;
    const Food* food = eaten.GetComponent<Food>();
    lastMeal = {dataName, food && food->chosenFoodtype == favFoodType};
    // A full pet still uses up the food but gains nothing. At 0.55, a favourite food worth 0.1
    // gives 0.55 + 0.1 + 0.1 = 0.75; at 0.95 the sum of 1.15 is cut to 1 below.
    if (food && mood < kFullMood) {
        mood += food->charMoodIncrease;
        if (food->chosenFoodtype == favFoodType) mood += kFavouriteMoodBonus;
        // Kept to two decimals, as the reductions are, so meals that add up to full are full.
        mood = round2(mood);
    }
    // Destroyed only after its type and mood gain have been read.
    scene().Destroy(eaten);
    if (mood > kFullMood) mood = kFullMood;
    if (charScript) charScript->curMoodPoints = mood;
    services().store->SetFloat(SaveKeys::PetKey(dataName, SaveKeys::kStatusPointsSuffix), mood);

    if (CharacterInfoUIManager::i) CharacterInfoUIManager::i->UpdateMoodBar();
    if (FeedingManager::i)
        ParticleEffectsManager::PlayAt(FeedingManager::i->eatingEffects, transform().position());
    if (auto* bounce = gameObject().GetComponent<PetBounce>()) bounce->Hop(PetBounce::kMealHop);
    OnCharEat.Raise();
}

// Overwrites the wander target so that later wandering leads inwards too, while the running
// period's timer goes on. At the top border, a pet at y = 3 gets a target at y = 1 and a random x
// around its own.
void CharacterAI::PushOffBorder(const GameObject& border) {
    Random& random = services().random;
    const Vec2 here = transform().position();
    const std::string& side = border.name();
    if (side == kBoundTop) {
        moveTargetPos = {random.Range(here.x - maxWanderdistanceX, here.x + maxWanderdistanceX),
                         here.y - kBorderPushDistance};
    } else if (side == kBoundBottom) {
        moveTargetPos = {random.Range(here.x - maxWanderdistanceX, here.x + maxWanderdistanceX),
                         here.y + kBorderPushDistance};
    } else if (side == kBoundLeft) {
        moveTargetPos = {here.x + kBorderPushDistance,
                         random.Range(here.y - maxWanderdistanceY, here.y + maxWanderdistanceY)};
    } else if (side == kBoundRight) {
        moveTargetPos = {here.x - kBorderPushDistance,
                         random.Range(here.y - maxWanderdistanceY, here.y + maxWanderdistanceY)};
    }
    StepTowards(moveTargetPos, wanderSpeed * services().time.fixedDeltaTime);
}

}  // namespace qb
