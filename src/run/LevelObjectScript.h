// One scenery object of a run: moved back above the runner whenever it falls far below.
#pragma once

#include "platform/Component.h"

namespace qb {

class LevelObjectScript : public Component {
protected:
    void Update() override;
};

}  // namespace qb
