// Pets at home: eating what they touch and what it does to their mood, heading for the nearest food
// with the right mark and speed, wandering and idling, the borders that push them back, and the
// favourite food kept in the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HomeLifeFixture.h"
#include "home/Food.h"
#include "platform/Animator.h"
#include "platform/SpriteRenderer.h"

namespace qb::test {
namespace {

struct CharacterAITest : HomeLifeFixture {
    static constexpr Vec2 kSpot{0.0f, -2.5f};

    void SetUp() override {
        store.SetString("Quillby_FavFoodType", "Seafood");
        store.SetString("Bun_FavFoodType", "Seafood");
        EnterHome({"Quillby", "Bun"});
        PlacePet("Quillby", kSpot);
        PlacePet("Bun", {2.4f, -3.6f});  // out of reach of the food the tests drop
    }
    Animator& Gait(const std::string& pet) { return *AI(pet).m_Animator; }
};

struct MealCase {
    float moodBefore;
    const char* food;  // Fish is the favourite type (Seafood), Carrot is not; both give 0.1
    float moodAfter;
};

TEST_F(CharacterAITest, AMealRaisesTheMoodUpToFullAndIsStored) {
    const MealCase cases[] = {
        {0.95f, "Fish", 1.0f},   // 1.15 is capped
        {0.5f, "Carrot", 0.6f},  // an ordinary food gives its gain alone
        {0.5f, "Fish", 0.7f},    // the favourite gives 0.1 more
        {1.0f, "Carrot", 1.0f},  // a full pet still eats, and gains nothing
    };
    for (const MealCase& meal : cases) {
        SCOPED_TRACE(std::string(meal.food) + " at " + std::to_string(meal.moodBefore));
        Stats("Quillby").curMoodPoints = meal.moodBefore;
        EventCount meals(CharacterAI::OnCharEat);
        const ObjectId food = PlaceFood(meal.food, kSpot).id();
        Frames(2);
        EXPECT_EQ(scene().Resolve(food), nullptr) << "the food was not eaten";
        EXPECT_FLOAT_EQ(Stats("Quillby").curMoodPoints, meal.moodAfter);
        EXPECT_FLOAT_EQ(StoredMood("Quillby"), meal.moodAfter);
        EXPECT_EQ(meals.count(), 1);
    }
}

TEST_F(CharacterAITest, MealsThatAddUpToFullMakeThePetExactlyFull) {
    // 0.5 + 0.15 + 0.15 + 0.2 in single precision falls just short of 1 unless each gain is rounded.
    Stats("Quillby").curMoodPoints = 0.5f;
    for (const char* meal : {"Drumstick", "Strawberry", "Cupcake"}) {
        PlaceFood(meal, kSpot);
        Frames(2);
    }
    EXPECT_EQ(Stats("Quillby").curMoodPoints, 1.0f);
    EXPECT_EQ(StoredMood("Quillby"), 1.0f);
}

TEST_F(CharacterAITest, TwoPetsOnOneFoodFeedOnlyOne) {
    PlacePet("Bun", kSpot);
    Stats("Quillby").curMoodPoints = 0.5f;
    Stats("Bun").curMoodPoints = 0.5f;
    EventCount meals(CharacterAI::OnCharEat);
    PlaceFood("Carrot", kSpot);
    Frames(2);
    EXPECT_EQ(meals.count(), 1);
    const float gained = Stats("Quillby").curMoodPoints + Stats("Bun").curMoodPoints - 1.0f;
    EXPECT_NEAR(gained, 0.1f, 1e-5f);
    // With the food gone the other goes back to wandering.
    Frames(1);
    EXPECT_EQ(AI("Quillby").foodTarget(), nullptr);
    EXPECT_EQ(AI("Bun").foodTarget(), nullptr);
}

TEST_F(CharacterAITest, APetHeadsForTheNearestFoodRunningForItsFavourite) {
    const Vec2 start = kSpot;
    PlaceFood("Carrot", start + Vec2{-3.0f, 0.0f});
    const ObjectId fish = PlaceFood("Fish", start + Vec2{1.3f, 0.2f}).id();
    Frames(1);
    CharacterAI& ai = AI("Quillby");
    EXPECT_EQ(ai.curFoodTarget, fish);
    EXPECT_EQ(ai.feedbackText, CharacterAI::kMarkFavourite);
    EXPECT_TRUE(ai.textFeedbackCanvas->activeSelf());
    EXPECT_TRUE(Gait("Quillby").GetBool("isRunning"));
    EXPECT_FALSE(Gait("Quillby").GetBool("isWalking"));
    EXPECT_FALSE(ai.facingLeft());

    const Vec2 before = Pet("Quillby")->transform().position();
    Frames(1);
    EXPECT_NEAR(Vec2::Distance(Pet("Quillby")->transform().position(), before),
                ai.favFoodMoveSpeed * GameTime::kFrameSeconds, 1e-4f);

    // The mark goes after its time and comes back at once while food lies around.
    int hiddenFrames = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Frames(1);
        if (!ai.textFeedbackCanvas->activeSelf()) ++hiddenFrames;
    }
    EXPECT_GE(hiddenFrames, 1);
    EXPECT_LE(hiddenFrames, 2);
}

TEST_F(CharacterAITest, AnOrdinaryFoodIsWalkedToFacingIt) {
    PlaceFood("Carrot", kSpot + Vec2{-2.0f, 0.0f});
    Frames(1);
    CharacterAI& ai = AI("Quillby");
    EXPECT_EQ(ai.feedbackText, CharacterAI::kMarkOrdinary);
    EXPECT_TRUE(Gait("Quillby").GetBool("isWalking"));
    EXPECT_FALSE(Gait("Quillby").GetBool("isRunning"));
    EXPECT_TRUE(ai.facingLeft());
    const float x = Pet("Quillby")->transform().position().x;
    Frames(1);
    EXPECT_NEAR(x - Pet("Quillby")->transform().position().x, ai.moveSpeed * GameTime::kFrameSeconds, 1e-4f);
}

TEST_F(CharacterAITest, OnATieTheFoodMetFirstWins) {
    const ObjectId first = PlaceFood("Carrot", kSpot + Vec2{-1.5f, 0.0f}).id();
    PlaceFood("Carrot", kSpot + Vec2{1.5f, 0.0f});
    GameObject* closest = AI("Quillby").FindClosestFood();
    ASSERT_NE(closest, nullptr);
    EXPECT_EQ(closest->id(), first);
}

TEST_F(CharacterAITest, APetOnItsTargetIdlesKeepingItsFacingThenWandersOnFromWhereItIs) {
    CharacterAI& ai = AI("Quillby");
    ai.facing->transform().SetLocalScale({-1.0f, 1.0f});
    Frames(2);  // standing on its target
    EXPECT_EQ(Pet("Quillby")->transform().position(), kSpot);
    EXPECT_FALSE(Gait("Quillby").GetBool("isWalking"));
    EXPECT_FALSE(Gait("Quillby").GetBool("isRunning"));
    EXPECT_TRUE(ai.facingLeft());

    // A target with the pet's own x leaves the facing as it was.
    ai.moveTargetPos = kSpot + Vec2{0.0f, 0.3f};
    Frames(1);
    EXPECT_TRUE(Gait("Quillby").GetBool("isWalking"));
    EXPECT_TRUE(ai.facingLeft());

    // The period's end draws a new target in the box around where the pet stands then.
    ai.curWandering = false;
    const Vec2 here = Pet("Quillby")->transform().position();
    Frames(1);
    EXPECT_TRUE(ai.curWandering);
    EXPECT_LE(std::abs(ai.moveTargetPos.x - here.x), ai.maxWanderdistanceX);
    EXPECT_LE(std::abs(ai.moveTargetPos.y - here.y), ai.maxWanderdistanceY);
    EXPECT_NE(ai.moveTargetPos, (kSpot + Vec2{0.0f, 0.3f}));
}

TEST_F(CharacterAITest, EachBorderSendsThePetBackIntoItsArea) {
    struct Push {
        const char* border;
        Vec2 along;  // where the new target lies from the pet: 2 units in, random across
    };
    const Push pushes[] = {
        {"Bound_Left", {1, 0}}, {"Bound_Right", {-1, 0}}, {"Bound_Top", {0, -1}}, {"Bound_Bottom", {0, 1}}};
    for (const Push& push : pushes) {
        SCOPED_TRACE(push.border);
        CharacterAI& ai = AI("Quillby");
        GameObject* border = scene().Find(push.border);
        ASSERT_NE(border, nullptr);
        ASSERT_EQ(border->tag(), "Bound");
        PlacePet("Quillby",
                 border->transform().position() + Vec2{0.0f, -0.6f} * (push.along.y > 0 ? 1.0f : 0.0f));
        Frames(2);
        const Vec2 here = Pet("Quillby")->transform().position();
        const Vec2 toTarget = ai.moveTargetPos - here;
        const float inward = Vec2::Dot(toTarget, push.along);
        const float across = push.along.x != 0 ? std::abs(toTarget.y) : std::abs(toTarget.x);
        EXPECT_NEAR(inward, 2.0f, 0.2f);
        EXPECT_LE(across, (push.along.x != 0 ? ai.maxWanderdistanceY : ai.maxWanderdistanceX) + 0.05f);
    }
}

TEST_F(CharacterAITest, TheFavouriteIsDrawnOnceAndKept) {
    EXPECT_EQ(AI("Quillby").favFoodType, "Seafood");
    store.DeleteKey("Kitty_FavFoodType");
    EnterHome({"Kitty"});
    const std::string drawn = store.GetString("Kitty_FavFoodType");
    EXPECT_NE(std::find(Food::kTypeNames.begin(), Food::kTypeNames.end(), drawn), Food::kTypeNames.end());
    EXPECT_EQ(AI("Kitty").favFoodType, drawn);
    EnterHome({"Kitty"}, {});
    EXPECT_EQ(AI("Kitty").favFoodType, drawn);
}

TEST_F(CharacterAITest, TheHighlightShowsWhileThePetsPanelIsOpen) {
    SpriteRenderer* highlight = AI("Quillby").highlight;
    ASSERT_NE(highlight, nullptr);
    EXPECT_FALSE(highlight->enabled());
    Frames(1);  // the bodies catch up with the pets placed by hand
    TapWorld(Pet("Quillby")->transform().position() + Vec2{0.0f, 0.6f});
    ASSERT_TRUE(panel().IsOpen());
    Frames(1);
    EXPECT_TRUE(highlight->enabled());
    EXPECT_FALSE(AI("Bun").highlight->enabled());
    Press("characterInfoCloseButton");
    EXPECT_FALSE(highlight->enabled());
}

}  // namespace
}  // namespace qb::test
