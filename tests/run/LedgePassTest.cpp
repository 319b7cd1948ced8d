// A jump that starts with the runner's head still inside the ledge above it, as at the top of a rise
// through it: the runner goes on up through the ledge instead of being shoved back down and losing the
// jump.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "run/RunLayers.h"

namespace qb::test {
namespace {

using LedgePass = RunFixture;

TEST_F(LedgePass, AJumpWithTheHeadInTheLedgeAboveGoesOnThroughIt) {
    StartRun();
    // The landing ledge of the floor above the start, and the runner under it with its head inside.
    GameObject* ledge = nullptr;
    scene->ForEachObject([&](GameObject& o) {
        if (o.name() == "Landing" && o.activeInHierarchy() && !ledge) ledge = &o;
    });
    ASSERT_NE(ledge, nullptr);
    const float ledgeBottom = ledge->transform().position().y - 0.5f;
    const float height =
        runner()->GetComponent<BoxCollider2D>()->size().y * runner()->transform().lossyScale().y;
    runner()->transform().SetPosition({RunnerPosition().x, ledgeBottom - height + 0.8f});
    runner()->SetLayer(RunLayers::kRunnerPassing);
    ai()->isPassingThrough = true;
    ai()->rb2D->SetVelocity({});
    ai()->curExtraJumps = 1;
    const float start = RunnerPosition().y;
    TapToJump();
    Seconds(0.3f);
    EXPECT_GT(RunnerPosition().y, start + 2.0f);
}

}  // namespace
}  // namespace qb::test
