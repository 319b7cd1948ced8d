// The best run in the game's scene: a new best saves its ghost once, at the game over, and the next run
// plays it where the best run went; a ghost that cannot be read is ignored, one cut short stops where
// it ends, and one made on other floors is still shown; the ghost switch hides it; "New best!" comes
// once a run, the moment the best is passed; the marks stand where the score passes a record, and
// today's best is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "app/scenes/BestRunSceneBuilder.h"
#include "platform/Clock.h"
#include "platform/Collider.h"
#include "platform/Log.h"
#include "run/BestRunGhost.h"
#include "run/DailyBest.h"
#include "run/NewBestMoment.h"
#include "run/RecordMarks.h"
#include "run/RunRecorder.h"
#include "run/RunSummary.h"

namespace qb::test {
namespace {

constexpr CalendarDate kToday{2026, 12, 24};

struct BestRun : RunFixture {
    std::ostringstream log;
    FixedClock clock{kToday};

    BestRun() {
        services.clock = &clock;
        Log::SetSink(&log);
    }
    ~BestRun() override { Log::SetSink(nullptr); }

    template <class T>
    T& Part(const char* object) {
        GameObject* found = scene->Find(object, true);
        EXPECT_NE(found, nullptr) << object;
        return *found->GetComponent<T>();
    }
    BestRunGhost& ghost() { return Part<BestRunGhost>("BestRunGhost"); }
    RunRecorder& recorder() { return Part<RunRecorder>("RunRecorder"); }
    RecordMarks& marks() { return Part<RecordMarks>("RecordMarks"); }
    Vec2 GhostPosition() { return ghost().transform().position(); }
    float Offset() const { return ScoreManager::i->startingAltitudeOffset; }

