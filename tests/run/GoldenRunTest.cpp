// A golden run: a fixed seed and a scripted player who jumps from the ground and again near the top.
// The score, the floors climbed and what the run left in the store must match the recorded run, and a
// second play of the same script must match the first step for step.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <variant>

#include "RunFixture.h"
#include "platform/KeyValueStore.h"

namespace qb::test {
namespace {

/// What a run leaves behind.
struct RunRecord {
    long finalScore = 0;
    int floorLevel = 0;
    std::size_t mostLiveFloors = 0;
    int framesPlayed = 0;
    std::map<std::string, std::string> store;
    bool operator==(const RunRecord&) const = default;
};

constexpr int kMaxFrames = 30 * 90;
/// Frames between the two jumps of a series: near the top of the first.
constexpr int kSecondJumpDelay = 10;

std::string Show(const KeyValueStore& store, const std::string& key) {
    const auto value = store.Get(key);
    if (!value) return "absent";
    return std::visit(
        [](const auto& v) {
            std::ostringstream out;
            out << v;
            return out.str();
        },
        *value);
}

RunRecord PlayScriptedRun(RunFixture& run) {
    run.StartRun();
    RunRecord record;
    int secondJumpAt = -1;
    for (int frame = 0; frame < kMaxFrames && RunFixture::runner(); ++frame) {
        const CharacterPlayAreaAI& ai = *RunFixture::ai();
        // The script: on the ground with a full series, jump; near the top, jump again.
        if (ai.isGrounded && ai.curExtraJumps == ai.extraJumps && secondJumpAt < 0) {
            run.services.input.FingerDown(0, RunFixture::kJumpPoint);
            secondJumpAt = frame + kSecondJumpDelay;
        } else if (frame == secondJumpAt) {
            run.services.input.FingerDown(0, RunFixture::kJumpPoint);
            secondJumpAt = -1;
        } else if (run.services.input.PointerHeld()) {
            run.services.input.FingerUp(0, RunFixture::kJumpPoint);
        }
        run.Frames(1);
        record.mostLiveFloors = std::max(record.mostLiveFloors, RunFixture::area().liveFloors.size());
        record.framesPlayed = frame + 1;
    }
    run.Seconds(0.6f);
    record.finalScore = std::lround(ScoreManager::i->finalScore);
    record.floorLevel = RunFixture::area().currentFloorLevel;
    const std::string pet = RunFixture::kPet;
    for (const std::string& key :
         {std::string(SaveKeys::kHighScore), SaveKeys::PetKey(pet, SaveKeys::kCharExpSuffix),
          SaveKeys::PetKey(pet, SaveKeys::kStatusPointsSuffix),
          SaveKeys::PetKey(pet, SaveKeys::kHygienePointsSuffix), std::string("achievement_jump_master"),
          std::string("achievement_master_spinner"), std::string("achievement_just_a_scratch"),
          std::string("achievement_bonk"), std::string(SaveKeys::kCoins),
          std::string("achievement_shiny_collector")}) {
        record.store[key] = Show(run.store, key);
    }
    return record;
}

struct GoldenRun : RunFixture {};

TEST_F(GoldenRun, TheScriptedRunClimbsAsRecorded) {
    const RunRecord record = PlayScriptedRun(*this);
    EXPECT_LE(record.mostLiveFloors, 8u);
    EXPECT_TRUE(Drawn(flow->gameOver));
    const RunRecord recorded{
        .finalScore = 559,
        .floorLevel = 44,
        .mostLiveFloors = 8,
        .framesPlayed = 1397,
        .store = {{"Coins", "75"},
                  {"HighScore", "559"},
                  {"Quillby_HygienePoints", "14"},
                  {"Quillby_StatusPoints", "0.9"},
                  {"Quillby_charExp", "5"},
                  {"achievement_bonk", "2"},
                  {"achievement_jump_master", "87"},
                  {"achievement_just_a_scratch", "1"},
                  {"achievement_master_spinner", "27"},
                  {"achievement_shiny_collector", "75"}},
    };
    EXPECT_EQ(record.finalScore, recorded.finalScore);
    EXPECT_EQ(record.floorLevel, recorded.floorLevel);
    EXPECT_EQ(record.mostLiveFloors, recorded.mostLiveFloors);
    EXPECT_EQ(record.framesPlayed, recorded.framesPlayed);
    EXPECT_EQ(record.store, recorded.store);
}

TEST_F(GoldenRun, TheSameSeedAndTapsPlayTheSameRun) {
    const RunRecord first = PlayScriptedRun(*this);
    Close();
    store.DeleteAll();
    SetPresenceFlag(store, SaveKeys::kDoneWithAgreement);
    SetPresenceFlag(store, SaveKeys::kStartingCharacter);
    services.time = {};
    services.input = Input{};
    Launch();
    EXPECT_EQ(PlayScriptedRun(*this), first);
}

}  // namespace
}  // namespace qb::test
