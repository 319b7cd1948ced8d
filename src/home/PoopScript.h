// The component on every poop: a tap cleans it, for a coin and a small poof.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"

namespace qb {

class PoopScript : public Component {
public:
    /// Raised after a poop is cleaned.
    static inline Event OnPoopClean;
    /// Coins a cleaned poop pays, added past the usual cap.
    static constexpr std::int32_t kCleaningReward = 1;

    /// Shows the poop with its tap area, or hides both (the object is switched off).
    void SetShown(bool shown);
    bool shown() const;

    /// What a tap does: back to the pool, the reward, the poof, hidden. Nothing for a poop that is not
    /// lying in an area.
    void Clean();

protected:
    void OnTapped() override { Clean(); }
};

}  // namespace qb
