// The reward ray: a steady clockwise turn of 360 degrees every 25 seconds, starting again seamlessly,
// each ray on a tag of its own.
#include <gtest/gtest.h>

#include "pickups/RewardRaySpin.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace qb::test {
namespace {

// Spins rays in a bare scene stepped by hand and compares their local rotation with the time that
// has passed. Clockwise angles are negative, and 360 degrees in 25 seconds makes 14.4 a second.
// Time is rounded to the nearest whole frame, so a quotient just under an integer doesn't lose
// one.
struct Rays : ::testing::Test {
    Services services;
    Scene scene{services};

    GameObject& Ray(const char* name) {
        GameObject& ray = scene.CreateObject(name);
        ray.AddComponent<RewardRaySpin>();
        return ray;
    }
    void Seconds(float seconds) {
        for (int n = 0; n < static_cast<int>(std::lround(seconds / GameTime::kFrameSeconds)); ++n) {
            scene.Tick(GameTime::kFrameSeconds);
            scene.FinishFrame();
        }
    }
};

TEST_F(Rays, TurnsHalfWayClockwiseInTwelveAndAHalfSecondsAndStartsAgainAfterAWholeTurn) {
    GameObject& ray = Ray("ray");
    Seconds(12.5f);
    EXPECT_NEAR(ray.transform().localRotation(), -180.0f, 1.0f);
    Seconds(12.5f);
    // After 27.5 seconds the ray is 2.5 into its second turn: 2.5 x 14.4 = 36 degrees, counted
    // from zero and not as 396.
    Seconds(2.5f);
    // Into the next turn, from upright again.
    EXPECT_NEAR(ray.transform().localRotation(), -36.0f, 1.5f);
}

TEST_F(Rays, TwoRaysSpinEachOnItsOwnTag) {
    GameObject& first = Ray("first");
    Seconds(5.0f);
    GameObject& second = Ray("second");
    const std::string firstTag = first.GetComponent<RewardRaySpin>()->spinTag;
    const std::string secondTag = second.GetComponent<RewardRaySpin>()->spinTag;
    EXPECT_NE(firstTag, secondTag);
    EXPECT_TRUE(firstTag.ends_with("Spin"));
    Seconds(2.5f);
    // The tagged routine and the tween already under way are stopped separately.
    scene.routines().StopTagged(firstTag);
    scene.tweens().Kill(first);
    const float stopped = first.transform().localRotation();
    Seconds(2.5f);
    EXPECT_EQ(first.transform().localRotation(), stopped);
    // The second ray has turned for 2.5 + 2.5 seconds, and 5 x 14.4 = 72.
    EXPECT_NEAR(second.transform().localRotation(), -72.0f, 1.5f);
}

}  // namespace
}  // namespace qb::test
