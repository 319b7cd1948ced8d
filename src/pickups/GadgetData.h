// One gadget kind: the companion a pet brings along on its runs, what the shop and the pet panel say
// about it, and how it is placed beside the runner.
#pragma once

#include <string>

#include "platform/DrawList.h"
#include "platform/Scene.h"
#include "platform/Vec2.h"

namespace qb {

struct GadgetData {
    std::string name;
    /// What the pet shop and the pet panel call it, and the line saying what it does on a run.
    std::string displayName;
    std::string description;
    SpriteId icon;
    ObjectTemplate gadgetPrefab;
    /// Rides as a child of the runner, moving and turning with it.
    bool makeChildOfChar = false;
    /// From the runner's position where it appears, in world units.
    Vec2 gadgetOffsetPosition;
};

}  // namespace qb
