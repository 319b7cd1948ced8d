// The first run's lessons: the card with the stomp and the spin comes up once, when the first creature
// is in view below the HUD band, shows the runner and that creature in its pictures and goes after a
// while; a later run, also after a relaunch, shows it no more.
#include <gtest/gtest.h>

#include <string>

#include "../run/RunFixture.h"
#include "enemies/EnemyAI.h"
#include "enemies/KnockOutLessons.h"
#include "platform/UiImage.h"
#include "run/PlayAreaCharInfo.h"

namespace qb::test {
namespace {

using KnockOutLessonsTest = RunFixture;

GameObject& Spawn(RunFixture& run, const std::string& name, Vec2 offset) {
    std::string error;
    GameObject* made = run.spawn(name, offset, error);
    EXPECT_NE(made, nullptr) << error;
    return *made;
}

TEST_F(KnockOutLessonsTest, TheFirstCreatureInViewBringsTheCardOnceAndLaterRunsGoWithout) {
    StartRun();
    const KnockOutLessons& lessons = *scene->Find("KnockOutLessons")->GetComponent<KnockOutLessons>();
    GameObject* card = scene->Find("runLessons", true);
    ASSERT_NE(card, nullptr);
    // Two floors up the creature is still under the band.
    Spawn(*this, "beetle", {4.0f, 24.9f});
    Frames(2);
    EXPECT_FALSE(card->activeSelf());
    EXPECT_FALSE(store.HasKey(SaveKeys::kRunLessonsDone));

    const GameObject& beetle = Spawn(*this, "beetle", {5.0f, 0.9f});
    Frames(2);
    ASSERT_TRUE(card->activeSelf());
    EXPECT_TRUE(store.HasKey(SaveKeys::kRunLessonsDone));
    for (const UiImage* face : lessons.runnerFaces)
        EXPECT_EQ(face->sprite, PlayAreaCharInfo::i->charIcon->sprite);
    for (const UiImage* face : lessons.creatureFaces)
        EXPECT_EQ(face->sprite, beetle.GetComponent<EnemyAI>()->face->sprite);
    Seconds(KnockOutLessons::kShowSeconds + 0.1f);
    EXPECT_FALSE(card->activeSelf());

    for (const bool relaunch : {false, true}) {
        SCOPED_TRACE(relaunch ? "after a relaunch" : "the next run");
        flow->StartMainMenu();
        Frames(1);
        if (relaunch) {
            Close();
            Launch();
        }
        StartRun();
        Spawn(*this, "beetle", {5.0f, 0.9f});
        Frames(2);
        EXPECT_FALSE(scene->Find("runLessons", true)->activeSelf());
    }
}

}  // namespace
}  // namespace qb::test
