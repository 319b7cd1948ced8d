/*
 * Steps a scene frame by frame and checks particle bursts and trails from two sides: the state
 * they report and the commands they add to the world's draw list. A burst draws nothing until it
 * is played, then moves its particles on their own until their lifetime ends. A trail is built
 * from the places its object has lately been, so its tests move the object and then let it rest.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/ParticleBurst.h"
#include "platform/TrailRenderer.h"

namespace qb::test {
namespace {

struct Effects : RenderFixture {
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Tick(GameTime::kFrameSeconds);
            scene.FinishFrame();
        }
    }
    // Equal lower and upper limits take the chance out of lifetime and speed, so the distance
    // flown can be worked out exactly.
    ParticleBurst& MakeBurst(int count, float lifetime) {
        GameObject& object = scene.CreateObject("hit effect");
        ParticleBurst& burst = object.AddComponent<ParticleBurst>();
        burst.sprite = white;
        burst.count = count;
        burst.minLifetime = burst.maxLifetime = lifetime;
        burst.minSpeed = burst.maxSpeed = 3.0f;
        return burst;
    }
};

TEST_F(Effects, ABurstEmitsFliesFadesAndIsGoneAfterItsLifetime) {
    ParticleBurst& burst = MakeBurst(10, 0.5f);
    Frames(1);
    EXPECT_TRUE(WorldList().commands().empty());
    burst.Play();
    EXPECT_EQ(burst.particles().size(), 10u);
    EXPECT_EQ(WorldList().commands().size(), 10u);

    const Color startTint = WorldList().commands()[0].sprite.tint;
    Frames(6);  // 0.2 s
    for (const auto& p : burst.particles()) EXPECT_NEAR(p.position.Length(), 0.6f, 0.01f) << "3 units/s for 0.2 s";
    EXPECT_LT(WorldList().commands()[0].sprite.tint.a, startTint.a) << "fading";

    // Sixteen frames in all, about 0.53 seconds.
    Frames(10);  // past 0.5 s
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_TRUE(WorldList().commands().empty());
}

TEST_F(Effects, ParticlesStayInTheWorldWhenTheEffectMovesAndAReplayRestarts) {
    ParticleBurst& burst = MakeBurst(6, 1.0f);
    burst.Play();
    Frames(3);
    burst.transform().SetPosition({3, 3});
    Frames(1);
    // Four frames at 3 units a second make 0.4 units from the origin. Particles carried along to
    // (3, 3) would be more than 3 units away.
    for (const auto& p : burst.particles()) EXPECT_LT(p.position.Length(), 1.0f) << "left where they flew";

    burst.Play();  // the shared effect, moved and replayed
    EXPECT_EQ(burst.particles().size(), 6u) << "the old particles are replaced, not added to";
    for (const auto& p : burst.particles()) {
        EXPECT_EQ(p.position, (Vec2{3, 3}));
        EXPECT_EQ(p.age, 0.0f);
    }
}

TEST_F(Effects, PlayingNeverDrawsFromTheGamesRandomNumbers) {
    ParticleBurst& burst = MakeBurst(20, 1.0f);
    burst.spread = 90.0f;
    burst.direction = 90.0f;
    // A copy of the game's generator taken before playing. Had either Play drawn from the
    // original, the two would be out of step and their next numbers would differ; the wide range
    // makes a chance match unlikely.
    Random untouched = services.random;
    burst.Play();
    burst.Play();
    EXPECT_EQ(services.random.Range(0, 1 << 30), untouched.Range(0, 1 << 30));
    for (const auto& p : burst.particles()) {
        // The spread of 90 degrees lies half to each side of straight up, so the lowest upward
        // speed is 3 x sin 45 = 2.12, just above the limit of 2.1.
        EXPECT_GE(p.velocity.y, 3.0f * 0.70f) << "within 45 degrees of straight up";
    }
}

TEST_F(Effects, GravityPullsParticlesDown) {
    ParticleBurst& burst = MakeBurst(8, 2.0f);
    burst.gravity = 10.0f;
    burst.Play();
    // After one second even a particle launched straight up is at about 3 - 5 = -2, and a lifetime
    // of two seconds means there are still particles to check.
    Frames(30);
    for (const auto& p : burst.particles()) EXPECT_LT(p.position.y, -1.0f);
}

TEST_F(Effects, ATrailFollowsTaperingAndFadingAndForgetsOldPoints) {
    GameObject& runner = scene.CreateObject("runner");
    TrailRenderer& trail = runner.AddComponent<TrailRenderer>();
    trail.sprite = white;
    trail.time = 0.3f;
    // Six frames take 0.2 seconds, less than the trail's 0.3, so the whole path is still
    // remembered when the dots are read.
    for (int i = 0; i < 6; ++i) {
        runner.transform().SetPosition({0.2f * i, 0});
        Frames(1);
    }
    const std::vector<TrailRenderer::Dot> dots = trail.Dots();
    ASSERT_GT(dots.size(), 5u);
    EXPECT_LT(dots.front().width, dots.back().width) << "oldest dots are the thinnest";
    EXPECT_LT(dots.front().color.a, dots.back().color.a) << "and the faintest";
    EXPECT_LT(dots.front().position.x, dots.back().position.x);
    EXPECT_EQ(WorldList().commands().size(), dots.size());

    Frames(12);  // standing still for 0.4 s
    EXPECT_TRUE(trail.Dots().empty());

    runner.SetActive(false);
    runner.SetActive(true);
    runner.transform().SetPosition({-2, 0});
    Frames(1);
    EXPECT_TRUE(trail.Dots().empty()) << "re-enabling forgets the path: no streak across a teleport";
}

}  // namespace
}  // namespace qb::test
