// An enemy's shot that goes, with its hit burst, as soon as the runner it was aimed at has gone: a
// runner revived after a game over never meets the shots fired at the one before.
#pragma once

#include "platform/Component.h"
#include "platform/ObjectId.h"

namespace qb {

class AimedShot : public Component {
public:
    ObjectId target;

protected:
    void Update() override;
};

}  // namespace qb
