// Hostile script lines: each is refused with an error and the driver's failure status, in bounded time.
#include <gtest/gtest.h>

#include "GameProcess.h"

namespace qb::test {
namespace {

// Each case gets a game of its own, because a refused line decides the exit status: Finish must
// return 2 for that line alone.
TEST(DriverLimits, LinesBeyondTheDriversBoundsAreErrors) {
    struct Case {
        std::string line;
        std::string error;
    };
    const Case cases[] = {
        // printing this in the failure message once recursed as deep, past the end of the stack
        {"expect state " + std::string(100000, '[') + std::string(100000, ']'),
         "expect: the JSON at the end of the line nests deeper than 64 levels"},
        {"expect-not state {\"a\": " + std::string(70, '[') + std::string(70, ']') + "}",
         "expect: the JSON at the end of the line nests deeper than 64 levels"},
        {"frames 2592001", "frames needs one whole number of frames from 0 to 2592000 (a day of game time)"},
        {"frames 99999999999", "frames needs one whole number of frames"},
        {"wait 86400.5", "wait needs a number of seconds from 0 to 86400 (a day of game time)"},
        {"wait inf", "wait needs a number of seconds"},
        {"tap nan nan", "tap and click need finite X Y"},
        {"tap 540 inf", "tap and click need finite X Y"},
        {"click -inf 300", "tap and click need finite X Y"},
    };
    for (const Case& c : cases) {
        GameProcess game({"--save", ":memory:"});
        const nlohmann::json answer = game.Send(c.line);
        // Only the start of the message is compared, so a case may give just its stable beginning.
        // A missing error reads as "" and fails. The printed line is cut to 80 characters because
        // the first case is over 200,000 long.
        EXPECT_EQ(answer.value("error", "").substr(0, c.error.size()), c.error) << c.line.substr(0, 80);
        EXPECT_EQ(game.Finish(), 2) << c.line.substr(0, 80);
    }
}

TEST(DriverLimits, NestingUpToTheBoundIsMatched) {
    GameProcess game({"--save", ":memory:"});
    // The bound is inclusive: 64 levels are parsed and compared, 65 are refused. The state is an
    // object, so it cannot contain these bare arrays and expect-not holds; "ok" therefore shows
    // that the line got past the depth check.
    EXPECT_EQ(game.Send("expect-not state " + std::string(64, '[') + std::string(64, ']'))["ok"], true);
    EXPECT_EQ(game.Send("expect-not state " + std::string(65, '[') + std::string(65, ']')).value("error", ""),
              "expect: the JSON at the end of the line nests deeper than 64 levels");
}

}  // namespace
}  // namespace qb::test
