// Shows a new player what to do first: a bobbing arrow over a pet at home until the first run.
#pragma once

#include "platform/Component.h"

namespace qb {

class GameObject;

/// On a world object; the arrow is a child object, active while it points. It points at the first pet of the home while the
/// home shows with none of its menus over it, until a run has been started ("achievement_lets_go",
/// which the first run completes, is done).
class PetPointer : public Component {
public:
    /// World units from the pet's origin to the arrow's middle, and of the bob.
    static constexpr float kHeight = 2.3f;
    static constexpr float kBob = 0.25f;
    static constexpr float kBobSeconds = 1.1f;
    /// Share of its size it swells by at the bottom of each bob.
    static constexpr float kPulse = 0.12f;

    GameObject* arrow = nullptr;

    /// Whether it is showing now.
    bool pointing() const { return pointing_; }

protected:
    void LateUpdate() override;

private:
    bool FirstRunDone() const;

    bool pointing_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace qb
