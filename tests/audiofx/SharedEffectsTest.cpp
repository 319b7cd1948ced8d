// The shared particle effects, the tap burst, the pulse and wobble, and the spinner.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audiofx/OlvaneEffect.h"
#include "audiofx/ParticleEffectsManager.h"
#include "audiofx/TapEffect.h"
#include "audiofx/spinScript.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ParticleBurst.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace qb {
namespace {

// The scene is constructed from services, so services has to stay declared first; it then also
// outlives the scene when members are destroyed in reverse order.
struct EffectsFixture : ::testing::Test {
    Services services;
    Scene scene{services};

    // Each pass is one whole frame: Tick with the given length, then FinishFrame. Tests put input
    // or field changes before the call, so the next Tick is the first to see them.
    void Frames(int count, float seconds = GameTime::kFrameSeconds) {
        for (int i = 0; i < count; ++i) {
            scene.Tick(seconds);
            scene.FinishFrame();
        }
    }
    /// A burst on its own object, inactive until first played, as the shared effects are.
    ParticleBurst& Burst(const char* name) {
        GameObject& object = scene.CreateObject(name);
        ParticleBurst& burst = object.AddComponent<ParticleBurst>();
        // The component is added before the object is switched off, and the caller gets a
        // reference into an object held by the scene. Playing the effect therefore has to activate
        // the object again, which the shared-effect test checks through activeSelf.
        object.SetActive(false);
        return burst;
    }
    // Positions are compared exactly, which works just after a burst is played, before a frame
    // moves the particles. A burst with no particles gives false, so an effect that was not played
    // cannot pass as being in the right place.
    static bool AllAt(const ParticleBurst& burst, Vec2 point) {
        for (const ParticleBurst::Particle& p : burst.particles()) {
            if (p.position != point) return false;
        }
        return !burst.particles().empty();
    }
};

TEST_F(EffectsFixture, ASharedEffectIsMovedAndReplayedWhereverItIsUsed) {
    ParticleEffectsManager& effects =
        scene.CreateObject("ParticleEffectsManager").AddComponent<ParticleEffectsManager>();
    // The static pointer i is already set when AddComponent returns, with no frame run in between.
    EXPECT_EQ(ParticleEffectsManager::i, &effects);
    effects.projectileHitEffects = &Burst("projectileHitEffects");
    effects.smolPoofEffects = &Burst("smolPoofEffects");

    effects.PlayProjectileHit({2.0f, 3.0f});
    ParticleBurst& hit = *effects.projectileHitEffects;
    EXPECT_TRUE(hit.gameObject().activeSelf());
    EXPECT_EQ(hit.transform().position(), (Vec2{2.0f, 3.0f}));
    // The particles exist as soon as the play call returns; no Tick is needed to spawn them.
    EXPECT_EQ(hit.particles().size(), static_cast<std::size_t>(hit.count));
    EXPECT_TRUE(AllAt(hit, {2.0f, 3.0f}));
    Frames(2);

    // A second use while the first still flies restarts the one object at the new place.
    effects.PlayProjectileHit({-1.0f, 0.5f});
    // The count is still one burst's worth, not two: a replay discards the particles in flight
    // instead of adding to them. After the two frames above, exact positions at the new point also
    // show that the old ones are gone.
    EXPECT_EQ(hit.particles().size(), static_cast<std::size_t>(hit.count));
    EXPECT_TRUE(AllAt(hit, {-1.0f, 0.5f}));
    EXPECT_FALSE(effects.smolPoofEffects->IsAlive());

    effects.PlaySmolPoof({4.0f, -2.0f});
    EXPECT_TRUE(AllAt(*effects.smolPoofEffects, {4.0f, -2.0f}));
    ParticleEffectsManager::PlayAt(nullptr, {0.0f, 0.0f});  // an effect not set is skipped
}

TEST_F(EffectsFixture, EveryPressBurstsUnderTheFinger) {
    Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
    // The camera sits away from the origin so that a conversion which ignored its position would
    // put the burst in the wrong place.
    camera.transform().SetPosition({1.0f, 2.0f});
    TapEffect& tap = scene.CreateObject("TapEffect").AddComponent<TapEffect>();
    tap.TapEffectObject = &Burst("TapEffectObject");
    ParticleBurst& burst = *tap.TapEffectObject;

    const Vec2 finger{810.0f, 480.0f};
    services.input.FingerDown(0, finger);
    // The press is queued on the input first and picked up by the tap effect during this frame.
    Frames(1);
    const Vec2 world = camera.ScreenToWorld(finger);
    EXPECT_EQ(burst.transform().position(), world);
    EXPECT_TRUE(burst.IsAlive());

    // Holding the finger down is no new press; once the sparkles fade nothing replays them.
    Frames(30);
    EXPECT_FALSE(burst.IsAlive());
    services.input.FingerUp(0, finger);
    Frames(1);
    // Lifting the finger must not count as a press either, so the burst stays faded until the next
    // FingerDown.
    EXPECT_FALSE(burst.IsAlive());

    services.input.FingerDown(0, {100.0f, 1800.0f});
    Frames(1);
    EXPECT_EQ(burst.transform().position(), camera.ScreenToWorld({100.0f, 1800.0f}));
    EXPECT_TRUE(burst.IsAlive());
}

TEST(OlvaneEffectRounds, AlternateBetweenTheStartingScaleAndAShrinkWithSmallTilts) {
    struct Case {
        float movementLength;
    };
    // The two lengths cover both ends of the tween rule. With 0.5 the range from 0.5 to
    // movementLength shrinks to one value, so equality is exact; with 1.4 a tween may last from
    // 0.5 to 1.4 seconds. The pause has its own lower bound of 0.3.
    for (const Case c : {Case{0.5f}, Case{1.4f}}) {
        SCOPED_TRACE(c.movementLength);
        OlvaneEffect effect;
        effect.startingScale = {2.0f, 1.5f};
        effect.movementLength = c.movementLength;
        Random random(7);
        for (int round = 0; round < 40; ++round) {
            const OlvaneEffect::Round plan = effect.PlanRound(random);
            // The shrink takes 0.1 off each axis rather than scaling by a factor: 2.0 becomes 1.9
            // and 1.5 becomes 1.4, whereas a factor of 0.95 would give 1.425 for the second.
            const Vec2 expected = effect.isUp ? Vec2{2.0f, 1.5f} : Vec2{1.9f, 1.4f};
            EXPECT_FLOAT_EQ(plan.scale.x, expected.x);
            EXPECT_FLOAT_EQ(plan.scale.y, expected.y);
            EXPECT_EQ(plan.tilt, std::round(plan.tilt)) << "whole degrees";
            // The sign of the tilt follows the scale: rounds at the starting scale lean 0 to 4
            // degrees, shrunken rounds 0 to -4.
            EXPECT_GE(plan.tilt, effect.isUp ? 0.0f : -4.0f);
            EXPECT_LE(plan.tilt, effect.isUp ? 4.0f : 0.0f);
            for (const float tween : {plan.scaleSeconds, plan.tiltSeconds}) {
                if (c.movementLength == 0.5f) {
                    EXPECT_EQ(tween, 0.5f);
                } else {
                    EXPECT_GE(tween, 0.5f);
                    EXPECT_LE(tween, c.movementLength);
                }
            }
            EXPECT_GE(plan.pauseSeconds, 0.3f);
            EXPECT_LE(plan.pauseSeconds, c.movementLength);
            effect.isUp = !effect.isUp;
        }
    }
}

TEST_F(EffectsFixture, WithAMovementLengthOfHalfASecondEveryTweenLastsExactlyThat) {
    GameObject& flower = scene.CreateObject("Flower");
    flower.transform().SetLocalScale({1.2f, 1.2f});
    // The object is inactive while the effect is added and configured. Switching it on then
    // records the current local scale as startingScale and begins the first round at once, so
    // movementLength has to be set before that.
    flower.SetActive(false);
    OlvaneEffect& effect = flower.AddComponent<OlvaneEffect>();
    effect.movementLength = 0.5f;
    flower.SetActive(true);
    EXPECT_EQ(effect.startingScale, (Vec2{1.2f, 1.2f}));
    EXPECT_EQ(scene.tweens().ActiveCount(), 2u) << "a round tweens the scale and the tilt";

    // Quarter-second frames: a round's two tweens are still running after one frame and done after
    // two; the next round starts on the second frame (its pause is 0.3 to 0.5 s).
    constexpr float kQuarter = 0.25f;
    // The first round begins in SetActive, outside a frame, and shows two running tweens for two
    // frames before it reads 0. Later rounds begin inside a frame and alternate 2, 0. The zeros at
    // indices 2, 4, 6 and 8 give the four settled scales checked below.
    const std::size_t expectedActive[] = {2, 2, 0, 2, 0, 2, 0, 2, 0};
    std::vector<std::size_t> active;
    std::vector<float> settledScales;
    for (std::size_t frame = 0; frame < std::size(expectedActive); ++frame) {
        Frames(1, kQuarter);
        active.push_back(scene.tweens().ActiveCount());
        // Scale and tilt are read just when no tween is running; in between they hold values
        // partway to the target.
        if (active.back() == 0) {
            settledScales.push_back(flower.transform().localScale().x);
            const float tilt = flower.transform().localRotation();
            EXPECT_EQ(tilt, std::round(tilt));
            EXPECT_LE(std::abs(tilt), 4.0f);
        }
    }
    EXPECT_EQ(active, (std::vector<std::size_t>(std::begin(expectedActive), std::end(expectedActive))));
    ASSERT_EQ(settledScales.size(), 4u);
    for (std::size_t round = 0; round < settledScales.size(); ++round) {
        // The first round shrinks, so even rounds settle at 1.2 - 0.1 = 1.1 and odd ones return to
        // 1.2.
        EXPECT_FLOAT_EQ(settledScales[round], round % 2 == 0 ? 1.1f : 1.2f)
            << "shrinking and growing in turn";
    }

    // Switched off, it starts no more rounds.
    effect.SetEnabled(false);
    // Four quarter-second frames would be enough for new rounds to show up. The routine count is
    // checked as well, because a routine waiting out its pause would leave the tween count at 0.
    Frames(4, kQuarter);
    EXPECT_EQ(scene.tweens().ActiveCount(), 0u);
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(EffectsFixture, TheSpinnerTurnsBySpeedDegreesEveryFrameWhateverItsLength) {
    spinScript& spin = scene.CreateObject("Ray").AddComponent<spinScript>();
    EXPECT_FLOAT_EQ(spin.speed, 25.0f);
    Frames(3, GameTime::kFrameSeconds);
    // Speed is in degrees per frame, with no use of the frame length: three frames give 3 * 25 =
    // 75, and two half-second frames add just 50 more.
    EXPECT_FLOAT_EQ(spin.transform().localRotation(), 75.0f);
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(spin.transform().localRotation(), 125.0f);
    // Many turns on, the angle is the same one within a single turn.
    Frames(100, GameTime::kFrameSeconds);
    // In total 105 frames have run, so the unwrapped angle is 105 * 25 = 2625 degrees, which is
    // seven turns plus 105. The remainder ignores whole turns, and the next check requires the
    // stored angle itself to stay within half a turn.
    EXPECT_NEAR(std::remainder(spin.transform().localRotation() - 2625.0f, 360.0f), 0.0f, 1e-3f);
    EXPECT_LE(std::abs(spin.transform().localRotation()), 180.0f);
    spin.speed = -10.0f;
    const float before = spin.transform().localRotation();
    Frames(1);
    EXPECT_NEAR(std::remainder(spin.transform().localRotation() - (before - 10.0f), 360.0f), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace qb
