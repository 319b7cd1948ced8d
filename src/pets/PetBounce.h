// The pet's body language: it hops when tapped at home and after a meal, and squashes and
// stretches on a run's jumps and landings, springing back each time.
#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace qb {

class GameObject;

/// On the pet's root; moves and scales only the drawn pet below it (`look`), about its feet.
/// Runs on scaled time, so a paused run holds it.
class PetBounce : public Component {
public:
    static constexpr float kHopSeconds = 0.36f;
    /// World units of an ordinary hop (a tap) and of the happy one after a meal.
    static constexpr float kTapHop = 0.35f;
    static constexpr float kMealHop = 0.6f;
    /// The squash a hop's take-off and landing give.
    static constexpr float kHopSquash = 0.18f;
    /// Stiffness and damping of the spring that brings a squash back.
    static constexpr float kStiffness = 420.0f;
    static constexpr float kDamping = 16.0f;
    /// A squash never flattens the pet beyond this share.
    static constexpr float kMaxSquash = 0.45f;

    GameObject* look = nullptr;

    /// A hop of `height` world units straight up and back.
    void Hop(float height);
    /// Positive is wider and lower, negative taller and thinner; it springs back at once. Nothing
    /// squashes for a player who reduces motion (hops stay).
    void Squash(float amount);
    float squash() const { return squash_; }
    bool IsHopping() const { return hopElapsed_.has_value(); }

protected:
    void LateUpdate() override;
    void OnTapped() override;
    void OnDisable() override;

private:
    void Apply();

    std::optional<Vec2> restScale_;
    std::optional<Vec2> restPosition_;
    std::optional<float> hopElapsed_;
    float hopHeight_ = 0.0f;
    float squash_ = 0.0f;
    float squashSpeed_ = 0.0f;
};

}  // namespace qb
