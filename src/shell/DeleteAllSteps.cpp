/*
 * Files actions under their step's enum value and runs them in that order.
 */
#include "shell/DeleteAllSteps.h"

namespace qb {

void DeleteAllSteps::Register(Step step, std::function<void()> action) {
    // Empty functions are dropped, so RunAll can call without checking.
    if (action) actions_[static_cast<std::size_t>(step)].push_back(std::move(action));
}

void DeleteAllSteps::RunAll() const {
    for (const auto& step : actions_) {
        for (const auto& action : step) action();
    }
}

}  // namespace qb
