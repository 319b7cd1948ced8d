// The life of a lying coin's picture: it turns a little to and fro as if spinning on its edge, and now
// and then a twinkle pops on its rim.
#pragma once

#include "platform/Component.h"

namespace qb {

class SpriteRenderer;

/// On the coin's picture; the twinkle is a child sprite. Each coin keeps its own pace, taken from its
/// object so that coins side by side do not move as one.
class CoinShine : public Component {
public:
    /// Seconds of one turn to and fro, and the narrowest the picture gets (a share of its width).
    static constexpr float kTurnSeconds = 1.6f;
    static constexpr float kNarrowest = 0.7f;
    /// Seconds between twinkles, and how long one lasts.
    static constexpr float kTwinkleEvery = 2.2f;
    static constexpr float kTwinkleSeconds = 0.45f;

    GameObject* twinkle = nullptr;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float phase_ = 0.0f;
    float clock_ = 0.0f;
};

}  // namespace qb
