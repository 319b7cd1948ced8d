// Achievements: the shipped list, start-up from saved progress, unlocking once, reporting only while
// signed in and catching up after a sign-in, saturating progress, unknown names and clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <sstream>

#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/standin/StandinGameServices.h"
#include "services/AchievementsForGooglePlay.h"
#include "services/AchievementsManager.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

// Both ends of the 32-bit range that progress is kept in. The saturation test starts five short of
// each end, so that a single update passes the limit.
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

/// A scene with the reporter on a stand-in account and the manager on a short list.
struct AchievementsFixture : ::testing::Test {
    MemoryStore store;
    StandinGameServices standin;
    StandinGameServices* account = &standin;
    Services services;
    std::unique_ptr<Scene> scene;
    // Owned by the scene and set by Launch: null before the first launch, and dangling once the
    // scene is reset.
    AchievementsManager* manager = nullptr;
    std::ostringstream log;

    AchievementsFixture() {
        services.store = &store;
        services.gameServices = &standin;
        Log::SetSink(&log);
    }
    ~AchievementsFixture() override {
        scene.reset();
        Log::SetSink(nullptr);
    }

    /// Signs the account in or out, as the service answers: a moment later.
    void SetSignedIn(bool signedIn) {
        if (!signedIn) {
            standin.SignOut();
            return;
        }
        // Authenticate only starts the sign-in. Without the time advanced afterwards the answer
        // would still be pending, and a test would go on with an account that is not signed in
        // yet.
        standin.Activate();
        standin.Authenticate({});
        standin.Advance(StandinGameServices::kSignInSeconds);
    }
    /// The account's unlocks, once its answers have come.
    std::vector<std::string> Unlocked() {
        // One frame of service time lets pending answers arrive. This has a side effect: the log
        // lines written on those answers appear now too, so a test that checks for their absence
        // must do so before calling this.
        standin.Advance(GameTime::kFrameSeconds);
        return standin.UnlockedAchievements();
    }

    // Plays a start of the game. The store is kept from before, so whatever a test saved there
    // counts as progress from an earlier session. The sign-in is settled before the components
    // exist, so they meet the account in its final state on their first tick.
    void Launch(bool signedIn, bool withReporter = true) {
        // Assigning alone would build the new scene while the old one still lived; the reset makes
        // sure there is one at a time.
        scene.reset();
        scene = std::make_unique<Scene>(services);
        SetSignedIn(signedIn);
        if (withReporter) {
            auto& reporter = scene->CreateObject("reporter").AddComponent<AchievementsForGooglePlay>();
            reporter.highScoreLeaderboard = "leaderboard_tower_high_score";
        }
        manager = &scene->CreateObject("achievements").AddComponent<AchievementsManager>();
        // Each row holds name, service id, progress, goal and done flag. The list has to be in
        // place before the tick below, since start-up goes through it to fetch saved progress. The
        // goals 500, 1 and 1000 are what the amounts in the tests are measured against.
        manager->achievementList = {{"achievement_jump_master", "id.jump", 0, 500, false},
                                    {"achievement_lets_go", "id.go", 0, 1, false},
                                    {"achievement_shiny_collector", "id.shiny", 0, 1000, false}};
        scene->Tick(GameTime::kFrameSeconds);
        scene->FinishFrame();
    }
    achievement& Record(std::string_view name) {
        // The lookup gives -1 for a name that is not listed, which must not be used as an index,
        // so pass listed names only. The reference points into the manager's own list and ends
        // with the next Launch.
        return manager->achievementList[manager->findAchievementIndex(name)];
    }
};

