// Deleting all data runs its steps in one fixed order, whoever registered first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/DeleteAllSteps.h"

namespace qb {
namespace {

// Registers the steps in a scrambled order, runs them once and compares the order in which their
// actions left a note. Two actions share the agreement step, which also fixes the order within a
// step: the one registered first runs first.
TEST(DeleteAllSteps, RunInTheFixedOrderWhateverTheRegistrationOrder) {
    using Step = DeleteAllSteps::Step;
    DeleteAllSteps steps;
    std::vector<std::string> ran;
    // The returned action refers to the shared list but copies its text, because the parameter is
    // gone by the time RunAll calls the action.
    auto note = [&](std::string what) { return [&ran, what] { ran.push_back(what); }; };
    steps.Register(Step::ShowAgreement, note("agreement"));
    steps.Register(Step::DeleteKeys, note("keys"));
    steps.Register(Step::ClearAchievements, note("achievements"));
    steps.Register(Step::EmptyPetLists, note("pets"));
    steps.Register(Step::ResetHighScore, note("high score"));
    steps.Register(Step::ClearPoopData, note("poop"));
    steps.Register(Step::EmptyFoodList, note("food"));
    steps.Register(Step::ShowAgreement, note("agreement initialised"));
    steps.Register(Step::EmptyFoodList, {});  // an empty action is ignored

    steps.RunAll();
    // The whole list is compared, so a step that is skipped, repeated or out of place fails here.
    EXPECT_EQ(ran, (std::vector<std::string>{"pets", "food", "achievements", "poop", "high score", "keys", "agreement",
                                             "agreement initialised"}));
}

}  // namespace
}  // namespace qb
