// The best run's recording: a long climb survives its compact text within the position steps and stays
// a few kilobytes; a damaged text is refused at its head or keeps what comes before the damage; the
// replay blends between poses and holds at both ends; the floors' fingerprint follows their shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/ContentEdits.h"
#include "platform/ContentFile.h"
#include "run/FloorCatalogue.h"
#include "run/RunRecording.h"
#include "run/RunTuning.h"

namespace qb::test {
namespace {

/// A climb as the runner makes it: running between the walls and turning at them, jumping in arcs
/// under gravity from ledge to ledge, spinning on some jumps, hit now and then.
RunRecording Climb(float seconds) {
    RunRecording made{.contentStamp = 0xC0FFEE, .petId = "Quillby"};
    const float step = made.sampleSeconds();
    float x = 0.0f, y = 1.0f, rise = 0.0f, ground = 1.0f, speed = 8.0f, spin = 0.0f;
    for (float t = 0.0f; t <= seconds; t += step) {
        x += speed * step;
        if (std::fabs(x) > 10.5f) speed = -speed;
        rise -= 60.0f * step;
        y += rise * step;
        if (y <= ground) {
            y = ground;
            rise = 24.0f;  // jumps again at once, and lands a ledge higher
            ground += 3.0f;
        }
        const auto n = static_cast<std::int32_t>(made.poses.size());
        spin = n % 40 < 4 ? spin - 90.0f : 0.0f;
        made.poses.push_back({{x, y}, speed > 0.0f, std::fmod(spin, 360.0f)});
        if (n % 250 == 17) made.hits.push_back(n);
    }
    return made;
}

TEST(RunRecording, ATenMinuteClimbComesBackWithinItsStepsInAFewKilobytes) {
    const RunRecording climb = Climb(600.0f);
    const std::string text = climb.Encode();
    EXPECT_LT(text.size(), 16u * 1024u) << "for " << climb.poses.size() << " poses";

    std::string error;
    const std::optional<RunRecording> read = RunRecording::Decode(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(read->contentStamp, climb.contentStamp);
    EXPECT_EQ(read->petId, "Quillby");
    EXPECT_EQ(read->hits, climb.hits);
    ASSERT_EQ(read->poses.size(), climb.poses.size());
    const float half = 0.5f / RunRecording::kPositionSteps + 1e-4f;
    const float spinStep = 360.0f / RunRecording::kSpinSteps;
    for (std::size_t n = 0; n < climb.poses.size(); ++n) {
        const RunPose& want = climb.poses[n];
        const RunPose& got = read->poses[n];
        ASSERT_NEAR(got.position.x, want.position.x, half) << "pose " << n;
        ASSERT_NEAR(got.position.y, want.position.y, half) << "pose " << n;
        ASSERT_EQ(got.facingRight, want.facingRight) << "pose " << n;
        const float turn = std::fabs(std::remainder(got.spin - want.spin, 360.0f));
        ASSERT_LE(turn, spinStep * 0.5f + 1e-3f) << "pose " << n;
    }
}

TEST(RunRecording, DamageBeforeThePosesIsRefusedAndDamageAmongThemKeepsWhatCameBefore) {
    const std::string good = Climb(20.0f).Encode();
    const std::string body = good.substr(RunRecording::kPrefix.size());
    struct Case {
        const char* what;
        std::string text;
        bool readable;
    };
    const Case cases[] = {
        {"empty", "", false},
        {"another version", "ghost0:" + body, false},
        {"a foreign text", "hello, world", false},
        {"the prefix alone", std::string(RunRecording::kPrefix), false},
        {"a character outside the alphabet in the head", std::string(RunRecording::kPrefix) + "AB%" + body,
         false},
        {"ones all through", std::string(RunRecording::kPrefix) + std::string(400, '_'), false},
        {"cut in the middle", good.substr(0, good.size() / 2), true},
        {"a foreign character in the middle",
         good.substr(0, good.size() / 2) + "*" + good.substr(good.size() / 2 + 1), true},
    };
    const std::size_t all = Climb(20.0f).poses.size();
    for (const Case& c : cases) {
        std::string error;
        const std::optional<RunRecording> read = RunRecording::Decode(c.text, error);
        EXPECT_EQ(read.has_value(), c.readable) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        if (!read) continue;
        EXPECT_GT(read->poses.size(), 0u) << c.what;
        EXPECT_LT(read->poses.size(), all) << c.what;
    }
}

TEST(RunRecording, TheReplayBlendsBetweenPosesAndHoldsAtBothEnds) {
    RunRecording made{.sampleMilliseconds = 100};
    made.poses = {{{0.0f, 0.0f}, true, 350.0f}, {{2.0f, 4.0f}, false, 10.0f}};
    const RunPose middle = made.At(0.05f);
    EXPECT_FLOAT_EQ(middle.position.x, 1.0f);
    EXPECT_FLOAT_EQ(middle.position.y, 2.0f);
    // The short way round, through upright, not back through 180.
    EXPECT_NEAR(std::remainder(middle.spin, 360.0f), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(made.At(-3.0f).position.x, 0.0f);
    EXPECT_FLOAT_EQ(made.At(9.0f).position.y, 4.0f);
    EXPECT_FALSE(made.At(9.0f).facingRight);
    EXPECT_FLOAT_EQ(made.Duration(), 0.1f);
}

TEST(RunRecording, TheFloorsFingerprintChangesWithAFloorsShapeOnly) {
    const ContentPaths content{QB_CONTENT_DIR};
    const RunTuning tuning = RunTuning::Read(ContentFile::Load(content, RunTuning::kFile));
    const FloorCatalogue floors =
        FloorCatalogue::Read(ContentFile::Load(content, FloorCatalogue::kFile), ShippedSpawnableNames());
    const std::uint32_t stamp = RunRecording::Stamp(floors, tuning.tower);
    EXPECT_EQ(RunRecording::Stamp(floors, tuning.tower), stamp);

    FloorCatalogue moved = floors;
    moved.designs.front().platforms.front().x += 0.5f;
    EXPECT_NE(RunRecording::Stamp(moved, tuning.tower), stamp);
    TowerTuning wider = tuning.tower;
    wider.halfWidth += 1.0f;
    EXPECT_NE(RunRecording::Stamp(floors, wider), stamp);
}

}  // namespace
}  // namespace qb::test