TEST(AchievementList, TheShippedFileListsTheSeventeenAchievements) {
    const ContentFile file = ContentFile::Load(ContentPaths{QB_CONTENT_DIR}, "achievements.json");
    const std::vector<achievement> list = AchievementsManager::ReadList(file);
    const std::vector<std::string> names = {
        "achievement_good_decision",         "achievement_zeppa_up",       "achievement_the_more_the_merrier",
        "achievement_feeding_frenzy",        "achievement_feeding_time",   "achievement_home_shopping",
        "achievement_shop_til_you_drop",     "achievement_lets_go",        "achievement_just_a_scratch",
        "achievement_jump_master",           "achievement_master_spinner", "achievement_reach_for_the_sky",
        "achievement_reach_for_the_heavens", "achievement_bonk",           "achievement_get_outta_the_way",
        "achievement_shiny_collector",       "achievement_im_back"};
    // Equal sizes, together with every one of these distinct names being found below, mean the
    // file holds no extra entry. The order in the file is not checked.
    ASSERT_EQ(list.size(), names.size());
    for (const std::string& name : names) {
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const achievement& a) { return a.achievementName == name; });
        ASSERT_NE(found, list.end()) << name;
        EXPECT_FALSE(found->achievementID.empty());
        EXPECT_GT(found->neededAmount, 0);
        EXPECT_EQ(found->progressAmount, 0);
        EXPECT_FALSE(found->isDone);
    }
}

TEST(AchievementList, BadEntriesAreNamedByTheirPath) {
    struct Case {
        std::string text, message;
    };
    // Each expected message gives the file, the index of the entry and the field. In the second
    // text the two ids differ, x and y, so it is the repeated name alone that is refused, and
    // index 1 shows that the later entry gets the blame.
    const Case cases[] = {
        {R"({"achievements": [{"achievementName": "a", "achievementID": "x", "neededAmount": 0}]})",
         "content/achievements.json: achievements[0].neededAmount: expected a whole number above 0"},
        {R"({"achievements": [{"achievementName": "a", "achievementID": "x", "neededAmount": 1,
                               "title": "A", "description": "Do a"},
                              {"achievementName": "a", "achievementID": "y", "neededAmount": 2}]})",
         "content/achievements.json: achievements[1].achievementName: \"a\" is listed twice"},
        {R"({"achievements": [{"achievementName": "a", "achievementID": "x", "neededAmount": 1, "title": "A"}]})",
         "content/achievements.json: achievements[0].description: is missing"},
        {R"({"achievements": [{"achievementName": "a", "neededAmount": 1}]})",
         "content/achievements.json: achievements[0].achievementID: is missing"},
        {R"({"achievements": {}})", "content/achievements.json: achievements: expected a list"},
    };
    for (const Case& c : cases) {
        const ContentFile file = ContentFile::Parse("content/achievements.json", c.text);
        try {
            AchievementsManager::ReadList(file);
            // Without this a list that is wrongly accepted would pass unnoticed, as the message is
            // compared only in the handler.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST_F(AchievementsFixture, StartUpWritesMissingProgressAndReadsSavedProgress) {
    // 120 of the 500 needed: read back as it is, and not yet done.
    store.SetInt("achievement_jump_master", 120);
    store.SetString("achievement_shiny_collector", "lots");  // not an int: as if nothing was saved
    Launch(true);
    EXPECT_EQ(AchievementsManager::i, manager);
    EXPECT_EQ(Record("achievement_jump_master").progressAmount, 120);
    EXPECT_FALSE(Record("achievement_jump_master").isDone);
    // The key was missing before the launch; start-up has written it as an int 0. The same happens
    // below to the key that held text, whose old value is replaced.
    EXPECT_EQ(store.Get("achievement_lets_go"), StoredValue{0});
    EXPECT_EQ(Record("achievement_shiny_collector").progressAmount, 0);
    EXPECT_EQ(store.Get("achievement_shiny_collector"), StoredValue{0});
    EXPECT_TRUE(Unlocked().empty());
}

TEST_F(AchievementsFixture, ProgressSavedPastTheGoalIsDoneAtStartAndNotReportedAgain) {
    store.SetInt("achievement_jump_master", 600);
    // The mark works by its presence, not its value: it holds 0 here and still keeps the unlock
    // from being logged or reported. The progress, 600 against a goal of 500, is what makes the
    // record done.
    store.SetInt(SaveKeys::UnlockedKey("achievement_jump_master"), 0);
    Launch(true);
    EXPECT_TRUE(Record("achievement_jump_master").isDone);
    EXPECT_TRUE(Unlocked().empty());
    EXPECT_EQ(log.str().find("Achievement Unlocked"), std::string::npos);
}

TEST_F(AchievementsFixture, AnUnlockWhileSignedInIsReportedOnceWithItsServiceId) {
    Launch(true);
    // The goal is 1, so this one step unlocks it. The manager logs the unlock and passes it to the
    // reporter at once, while the account's answer is still to come.
    manager->AdvanceUnlessDone("achievement_lets_go", 1);
    manager->AdvanceUnlessDone("achievement_lets_go", 1);  // done: not advanced again
    manager->UpdateProgress("achievement_lets_go", 1);  // advanced directly: the mark stops a second report
    // "Achievement Unlocks" is the line written on the service's answer, unlike the manager's own
    // "Achievement Unlocked". It has to be checked here, before Unlocked lets time pass.
    EXPECT_EQ(log.str().find("Achievement Unlocks"), std::string::npos)
        << "the service answers in a later frame";
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"id.go"});
    // Of the three calls two counted: the first, and the direct UpdateProgress, which adds even to
    // a finished record. Progress therefore stands at 2 with a goal of 1.
    EXPECT_EQ(store.Get("achievement_lets_go"), StoredValue{2});
    EXPECT_TRUE(store.HasKey("achievement_lets_go_Unlocked"));
    // The two lines must follow each other directly, so a second unlock logged between them would
    // fail this.
    EXPECT_NE(log.str().find("Achievement Unlocked: achievement_lets_go\nAchievement Unlocks\n"),
              std::string::npos)
        << log.str();
}

