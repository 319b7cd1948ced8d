// The gadgets a runner brings: created when it starts a run, destroyed at the game over, and never
// given again to a runner revived after one.
#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectId.h"

namespace qb {

struct GadgetData;

/// On every pet template; at home it does nothing.
class CharacterGadget : public Component {
public:
    /// The pet's gadgets, in creation order.
    std::vector<std::shared_ptr<const GadgetData>> equippedGadget;
    /// The objects made for this runner, in the same order.
    std::vector<ObjectId> activeGadget;
    /// Set on a runner made by a revive, before it starts: it makes no gadgets.
    bool isOnSecondTry = false;

    void SpawnEquippedGadget();
    void DestroyActiveGadget();

protected:
    void Start() override;
    /// A runner removed without a game over (the run left from the pause menu) takes its gadgets along.
    void OnDestroy() override;
};

}  // namespace qb
