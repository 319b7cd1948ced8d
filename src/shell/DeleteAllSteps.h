// Deleting all saved data, as an ordered list of steps. The order is fixed here; each subsystem
// registers the action of its own step (the pet roster empties its lists, the achievements clear
// their progress, ...), so the whole sequence runs in one place.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace qb {

class DeleteAllSteps {
public:
    /// The steps, in the order they run.
    enum class Step {
        EmptyPetLists,      ///< the owned, active, House and Backyard pet lists
        EmptyFoodList,      ///< every food's owned amount to 0, then the food list
        ClearAchievements,  ///< every achievement back to progress 0, not done
        ClearPoopData,      ///< poop objects, pools, lying-poop lists, the pets that pooped
        ResetHighScore,     ///< the in-memory high score to 0
        DeleteKeys,         ///< every key in the store, keeping only what must survive
        ShowAgreement,      ///< the agreement screen activated and initialised
    };
    static constexpr std::size_t kStepCount = static_cast<std::size_t>(Step::ShowAgreement) + 1;

    /// Adds an action to the step; a step's actions run in the order they were registered.
    void Register(Step step, std::function<void()> action);
    /// Runs every step in order. A step with no action is skipped.
    void RunAll() const;

private:
    std::array<std::vector<std::function<void()>>, kStepCount> actions_;
};

}  // namespace qb
