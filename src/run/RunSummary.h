// The game-over screen's picture of the run: its height over time against the best run's ghost,
// with the hits it took.
#pragma once

#include "platform/Component.h"
#include "run/RecordArt.h"

namespace qb {

class BestRunGhost;
class RunRecorder;
class UiImage;
class UiText;

/// Sits on the game-over screen; at each game over it paints the run so far into its own sprite
/// (painted when the screen first draws it) and shows it in `picture`.
class RunSummary : public Component {
public:
    static constexpr const char* kSprite = "record/summary";
    /// The picture's size in pixels: the interface's size of it.
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 250;

    const RunRecorder* recorder = nullptr;
    const BestRunGhost* ghost = nullptr;
    UiImage* picture = nullptr;
    /// Names the lines: this run's, and the best run's when there is one.
    UiText* caption = nullptr;

    /// What the picture shows for the run as recorded so far: heights above the run's first pose.
    RecordArt::Climb Climb() const;

protected:
    void Start() override;

private:
    void PaintPicture();
};

}  // namespace qb