TEST_F(AchievementsFixture, AnUnlockWhileSignedOutIsMarkedAndReportedOnlyOnceSignedIn) {
    // Saved before the launch so that the catch-up at the end has a score to send along with the
    // unlocks.
    store.SetInt(SaveKeys::kHighScore, 640);
    Launch(false);
    // One short of the goal of 500, so the next single step is the one that unlocks.
    manager->AdvanceUnlessDone("achievement_jump_master", 499);
    EXPECT_FALSE(Record("achievement_jump_master").isDone);
    manager->AdvanceUnlessDone("achievement_jump_master", 1);
    EXPECT_TRUE(Record("achievement_jump_master").isDone);
    EXPECT_TRUE(store.HasKey("achievement_jump_master_Unlocked"));
    EXPECT_NE(log.str().find("Achievement Unlocked: achievement_jump_master"), std::string::npos);
    // Asking for the full report while signed out is allowed and sends nothing, nor is it kept for
    // later: the account is still empty after the sign-in below.
    AchievementsForGooglePlay::Instance->ReportEverythingUnlocked();
    EXPECT_TRUE(Unlocked().empty()) << "nothing reaches the account while signed out";

    SetSignedIn(true);
    manager->UpdateProgress("achievement_jump_master", 10);  // the mark keeps it from a second unlock
    EXPECT_TRUE(Unlocked().empty());
    // After each sign-in everything unlocked is reported again; the account keeps each once.
    AchievementsForGooglePlay::Instance->ReportEverythingUnlocked();
    AchievementsForGooglePlay::Instance->ReportEverythingUnlocked();
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"id.jump"});
    // The stored high score goes out in the same catch-up, to the leaderboard that Launch set on
    // the reporter.
    EXPECT_EQ(account->BestScores(),
              (std::map<std::string, std::int32_t>{{"leaderboard_tower_high_score", 640}}));
}

TEST_F(AchievementsFixture, WithoutAReporterUnlocksStillMarkAndLog) {
    // The scene gets no reporter here, so the manager has nobody to hand the unlock to. Marking
    // and logging must not depend on one.
    Launch(true, false);
    manager->AdvanceUnlessDone("achievement_lets_go", 1);
    EXPECT_TRUE(store.HasKey("achievement_lets_go_Unlocked"));
    EXPECT_NE(log.str().find("Achievement Unlocked: achievement_lets_go"), std::string::npos);
}

