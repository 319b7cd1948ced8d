// The "New best!" moment: the instant a run's score passes the best score it started with, a
// banner pops up over a warm flash and the moment's event is raised, once per run.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"

namespace qb {

class UiImage;
class UiText;

/// Belongs to the play area, so each run start takes the best score anew. A first run, with no best
/// yet, has nothing to pass. A revive keeps the run going: a run that passed its best before the
/// game over does not raise the moment again.
class NewBestMoment : public Component {
public:
    /// Raised when the moment starts; the sound manager plays its fanfare.
    static inline Event OnNewBest;

    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kFlashSeconds = 0.5f;
    /// The banner grows from this share of its size while it pops.
    static constexpr float kPopFrom = 0.4f;

    UiText* banner = nullptr;
    UiImage* flash = nullptr;

    /// The best score this run has to pass.
    std::int32_t bestToBeat() const { return bestToBeat_; }
    /// Whether this run has had its moment.
    bool raised() const { return raised_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Animate();

    std::int32_t bestToBeat_ = 0;
    bool raised_ = false;
    /// Scaled seconds since the moment began; below 0 while none is showing.
    float shownFor_ = -1.0f;
};

}  // namespace qb