    /// Ends the runner and lets the game over happen.
    void GameOver() {
        stats()->curHitPoints = 0.0f;
        Frames(2);
    }
    void BackHomeAndStartAgain() {
        flow->StartMainMenu();
        flow->RespawnChars();
        Frames(2);
        StartRun();
    }
    std::size_t LogCount(const std::string& line) const {
        std::size_t count = 0;
        for (std::size_t at = log.str().find(line); at != std::string::npos;
             at = log.str().find(line, at + 1))
            ++count;
        return count;
    }
};

TEST_F(BestRun, ANewBestSavesItsGhostOnceAtTheGameOverAndTheNextRunPlaysIt) {
    StartRun();
    const int start = static_cast<int>(recorder().runSeconds() / GameTime::kFrameSeconds);
    std::vector<Vec2> path;  // the runner at each frame from here
    for (int n = 0; n < 150; ++n) {
        // A jump and a double jump, one frame each, so the path holds every frame.
        if (n % 20 == 0 || n % 20 == 8) services.input.FingerDown(0, kJumpPoint);
        if (n % 20 == 1 || n % 20 == 9) services.input.FingerUp(0, kJumpPoint);
        path.push_back(RunnerPosition());
        Frames(1);
    }
    EXPECT_FALSE(store.HasKey(SaveKeys::kBestRunGhost)) << "nothing is written while the run goes on";
    const float seconds = recorder().runSeconds();
    GameOver();

    ASSERT_TRUE(store.HasKey(SaveKeys::kBestRunGhost));
    EXPECT_EQ(LogCount("Best run's ghost saved"), 1u);
    std::string error;
    const auto saved = RunRecording::Decode(store.GetString(SaveKeys::kBestRunGhost), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_NEAR(saved->Duration(), seconds, 0.1f);
    EXPECT_EQ(saved->petId, kPet);

    // The game-over picture shows this run, and no ghost line with no best before it.
    const RecordArt::Climb climb = Part<RunSummary>("gameOverPanel").Climb();
    EXPECT_EQ(climb.run.size(), saved->poses.size());
    EXPECT_TRUE(climb.ghost.empty());
    EXPECT_TRUE(Part<RunSummary>("gameOverPanel").picture->sprite);

    BackHomeAndStartAgain();
    ASSERT_TRUE(ghost().recording());
    float apart = 0.0f, farthest = 0.0f;
    int compared = 0;
    for (int n = 0; n < 120; ++n) {
        const int frame = static_cast<int>(recorder().runSeconds() / GameTime::kFrameSeconds + 0.5f) - start;
        if (n > 5 && frame >= 0 && frame < static_cast<int>(path.size())) {
            ASSERT_TRUE(ghost().shown());
            const float distance = Vec2::Distance(GhostPosition(), path[static_cast<std::size_t>(frame)]);
            apart += distance;
            farthest = std::max(farthest, distance);
            ++compared;
        }
        Frames(1);
    }
    // Poses come 80 ms apart: between them the ghost cuts the corners of a jump, or of a bounce off an
    // enemy, by at most about a pet's height.
    ASSERT_GT(compared, 100);
    EXPECT_LT(apart / static_cast<float>(compared), 0.25f);
    EXPECT_LT(farthest, 1.5f);
    EXPECT_TRUE(ghost().gameObject().GetComponentsInChildren<Collider>(true).empty())
        << "the ghost touches nothing";

    // A lower score saves nothing.
    GameOver();
    EXPECT_EQ(LogCount("Best run's ghost saved"), 1u);
    EXPECT_EQ(Part<RunSummary>("gameOverPanel").Climb().ghost.size(), saved->poses.size());
}

TEST_F(BestRun, AGhostThatCannotBeReadIsIgnoredAndOneCutShortStopsWhereItEnds) {
    store.SetString(SaveKeys::kBestRunGhost, "ghost1:%not a recording%");
    StartRun();
    EXPECT_FALSE(ghost().recording());
    EXPECT_FALSE(ghost().shown());
    EXPECT_EQ(LogCount("The best run's ghost is ignored"), 1u);
    Frames(10);
    EXPECT_FALSE(ghost().shown());

    // Made on floors that have changed since, and cut short.
    RunRecording short_{.contentStamp = ghost().contentStamp + 1, .petId = kPet};
    for (int n = 0; n < 30; ++n)
        short_.poses.push_back({{0.0f, 1.0f + 0.2f * static_cast<float>(n)}, true, 0.0f});
    const std::string text = short_.Encode();
    store.SetString(SaveKeys::kBestRunGhost, text.substr(0, text.size() * 2 / 3));
    BackHomeAndStartAgain();
    ASSERT_TRUE(ghost().recording());
    EXPECT_EQ(LogCount("The best run's ghost ends early"), 1u);
    EXPECT_EQ(LogCount("The best run's ghost climbed other floors"), 1u);
    const float ends = ghost().recording()->Duration();
    ASSERT_TRUE(FramesUntil([&] { return recorder().runSeconds() > ends * 0.5f; }, 200));
    EXPECT_TRUE(ghost().shown());
    ASSERT_TRUE(
        FramesUntil([&] { return recorder().runSeconds() > ends + BestRunGhost::kFadeSeconds; }, 200));
    Frames(1);
    EXPECT_FALSE(ghost().shown());
    EXPECT_NE(runner(), nullptr) << "the run goes on";
}

TEST_F(BestRun, TheGhostSwitchHidesTheGhostAndKeepsTheChoice) {
    RunRecording still{.petId = kPet};
    still.poses.assign(100, RunPose{{0.0f, 1.0f}});
    store.SetString(SaveKeys::kBestRunGhost, still.Encode());

    Press("settingsButton");
    auto* button = dynamic_cast<Button*>(ui.FindControl("GhostSettingToggle"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->label()->text, "On");
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(store.GetInt(SaveKeys::kGhost), 0);
    EXPECT_EQ(button->label()->text, "Off");
    flow->StartMainMenu();
    StartRun();
    Frames(5);
    EXPECT_TRUE(ghost().recording()) << "still read, for the game-over picture";
    EXPECT_FALSE(ghost().shown());

    flow->StartMainMenu();
    flow->RespawnChars();
    Frames(1);
    Press("settingsButton");
    ASSERT_TRUE(button->Click());
    BackHomeAndStartAgain();
    Frames(5);
    EXPECT_TRUE(ghost().shown());
}

TEST_F(BestRun, NewBestComesOnceARunTheMomentTheBestIsPassed) {
    int raised = 0;
    NewBestMoment::OnNewBest.Subscribe([&] { ++raised; });
    auto climbTo = [&](float score) {
        runner()->transform().SetPosition({0.0f, Offset() + score});
        Frames(2);
    };

    StartRun();  // no best yet: nothing to pass
    climbTo(30.0f);
    EXPECT_EQ(raised, 0);
    GameOver();
    ASSERT_EQ(store.GetInt(SaveKeys::kHighScore), 30);

    BackHomeAndStartAgain();
    climbTo(29.0f);
    EXPECT_EQ(raised, 0);
    climbTo(31.0f);
    EXPECT_EQ(raised, 1);
    climbTo(45.0f);
    GameOver();
    area().Respawn();  // the same run goes on past its own new best
    Frames(2);
    climbTo(60.0f);
    EXPECT_EQ(raised, 1);

    GameOver();
    BackHomeAndStartAgain();
    climbTo(61.0f);
    EXPECT_EQ(raised, 2);
}

TEST_F(BestRun, TheMarksStandWhereTheScorePassesARecordAndTodaysBestIsKept) {
    store.SetInt(SaveKeys::kHighScore, 40);
    store.SetString(SaveKeys::kDailyBest, "2026-12-24 25");
    StartRun();
    Frames(1);
    RecordMarks& m = marks();
    EXPECT_EQ(m.best.score, 40);
    EXPECT_EQ(m.today.score, 25);
    EXPECT_FLOAT_EQ(m.best.line->transform().position().y, Offset() + 40.0f);
    EXPECT_FLOAT_EQ(m.today.line->transform().position().y, Offset() + 25.0f);
    // A knocked-out enemy brings the record nearer.
    ScoreManager::i->knockedEnemyScore = 20.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(m.best.line->transform().position().y, Offset() + 20.0f);

    runner()->transform().SetPosition({0.0f, Offset() + 10.0f});
    Frames(2);
    EXPECT_TRUE(m.today.passed);
    EXPECT_FALSE(m.best.passed);
    const auto reached = static_cast<int>(std::nearbyint(ScoreManager::i->finalScore));
    EXPECT_NEAR(reached, 30, 1);
    GameOver();
    EXPECT_EQ(store.GetString(SaveKeys::kDailyBest), "2026-12-24 " + std::to_string(reached));
    EXPECT_EQ(store.GetInt(SaveKeys::kHighScore), 40);

    // On another day today's best starts again.
    clock.SetDate({2026, 12, 25});
    BackHomeAndStartAgain();
    EXPECT_EQ(marks().today.score, 0);
    EXPECT_FALSE(marks().today.line->gameObject().activeSelf());
}

TEST(DailyBestValue, OnlyAWellFormedValueOfTodayCounts) {
    MemoryStore store;
    struct Case {
        const char* stored;
        std::int32_t read;
    };
    const Case cases[] = {
        {"2026-12-24 120", 120}, {"2026-12-23 120", 0}, {"2026-12-24", 0},    {"2026-12-24 ", 0},
        {"2026-12-24 12x", 0},   {"2026-12-24 -5", 0},  {"2026-12-24120", 0}, {"", 0}};
    for (const Case& c : cases) {
        store.SetString(SaveKeys::kDailyBest, c.stored);
        EXPECT_EQ(DailyBest::Read(store, kToday), c.read) << c.stored;
    }
    store.SetString(SaveKeys::kDailyBest, "2026-12-24 120");
    EXPECT_FALSE(DailyBest::Offer(store, kToday, 120));
    EXPECT_TRUE(DailyBest::Offer(store, kToday, 121));
    EXPECT_EQ(store.GetString(SaveKeys::kDailyBest), "2026-12-24 121");
}

}  // namespace
}  // namespace qb::test
