// Holds every gadget kind of the game.
#pragma once

#include <memory>
#include <vector>

#include "pickups/GadgetData.h"
#include "platform/Component.h"

namespace qb {

class GadgetManager : public Component {
public:
    static inline GadgetManager* i = nullptr;
    std::vector<std::shared_ptr<const GadgetData>> GadgetList;

    /// The kind of that name; nullptr when there is none.
    std::shared_ptr<const GadgetData> Find(std::string_view name) const;

protected:
    void Awake() override { i = this; }
    void OnDestroy() override {
        if (i == this) i = nullptr;
    }
};

}  // namespace qb
