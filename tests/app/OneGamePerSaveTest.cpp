// One game plays on a save at a time: a second launch on it says the game is already open, in a
// message box in a window and as an error in the script driver, and touches nothing; the first game
// keeps every value it wrote.
#include <gtest/gtest.h>

#include <map>

#include "../support/StoreTestSupport.h"
#include "GameProcess.h"
#include "platform/sqlite/SqliteStore.h"

namespace qb::test {
namespace {

namespace fs = std::filesystem;

/// Every file in the folder and its bytes, the game's logs left out.
std::map<fs::path, std::string> Contents(const fs::path& folder) {
    std::map<fs::path, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".log") continue;
        contents[entry.path()] = entry.is_regular_file() ? ReadBytes(entry.path()) : "(folder)";
    }
    return contents;
}

TEST(OneGamePerSave, ASecondGameOnTheSameSaveRefusesToStartAndTheFirstKeepsEveryValue) {
    TempFolder folder;
    const fs::path save = folder.path() / "save.db";
    const std::vector<std::string> arguments{"--save", save.string()};
    GameProcess first(arguments, folder.path() / "first.log");
    first.Send("frames 2");
    first.Send("set Coins int 5000");
    const std::map<fs::path, std::string> before = Contents(folder.path());
    {
        GameProcess second(arguments, folder.path() / "second.log");
        EXPECT_EQ(second.Send("set Coins int 21942")["error"],
                  "the game is already open on the save " + save.string());
        EXPECT_EQ(second.Finish(), 1);
    }
    EXPECT_TRUE(Contents(folder.path()) == before) << "the second game touched nothing";
    EXPECT_EQ(first.Send("get Coins")["value"], 5000);
    first.Send("set Coins int 5001");
    EXPECT_EQ(first.Finish(), 0);
    EXPECT_EQ(SqliteStore::Open(save)->GetInt("Coins"), 5001);

    GameProcess next(arguments, folder.path() / "next.log");
    EXPECT_EQ(next.Send("get Coins")["value"], 5001) << "the save is free once the first game ends";
}

}  // namespace
}  // namespace qb::test
