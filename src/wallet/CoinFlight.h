// A coin that flies from where it was won to the coin counter, then is gone.
#pragma once

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace qb {

/// On an interface image pinned to a canvas's top left. It follows an arc from `from` to `to`
/// (reference pixels), shrinking a little as it lands. Runs on unscaled time.
class CoinFlight : public Component {
public:
    static constexpr float kSeconds = 0.55f;
    /// How far the arc bows up, in reference pixels, and the coin's scale on landing.
    static constexpr float kBow = 260.0f;
    static constexpr float kLandingScale = 0.6f;

    Vec2 from;
    Vec2 to;
    /// Seconds to wait before setting off, so coins of one win leave one after another.
    float delay = 0.0f;

    /// Places it for its age; called every frame, and once by whoever made it.
    void Fly();

protected:
    void LateUpdate() override;

private:
    float elapsed_ = 0.0f;
};

}  // namespace qb
