// Power-ups on a run: a pick-up grants its effect once and goes three seconds later; the potion's hit
// point, the jump boost's five jumps, sunglasses and end, the shield's bubble and protection, and the
// name each one shows.
#include <gtest/gtest.h>

#include <cmath>

#include "../run/RunFixture.h"
#include "pickups/PowerUpsCollectible.h"
#include "pickups/PowerUpsManager.h"
#include "platform/UiText.h"
#include "run/PlayAreaCharInfo.h"
#include "run/RunLayers.h"

namespace qb::test {
namespace {

// Plays real pick-ups on a running character and compares the runner's state, the signs on the HUD
// and the name on show. The run starts in the constructor, so a test can use the runner and its
// stats at once. The usual path is to place a pick-up with Ahead, step frames with Taken until it
// is touched, and then read the results; a further frame is stepped where an effect shows only on
// the next update.
struct PowerUps : RunFixture {
    int taken = 0;

    PowerUps() {
        PowerUpsCollectible::OnPowerUp.Subscribe([this] { ++taken; });
        StartRun();
    }
    /// A power-up straight ahead of the runner, at the height of its middle.
    GameObject& Ahead(const std::string& name, float ahead = 2.5f) {
        std::string error;
        GameObject* placed = spawn(name, {ahead, 1.2f}, error);
        EXPECT_NE(placed, nullptr) << error;
        return *placed;
    }
    // Gives up after 30 frames, which is one second, and returns false. The component can still be
    // read after the touch because the pick-up outlives it by its burst time.
    bool Taken(const GameObject& pickUp) {
        const auto* collectible = pickUp.GetComponent<PowerUpsCollectible>();
        return FramesUntil([&] { return collectible->alreadyGot; }, 30);
    }
    // A text whose object is inactive counts as hidden, so a name left over in it can't pass for
    // one on show.
    std::string Name() const {
        const UiText* info = PowerUpsManager::Instance->powerUpInfo;
        return info && info->gameObject().activeSelf() ? info->text : std::string("(hidden)");
    }
};

TEST_F(PowerUps, APotionAddsAHitPointUpToTheFullAndNamesItself) {
    // From 2 the potion leads to 3; from 3 it must stay at 3, as that is the full count.
    for (const float before : {2.0f, 3.0f}) {
        stats()->curHitPoints = before;
        ASSERT_TRUE(Taken(Ahead("potion")));
        EXPECT_EQ(stats()->curHitPoints, 3.0f) << before;
        EXPECT_EQ(Name(), "+1 HP");
    }
}

TEST_F(PowerUps, APickUpTouchedTwiceInOneStepGrantsOnceAndGoesThreeSecondsLater) {
    // A second tagged collider on the runner makes the potion meet two of them in the same step.
    GameObject& paw = scene->CreateObject("Paw", runner());
    paw.SetTag(std::string(RunLayers::kCharactersTag));
    paw.AddComponent<BoxCollider2D>(Vec2{0.6f, 0.6f}, ColliderDef{.isTrigger = true, .offset = {0.0f, 0.6f}});
    // Starting at 1 keeps a double grant visible: it would give 3 instead of 2. Starting at 2, the
    // cap would hide it.
    stats()->curHitPoints = 1.0f;
    GameObject& potion = Ahead("potion", 0.0f);
    // The id is kept because the reference is no longer valid once the potion has been destroyed;
    // resolving the id then gives null.
    const ObjectId id = potion.id();
    ASSERT_TRUE(Taken(potion));
    Frames(2);
    EXPECT_EQ(stats()->curHitPoints, 2.0f);
    EXPECT_EQ(taken, 1);
    // The burst lasts three seconds, so the potion is looked for at about 2.7 seconds and again at
    // about 3.1, on either side of its end.
    Seconds(PowerUpsCollectible::kBurstSeconds - 0.3f);
    EXPECT_NE(scene->Resolve(id), nullptr);
    Seconds(0.4f);
    EXPECT_EQ(scene->Resolve(id), nullptr);
}

TEST_F(PowerUps, TheJumpBoostGivesFiveJumpsAndSunglassesAndEndsFacingTheSameWay) {
    // An odd count beforehand shows that the boost sets the number of jumps and doesn't add to it.
    // When it ends, the original count comes back, not this 7.
    ai()->extraJumps = 7;
    ASSERT_TRUE(Taken(Ahead("jumpBoost")));
    EXPECT_TRUE(ai()->hasSuperBoostPowerUp);
    EXPECT_EQ(ai()->extraJumps, PowerUpsManager::kBoostedExtraJumps);
    ASSERT_NE(ai()->superBoostShades, nullptr);
    EXPECT_TRUE(ai()->superBoostShades->activeSelf());
    EXPECT_TRUE(PlayAreaCharInfo::i->superBoost->activeSelf());
    EXPECT_EQ(Name(), "MAXIMUM BORKDRIVE");
    Frames(1);
    EXPECT_FLOAT_EQ(std::fabs(ai()->rb2D->velocity().x), ai()->boostRunningSpeed);

    // Up to 300 frames, or ten seconds, which leaves room for the shipped boost of six seconds.
    ASSERT_TRUE(FramesUntil([&] { return !ai()->hasSuperBoostPowerUp; }, 30 * 10));
    Frames(1);
    EXPECT_EQ(ai()->extraJumps, ai()->originalextraJumps);
    EXPECT_FALSE(ai()->superBoostShades->activeSelf());
    EXPECT_FALSE(PlayAreaCharInfo::i->superBoost->activeSelf());
    EXPECT_FLOAT_EQ(std::fabs(ai()->rb2D->velocity().x), ai()->defaultRunningSpeed);
    // Speed is compared without its sign above, so this checks that dropping back to the normal
    // pace didn't turn the runner round.
    EXPECT_EQ(ai()->rb2D->velocity().x > 0.0f, ai()->facingRight);
}

TEST_F(PowerUps, TheShieldShowsItsBubbleAndKeepsHazardsOffForItsTime) {
    ASSERT_TRUE(Taken(Ahead("shield")));
    EXPECT_TRUE(ai()->hasShieldPowerUp);
    ASSERT_NE(ai()->shield, nullptr);
    EXPECT_TRUE(ai()->shield->activeSelf());
    EXPECT_EQ(Name(), "HAMSTER BALL");
    std::string error;
    ASSERT_NE(spawn("spikes", {2.0f, 0.0f}, error), nullptr) << error;
    Seconds(0.6f);
    EXPECT_EQ(stats()->curHitPoints, 3.0f);
    ASSERT_TRUE(FramesUntil([&] { return !ai()->hasShieldPowerUp; }, 30 * 10));
    Frames(1);
    EXPECT_FALSE(ai()->shield->activeSelf());
    EXPECT_FALSE(PlayAreaCharInfo::i->shield->activeSelf());
}

TEST_F(PowerUps, TheNameHidesAfterItsTimeAndAtTheNextRun) {
    ASSERT_TRUE(Taken(Ahead("shield")));
    EXPECT_EQ(Name(), "HAMSTER BALL");
    Seconds(static_cast<float>(PowerUpsManager::Instance->powerUpInfoShowTime) + 0.1f);
    EXPECT_EQ(Name(), "(hidden)");
    // Shown directly, without a pick-up, so the name is still on display when the run is left and
    // can't have hidden by running out of time.
    PowerUpsManager::Instance->ShowPowerUpInfo("HAMSTER BALL");
    flow->StartMainMenu();
    Frames(1);
    StartRun();
    EXPECT_EQ(Name(), "(hidden)");
    EXPECT_FALSE(PlayAreaCharInfo::i->shield->activeSelf());
}

TEST_F(PowerUps, ARevivedRunnerShowsNoneOfThePowerUpsItsPredecessorHad) {
    // Placed on the runner itself, so all three are taken in quick succession and are still in
    // force when it dies.
    for (const char* name : {"magnet", "shield", "jumpBoost"}) ASSERT_TRUE(Taken(Ahead(name, 0.0f))) << name;
    // Hit points are set to zero directly, because the shield just taken would keep hazards off.
    stats()->curHitPoints = 0.0f;
    Seconds(0.6f);
    ASSERT_TRUE(Drawn(flow->gameOver));
    area().Respawn();
    Frames(1);
    const PlayAreaCharInfo& hud = *PlayAreaCharInfo::i;
    for (const GameObject* sign : {hud.coinMagnet, hud.cornerVignette, hud.shield, hud.superBoost})
        EXPECT_FALSE(sign->activeSelf()) << sign->name();
    EXPECT_FALSE(ai()->hasShieldPowerUp || ai()->hasSuperBoostPowerUp || ai()->hasCoinMagnetPowerUp);
}

}  // namespace
}  // namespace qb::test
