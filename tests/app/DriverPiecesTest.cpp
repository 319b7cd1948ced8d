/*
 * Checks two pieces in-process, without starting the game: the subset match between JSON values,
 * with the place it reports on a mismatch, and the parsing of launch arguments.
 */
#include <gtest/gtest.h>

#include "app/driver/JsonMatch.h"
#include "app/LaunchOptions.h"

namespace qb::test {
namespace {

using nlohmann::json;

TEST(JsonContainsTest, MatchesSubsets) {
    const json actual = {{"gameState", "roomMode"}, {"canvases", {"mainMenu", "coinsUI"}}, {"coins", 5}};
    struct Case {
        json expected;
        bool matches;
    };
    // Array elements match in any order, and 5 equals 5.0 but not "5". An absent key does not
    // match even an expected null, while an empty object matches.
    const Case cases[] = {
        {{{"gameState", "roomMode"}}, true},
        {{{"canvases", {"coinsUI"}}}, true},
        {{{"canvases", {"coinsUI", "mainMenu"}}}, true},
        {{{"canvases", {"gameOver"}}}, false},
        {{{"coins", 5.0}}, true},
        {{{"coins", "5"}}, false},
        {{{"missing", nullptr}}, false},
        {json::object(), true},
    };
    for (const Case& c : cases) {
        std::string where;
        EXPECT_EQ(JsonContains(actual, c.expected, where), c.matches) << c.expected.dump();
    }
    std::string where;
    JsonContains(actual, {{"canvases", {"gameOver"}}}, where);
    EXPECT_EQ(where, "/canvases/0");
}

TEST(LaunchOptionsTest, ParsesAndRefusesBadArguments) {
    std::string error;
    auto ok = LaunchOptions::Parse({"--headless", "--seed", "42", "--script", "-", "--save", ":memory:"}, error);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->headless);
    EXPECT_EQ(ok->seed, 42u);
    EXPECT_EQ(ok->script, "-");
    // In turn: a flag without its value, a seed that is not a number, a negative seed and an
    // unknown flag.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--seed"}, {"--seed", "x1"}, {"--seed", "-3"}, {"--fly"}}) {
        EXPECT_FALSE(LaunchOptions::Parse(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace qb::test
