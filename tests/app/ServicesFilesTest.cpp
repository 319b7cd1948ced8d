// The files the phone's services keep beside the save, replaced by what a player's machine may hold
// there: the game starts, logs what it set aside, and plays on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../support/StoreTestSupport.h"
#include "GameProcess.h"
#include "platform/standin/StandinServices.h"

namespace qb::test {
namespace {

namespace fs = std::filesystem;

TEST(ServicesFiles, AFolderAFifoOrADeepFileInTheirPlaceNeverStopsTheGame) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
    };
    // Each case defeats a plain read in its own way. A folder has no bytes to read, opening a FIFO
    // for reading normally blocks until something writes to it, and 200000 nested brackets can
    // exhaust the stack of a recursive parser.
    const Case cases[] = {
        {"folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
        {"FIFO", [](const fs::path& file) { mkfifo(file.c_str(), 0600); }},
        {"deep",
         [](const fs::path& file) { WriteBytes(file, std::string(200000, '[') + std::string(200000, ']')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path save = folder.path() / "save.db";
        const fs::path log = folder.path() / "game.log";
        // Put in place before the launch, so the game meets all three in its first reads.
        for (const char* what : {"purchases", "game-services", "permissions"}) {
            c.make(StandinServices::FileBeside(save, what));
        }
        GameProcess game({"--save", save.string()}, log);
        EXPECT_EQ(game.Send("frames 2")["frames"], 2);
        // A record that cannot be read counts as an empty one: no purchase is owed and no
        // permission is granted.
        EXPECT_EQ(game.Send("store")["store"]["unfinished"], nlohmann::json::array());
        EXPECT_EQ(game.Send("share")["share"]["permission"]["granted"], false);
        EXPECT_EQ(game.Finish(), 0);
        // Read only after Finish, when the process has ended and its log is complete.
        const std::string logged = ReadBytes(log);
        for (const char* what : {"purchases", "game-services", "permissions"}) {
            const std::string file = StandinServices::FileBeside(save, what).string();
            EXPECT_NE(logged.find("Stand-in record " + file + " cannot be read"), std::string::npos)
                << logged;
        }
    }
}

}  // namespace
}  // namespace qb::test
