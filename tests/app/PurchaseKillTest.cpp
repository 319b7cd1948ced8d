// A coin pack paid for when the game is killed before the store's answer arrives: the next start
// credits it once, and the launches after credit nothing more.
#include <gtest/gtest.h>
#include <signal.h>

#include "../support/StoreTestSupport.h"
#include "GameProcess.h"

namespace qb::test {
namespace {

namespace fs = std::filesystem;

// The same save file is used by three processes in turn: one that pays and is killed, then two
// that start normally.
TEST(PurchaseKill, APackPaidJustBeforeTheGameIsKilledIsCreditedOnceAtTheNextStart) {
    TempFolder folder;
    const fs::path save = folder.path() / "save.db";
    const std::vector<std::string> arguments{"--save", save.string()};
    {
        GameProcess game(arguments, folder.path() / "game.log");
        // Brings a fresh save to a paid pack. The steps depend on one another, so the first error
        // ends the test.
        for (const char* command :
             {"set DoneWithAgreement int 0", "set StartingCharacter int 0", "set Quillby int 0",
              "set Quillby_Active int 0", "set Coins int 10", "frames 1", "tap 540 1500", "wait 1",
              "press addCoinButton", "store ok", "press coinPack0Button", "grownup pass"}) {
            const nlohmann::json answer = game.Send(command);
            ASSERT_FALSE(answer.contains("error")) << command << ": " << answer.dump();
        }
        const nlohmann::json store = game.Send("store")["store"];
        ASSERT_EQ(store["unfinished"].size(), 1u) << "paid, with the store's answer still on its way";
        // Still the 10 coins set above: nothing was credited before the kill.
        ASSERT_EQ(game.Send("get Coins")["value"], 10);
        // Leaving this scope runs the destructor, which waits for the killed process, so the next
        // launch starts after it has gone.
        kill(game.pid(), SIGKILL);
    }
    // The first launch must turn 10 into 10 + 2000 = 2010; the second must leave it there.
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
