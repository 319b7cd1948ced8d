#include <gtest/gtest.h>

#include "platform/Input.h"

namespace qb {
namespace {

// A quick flick arrives as one frame's down, moves and up: where it began must survive them.
TEST(Input, AFingerKeepsWhereItWentDownThroughItsMoves) {
    Input input;
    input.FingerDown(0, {700.0f, 900.0f});
    input.FingerMove(0, {500.0f, 905.0f});
    input.FingerUp(0, {200.0f, 910.0f});
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 1u);
    const Touch& flick = input.Touches().front();
    EXPECT_EQ(flick.phase, TouchPhase::Ended);
    EXPECT_EQ(flick.startPosition.x, 700.0f);
    EXPECT_EQ(flick.position.x, 200.0f);

    input.FingerDown(1, {100.0f, 100.0f});
    input.BeginFrame();
    input.FingerMove(1, {300.0f, 100.0f});
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches().front().startPosition.x, 100.0f);
    EXPECT_EQ(input.Touches().front().position.x, 300.0f);
}

}  // namespace
}  // namespace qb
