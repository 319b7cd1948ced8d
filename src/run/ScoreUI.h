// Shows the live score, or the high score, in the text on its object.
#pragma once

#include "platform/Component.h"

namespace qb {

class ScoreUI : public Component {
public:
    bool showHighscore = false;

protected:
    void Update() override;
};

}  // namespace qb
