// Demonstration: drops a round critter wherever the player taps the sky, and one every few seconds.
#pragma once

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace qb {

class CritterDropper : public Component {
public:
    static constexpr float kDropEverySeconds = 3.0f;
    static constexpr int kMostCritters = 12;

    Vec2 dropPoint{0.0f, 6.0f};

    /// Makes one critter falling from the point.
    void Drop(Vec2 point);

protected:
    void Start() override;
    void Update() override;

private:
    float untilNextDrop_ = kDropEverySeconds;
};

}  // namespace qb
