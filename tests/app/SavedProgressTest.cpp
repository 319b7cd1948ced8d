// The game as a player's machine treats it: a full disk or a read-only file while it runs, a relaunch
// that reads the file again. The script driver reports what a later launch would miss, never hides it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdlib>
#include <functional>

#include "../support/StoreTestSupport.h"
#include "GameProcess.h"
#include "platform/sqlite/SqliteStore.h"

namespace qb::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A way the machine refuses the game's writes while it runs, and how it takes them again.
struct Refusal {
    const char* name;
    std::function<bool(pid_t game, const fs::path& save)> refuse;  // false when it cannot be arranged here
    std::function<void(pid_t game, const fs::path& save)> allow;
    const char* reason;
};

bool SetFileSizeLimit(pid_t game, rlim_t bytes) {
    rlimit limit{bytes, RLIM_INFINITY};
    return prlimit(game, RLIMIT_FSIZE, &limit, nullptr) == 0;
}

const Refusal kRefusals[] = {
    {"FullDisk", [](pid_t game, const fs::path&) { return SetFileSizeLimit(game, 4096); },
     [](pid_t game, const fs::path&) { SetFileSizeLimit(game, RLIM_INFINITY); }, "The disk is full."},
    {"ReadOnlyFile", [](pid_t, const fs::path& save) { return SetImmutable(save, true); },
     [](pid_t, const fs::path& save) { SetImmutable(save, false); }, "The save file is read-only."},
};

class SavedProgress : public testing::TestWithParam<Refusal> {
protected:
    void TearDown() override { SetImmutable(Save(), false); }
    fs::path Save() const { return folder.path() / "save.db"; }
    /// A game on the save file, past the first frames of a fresh install.
    std::unique_ptr<GameProcess> Launch() {
        auto game = std::make_unique<GameProcess>(std::vector<std::string>{"--save", Save().string()},
                                                  folder.path() / "game.log");
        EXPECT_EQ(game->Send("frames 3")["frame"], 3);
        return game;
    }
    /// The save as the next launch finds it.
    std::optional<StoredValue> Saved(const std::string& key) const {
        return SqliteStore::Open(Save())->Get(key);
    }

    TempFolder folder;
};

bool Lists(const json& list, const std::string& name) {
    for (const json& entry : list) {
        if (entry == name || (entry.is_object() && entry.value("name", "") == name)) return true;
    }
    return false;
}
bool ShowsTheNotice(const json& state) {
    return Lists(state["canvases"], "saveNotice");
}

TEST_P(SavedProgress, TheNoticeShowsWhileWritesAreRefusedAndTheHeldChangesReachTheFileAfter) {
    const Refusal& refusal = GetParam();
    std::unique_ptr<GameProcess> game = Launch();
    if (!refusal.refuse(game->pid(), Save())) GTEST_SKIP() << refusal.name << " cannot be arranged here";

    game->Send("press agreeButton");  // the game writes the agreement
    json state = game->Send("state");
    EXPECT_EQ(state["unsaved"], refusal.reason);
    EXPECT_TRUE(ShowsTheNotice(state)) << state.dump();
    EXPECT_TRUE(Lists(game->Send("objects")["objects"], "saveNoticeCard"));
    // The card folds into the badge, which unfolds it again.
    game->Send("wait 6.5");
    EXPECT_FALSE(Lists(game->Send("objects")["objects"], "saveNoticeCard"));
    EXPECT_EQ(game->Send("press saveNoticeBadge")["pressed"], "saveNoticeBadge");
    EXPECT_TRUE(Lists(game->Send("objects")["objects"], "saveNoticeCard"));

    refusal.allow(game->pid(), Save());
    game->Send("wait 2.5");  // the notice retries every two seconds
    state = game->Send("state");
    EXPECT_EQ(state["unsaved"], nullptr);
    EXPECT_FALSE(ShowsTheNotice(state)) << state.dump();
    EXPECT_EQ(game->Finish(), 0);
    EXPECT_EQ(Saved("DoneWithAgreement"), StoredValue{0});
}

TEST_P(SavedProgress, SetFailsWhenTheValueDoesNotReachTheFile) {
    const Refusal& refusal = GetParam();
    std::unique_ptr<GameProcess> game = Launch();
    if (!refusal.refuse(game->pid(), Save())) GTEST_SKIP() << refusal.name << " cannot be arranged here";
    const json failed = game->Send("set Coins int 900");
    EXPECT_NE(failed.value("error", "").find(std::string("set Coins: not saved: ") + refusal.reason),
              std::string::npos)
        << failed.dump();
    EXPECT_EQ(game->Finish(), 2);
    refusal.allow(game->pid(), Save());
    EXPECT_EQ(Saved("Coins"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Machines, SavedProgress, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             return std::string(info.param.name);
                         });

TEST(SavedProgressRelaunch, RelaunchReadsTheStoreFromItsFile) {
    TempFolder folder;
    const fs::path save = folder.path() / "save.db";
    GameProcess game({"--save", save.string()});
    EXPECT_EQ(game.Send("set Coins int 5")["value"], 5);
    // Another process changes the file, as a new launch would find it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "UPDATE entries SET value = 99 WHERE key = 'Coins'", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close_v2(other);
    EXPECT_EQ(game.Send("get Coins")["value"], 5) << "reads come from memory";
    EXPECT_EQ(game.Send("relaunch")["relaunched"], true);
    EXPECT_EQ(game.Send("get Coins")["value"], 99);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(SavedProgressRelaunch, ARelaunchThatCannotOpenTheStoreIsAnError) {
    TempFolder folder;
    const fs::path save = folder.path() / "save.db";
    GameProcess game({"--save", save.string()});
    EXPECT_EQ(game.Send("frames 1")["frame"], 1);
    fs::rename(folder.path(), folder.path().string() + "-gone");
    WriteBytes(folder.path(), "");  // a plain file where the save's folder was
    const json failed = game.Send("relaunch");
    EXPECT_NE(failed.value("error", "").find("relaunch: the store cannot be opened again"), std::string::npos)
        << failed.dump();
    EXPECT_EQ(game.Finish(), 2);
    fs::remove(folder.path());
    fs::rename(folder.path().string() + "-gone", folder.path());
}

}  // namespace
}  // namespace qb::test