TEST_F(AchievementsFixture, ProgressSaturatesInsteadOfWrapping) {
    // The sum would be 995 above the maximum. Wrapped, it would turn into a large negative number
    // and the finished achievement would look barely started.
    store.SetInt("achievement_shiny_collector", kIntMax - 5);
    store.SetInt("achievement_jump_master", kIntMin + 5);
    Launch(true);
    manager->UpdateProgress("achievement_shiny_collector", 1000);
    EXPECT_EQ(Record("achievement_shiny_collector").progressAmount, kIntMax);
    EXPECT_EQ(store.Get("achievement_shiny_collector"), StoredValue{kIntMax});
    EXPECT_TRUE(Record("achievement_shiny_collector").isDone);
    // The largest possible step from the largest possible value, to show that the limit holds for
    // repeated updates as well.
    manager->UpdateProgress("achievement_shiny_collector", kIntMax);
    EXPECT_EQ(Record("achievement_shiny_collector").progressAmount, kIntMax);

    // This is 95 below the minimum. Wrapped, it would come out as a huge positive number, far
    // beyond the goal of 500, and unlock the achievement by taking progress away.
    manager->UpdateProgress("achievement_jump_master", -100);
    EXPECT_EQ(Record("achievement_jump_master").progressAmount, kIntMin);
    EXPECT_FALSE(Record("achievement_jump_master").isDone);
}

TEST_F(AchievementsFixture, UnknownNamesAndIndexesChangeNothing) {
    Launch(true);
    // Taken after the launch, because start-up itself writes the missing progress keys.
    const auto before = store.Entries();
    EXPECT_EQ(manager->findAchievementIndex("achievement_nope"), -1);
    manager->UpdateProgress("achievement_nope", 5);
    manager->AdvanceUnlessDone("achievement_nope", 5);
    // -1 is what a failed lookup returns, and 3 is the first index past the three records. Both
    // ends of the range have to be checked before the list is touched.
    manager->CheckProgress(-1);
    manager->CheckProgress(3);
    manager->UpdateAchievements(99);
    EXPECT_EQ(store.Entries(), before);
    EXPECT_TRUE(Unlocked().empty());
}

TEST_F(AchievementsFixture, ClearingResetsProgressInMemoryOnly) {
    Launch(true);
    manager->AdvanceUnlessDone("achievement_lets_go", 1);
    manager->AdvanceUnlessDone("achievement_jump_master", 30);
    manager->ClearAchievements();
    for (const achievement& record : manager->achievementList) {
        EXPECT_EQ(record.progressAmount, 0);
        EXPECT_FALSE(record.isDone);
    }
    // The store still has the 30, so clearing alone does not last: the next start would read that
    // progress back.
    EXPECT_EQ(store.Get("achievement_jump_master"), StoredValue{30});
}

TEST_F(AchievementsFixture, LeaderboardScoresAreReportedOnlyWhileSignedIn) {
    Launch(false);
    AchievementsForGooglePlay::Instance->UpdateLeaderBoard("leaderboard_tower_high_score", 1200);
    EXPECT_TRUE(account->reports().empty());
    SetSignedIn(true);
    AchievementsForGooglePlay::Instance->UpdateLeaderBoard("leaderboard_tower_high_score", 1300);
    AchievementsForGooglePlay::Instance->UpdateLeaderBoard("leaderboard_tower_high_score",
                                                           900);  // the board keeps the best
    // The 1200 sent while signed out was dropped rather than queued, which leaves 1300 and 900.
    // Both are recorded as soon as they are sent; the best of them is what the board shows.
    ASSERT_EQ(account->reports().size(), 2u);
    EXPECT_EQ(account->BestScores(),
              (std::map<std::string, std::int32_t>{{"leaderboard_tower_high_score", 1300}}));
    // Called only to let a frame pass, so that the service's answer can write its log line; the
    // list it returns does not matter here.
    Unlocked();
    EXPECT_NE(log.str().find("Leaderboards Updated"), std::string::npos);
}

TEST_F(AchievementsFixture, InstancesAreClearedWithTheirScene) {
    Launch(true);
    // The manager pointer of the fixture dangles from here on, so only the static instances may be
    // looked at.
    scene.reset();
    EXPECT_EQ(AchievementsManager::i, nullptr);
    EXPECT_EQ(AchievementsForGooglePlay::Instance, nullptr);
}

}  // namespace
}  // namespace qb
