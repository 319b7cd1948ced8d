// The second jump of a series, pressed at any moment of the first: every pet gets its full rise, also
// when it presses close under the ledge above.
#include <gtest/gtest.h>

#include <algorithm>

#include "RunFixture.h"

namespace qb::test {
namespace {

using SecondJump = RunFixture;

/// Taps twice, `apart` frames between the presses; the height the second press gains before the runner
/// falls again.
float RiseOfSecondJump(RunFixture& run, int apart) {
    run.TapToJump();  // the press, then a frame with the finger up
    run.Frames(apart - 2);
    run.services.input.FingerDown(0, RunFixture::kJumpPoint);
    run.Frames(1);
    run.services.input.FingerUp(0, RunFixture::kJumpPoint);
    const float start = RunFixture::RunnerPosition().y;
    float top = start;
    for (int n = 0; n < 30; ++n) {
        run.Frames(1);
        top = std::max(top, RunFixture::RunnerPosition().y);
    }
    return top - start;
}

/// How high the last jump of a series lifts a runner at rest, as the body's integration makes it.
float FullRise(const CharacterPlayAreaAI& runner) {
    const Rigidbody2D& body = *runner.rb2D;
    const float dt = GameTime::kFixedStep;
    const float gravity = -kDefaultGravity.y * body.gravityScale();
    const float speed = runner.jumpForce * CharacterPlayAreaAI::kLastJumpFactor / body.mass() * dt;
    return speed * speed / (2.0f * gravity);
}

TEST_F(SecondJump, PressedAtAnyMomentOfTheFirstItRisesInFull) {
    for (const char* pet : {"Quillby", "Bun", "Kitty", "Pip", "Foxy"}) {
        SCOPED_TRACE(pet);
        Close();
        store.DeleteAll();
        SetPresenceFlag(store, SaveKeys::kDoneWithAgreement);
        SetPresenceFlag(store, SaveKeys::kStartingCharacter);
        Launch(1, pet);
        // From just after the first press to past the top of its rise.
        for (int apart = 2; apart <= 20; ++apart) {
            StartRun();
            const float full = FullRise(*ai());
            EXPECT_GT(RiseOfSecondJump(*this, apart), 0.7f * full) << apart << " frames apart";
            flow->StartMainMenu();
            Frames(1);
        }
    }
}

}  // namespace
}  // namespace qb::test
