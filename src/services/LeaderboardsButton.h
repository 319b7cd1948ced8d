// Keeps a leaderboard button usable while it can lead somewhere: always outside runs, and during a
// run only while the player is signed in (signing in would leave the run).
#pragma once

#include "platform/Component.h"

namespace qb {

class Button;

/// Sits on the leaderboard button.
class LeaderboardsButton : public Component {
protected:
    void Start() override;
    void Update() override;

private:
    Button* button_ = nullptr;
};

}  // namespace qb
