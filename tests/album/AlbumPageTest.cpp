/*
 * Checks how an album page is written to and read from JSON, how renames are capped, and what a
 * page takes from a save that predates the album. One filled-in page feeds both JSON tests: the
 * first expects it back equal, the second damages its text and expects a refusal. The last test
 * builds pages from an in-memory store, so no file is touched.
 */
#include <gtest/gtest.h>

#include <string>

#include "album/AlbumPage.h"
#include "platform/MemoryStore.h"
#include "run/RunRecording.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

// RefusesWhatIsNoPage searches this page's JSON for "reward ray" and "runs":3. If the arrival or
// the run count changes here, its find() returns npos and replace() throws, so change both
// together.
AlbumPage FullPage() {
    AlbumPage page = AlbumPage::Joined(AlbumPage::Arrival::RewardRay, "2027-03-01", "Kitty", 1);
    page.Rename("Whiskers \xF0\x9F\x90\xB1", "2027-03-02");
    page.Reach(2, "2027-03-04");
    page.favouriteFoundDay = "2027-03-03";
    page.runs = 3;
    page.bestScore = 512;
    page.bestDay = "2027-03-04";
    page.coinsEarned = 41;
    page.enemiesKnockedOut = 6;
    return page;
}

TEST(AlbumPage, ReadsBackWhatItWrites) {
    // The second page comes from a store without keys, so the round trip also covers a page the
    // save says nothing about.
    for (const AlbumPage& page : {FullPage(), AlbumPage::FromSave(MemoryStore{}, "Quillby")}) {
        std::string error;
        const auto read = AlbumPage::FromJson(page.ToJson(), error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(*read, page);
    }
}

TEST(AlbumPage, RefusesWhatIsNoPage) {
    const std::string good = FullPage().ToJson();
    // Each replace() swaps exactly the characters found: 10 for reward ray, 8 for "runs":3 with
    // its quotes. The last case stays valid JSON, but 9999999999 does not fit in 32 bits.
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"[1, 2]", "not an object"},
        {good.substr(0, good.size() / 2), "cut short"},
        {R"({"arrival": "adopted"})", "missing fields"},
        {std::string(good).replace(good.find("reward ray"), 10, "stolen egg"), "unknown arrival"},
        {std::string(good).replace(good.find("\"runs\":3"), 8, "\"runs\":\"3\""), "a number as a text"},
        {std::string(good).replace(good.find("\"runs\":3"), 8, "\"runs\":9999999999"), "out of range"},
    };
    for (const auto& each : cases) {
        std::string error;
        EXPECT_FALSE(AlbumPage::FromJson(each.text, error)) << each.why;
        EXPECT_FALSE(error.empty()) << each.why;
    }
}

TEST(AlbumPage, RenamesKeepTheFirstNameAndTheLatestOnes) {
    AlbumPage page = AlbumPage::Joined(AlbumPage::Arrival::Adopted, "2027-03-01", "Kitty", 1);
    page.Rename("Kitty", "2027-03-02");  // the same name again is no rename
    ASSERT_EQ(page.names.size(), 1u);
    // With kMaxNames at 20 this offers Name 1 to Name 25 after Kitty, 26 names in all. The six
    // oldest after the first are dropped, which leaves Kitty and Name 7 to Name 25.
    for (std::size_t n = 1; n <= AlbumPage::kMaxNames + 5; ++n)
        page.Rename("Name " + std::to_string(n), "2027-03-02");
    ASSERT_EQ(page.names.size(), AlbumPage::kMaxNames);
    EXPECT_EQ(page.names.front().name, "Kitty");
    EXPECT_EQ(page.names[1].name, "Name 7");
    EXPECT_EQ(page.names.back().name, "Name 25");
}

TEST(AlbumPage, APetOwnedBeforeTheAlbumGetsWhatTheSaveKnows) {
    MemoryStore store;
    store.SetString(SaveKeys::PetKey("Kitty", SaveKeys::kGivenNameSuffix), "Sir Whiskers");
    store.SetInt(SaveKeys::PetKey("Kitty", SaveKeys::kCharLevelSuffix), 3);
    store.SetInt(SaveKeys::kHighScore, 640);
    // The high score is stored without an owner. The pet named in the best run's recording gets
    // it, so Kitty's page has 640 and Bun's has none.
    RunRecording ghost;
    ghost.petId = "Kitty";
    ghost.poses.resize(3);
    store.SetString(SaveKeys::kBestRunGhost, ghost.Encode());

    const AlbumPage kitty = AlbumPage::FromSave(store, "Kitty");
    EXPECT_EQ(kitty.arrival, AlbumPage::Arrival::BeforeAlbum);
    EXPECT_EQ(kitty.joinedDay, "");
    ASSERT_EQ(kitty.names.size(), 1u);
    EXPECT_EQ(kitty.names[0], (AlbumPage::Name{"Sir Whiskers", ""}));
    ASSERT_EQ(kitty.levels.size(), 3u);
    EXPECT_EQ(kitty.levels.back(), (AlbumPage::Level{3, ""}));
    EXPECT_TRUE(kitty.runsBeforeAlbum);
    EXPECT_EQ(kitty.bestScore, 640);  // the best run was its own

    // Nothing is stored for Bun, so its id serves as its name and it has a single level.
    const AlbumPage other = AlbumPage::FromSave(store, "Bun");
    EXPECT_EQ(other.names[0].name, "Bun");
    EXPECT_EQ(other.levels.size(), 1u);
    EXPECT_FALSE(other.bestScore);  // the best run was another pet's
}

}  // namespace
}  // namespace qb
