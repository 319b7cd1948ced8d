// A coin pack paid for when the game is killed before the store's answer arrives, or while the save
// refuses writes: the next start credits it once, and the launches after credit nothing more.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "../support/StoreTestSupport.h"
#include "GameProcess.h"

namespace qb::test {
namespace {

namespace fs = std::filesystem;

/// The commands that lead a fresh game to the coin shop, about to buy the first pack.
const char* const kToTheCoinShop[] = {"set DoneWithAgreement int 0",
                                      "set StartingCharacter int 0",
                                      "set Quillby int 0",
                                      "set Quillby_Active int 0",
                                      "set Coins int 10",
                                      "frames 1",
                                      "tap 540 1500",
                                      "wait 1",
                                      "press addCoinButton",
                                      "store ok"};

// Lowers only the soft limit of the running game and leaves the hard one unlimited, so that a
// later call can raise it again. Returns false where the system does not allow this, and the
// caller then skips its test.
bool LimitFileSize(pid_t game, rlim_t bytes) {
    rlimit limit{bytes, RLIM_INFINITY};
    return prlimit(game, RLIMIT_FSIZE, &limit, nullptr) == 0;
}

// Runs twice, once killing the game while the coins are only in memory and once letting the save
// recover. Both ways must end at the same balance, in that game or the launches after it.
TEST(PurchaseKill, APackBoughtWhileTheSaveRefusesWritesStaysOwedUntilItsCoinsAreSaved) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed before the disk takes writes again" : "the disk takes writes again");
        TempFolder folder;
        const fs::path save = folder.path() / "save.db";
        const std::vector<std::string> arguments{"--save", save.string()};
        {
            // The game lives in this inner block because its destructor waits for the process to
            // end. Only one game can play on a save, so the launches below need it gone.
            GameProcess game(arguments, folder.path() / "game.log");
            for (const char* command : kToTheCoinShop) {
                ASSERT_FALSE(game.Send(command).contains("error")) << command;
            }
            // Set only after the commands above, so the starting 10 coins are already in the file
            // and only what the purchase writes is refused.
            if (!LimitFileSize(game.pid(), 4096)) GTEST_SKIP() << "no file-size limit can be set here";
            game.Send("press coinPack0Button");
            game.Send("grownup pass");
            // Gives the store's answer time to arrive. The coins are then credited in memory, 10 +
            // 2000 = 2010, although the file still lacks them.
            game.Send("wait 2");
            ASSERT_EQ(game.Send("get Coins")["value"], 2010) << "credited in memory";
            ASSERT_EQ(game.Send("state")["unsaved"], "The disk is full.");
            EXPECT_EQ(game.Send("store")["store"]["unfinished"].size(), 1u)
                << "owed until the coins are saved";
            if (killed) {
                // SIGKILL cannot be caught, so the game gets no chance to write the held coins on
                // its way out. The purchase still listed as unfinished is what the next start can
                // credit from.
                kill(game.pid(), SIGKILL);
            } else {
                LimitFileSize(game.pid(), RLIM_INFINITY);
                // Leaves time for the refused write to be tried again; the purchase is completed
                // only after that succeeds.
                game.Send("wait 3");
                EXPECT_TRUE(game.Send("store")["store"]["unfinished"].empty()) << "completed once saved";
            }
        }
        // The first launch shows that the coins are there, the second that they are not credited
        // again: another credit of the pack would make 4010.
        for (int launch = 0; launch < 2; ++launch) {
            GameProcess game(arguments, folder.path() / "game.log");
            game.Send("frames 5");
            EXPECT_EQ(game.Send("get Coins")["value"], 2010) << "launch " << launch;
            EXPECT_TRUE(game.Send("store")["store"]["unfinished"].empty());
        }
    }
}

TEST(PurchaseKill, APackPaidJustBeforeTheGameIsKilledIsCreditedOnceAtTheNextStart) {
    TempFolder folder;
    const fs::path save = folder.path() / "save.db";
    const std::vector<std::string> arguments{"--save", save.string()};
    {
        GameProcess game(arguments, folder.path() / "game.log");
        for (const char* command : kToTheCoinShop) {
            const nlohmann::json answer = game.Send(command);
            ASSERT_FALSE(answer.contains("error")) << command << ": " << answer.dump();
        }
        game.Send("press coinPack0Button");
        game.Send("grownup pass");
        // Asked without a wait after paying, so the answer has not arrived: one purchase is
        // unfinished and the balance is still 10. A wait before the kill would let the credit
        // happen in this game and leave nothing for the next start to prove.
        const nlohmann::json store = game.Send("store")["store"];
        ASSERT_EQ(store["unfinished"].size(), 1u) << "paid, with the store's answer still on its way";
        ASSERT_EQ(game.Send("get Coins")["value"], 10);
        kill(game.pid(), SIGKILL);
    }
    for (int launch = 0; launch < 2; ++launch) {
        GameProcess game(arguments, folder.path() / "game.log");
        game.Send("frames 5");
        EXPECT_EQ(game.Send("get Coins")["value"], 2010) << "launch " << launch;
        EXPECT_TRUE(game.Send("store")["store"]["unfinished"].empty());
        EXPECT_EQ(game.Send("get AlreadyDidIAP")["value"], 0);
    }
}

}  // namespace
}  // namespace qb::test
