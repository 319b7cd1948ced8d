// The record marks: a line across the tower with a flag at the height where this run's score
// would equal the best score, and another at today's best, so the player sees a record coming and
// the moment it is passed. Today's best is kept at each game over.
#pragma once

#include <cstdint>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Palette.h"

namespace qb {

class Camera;
class SpriteRenderer;
class UiText;

/// Belongs to the play area: each run start takes the best scores as they are then. A mark stands
/// at the start's height plus its score, less the bonus this run has earned so far, so the runner
/// passes the line exactly when its score passes the record.
class RecordMarks : public Component {
public:
    /// A passed mark stays in the tower, faded to this.
    static constexpr float kPassedAlpha = 0.35f;

    struct Mark {
        /// The line across the tower, with the flag on a child object; hidden when there is no record.
        SpriteRenderer* line = nullptr;
        SpriteRenderer* flag = nullptr;
        /// The flag's words, in the run's interface, kept beside the flag.
        UiText* label = nullptr;
        const char* caption = "";
        Color tint;
        std::int32_t score = 0;
        bool passed = false;
    };
    Mark best{.caption = "Best", .tint = Palette::kGold};
    Mark today{.caption = "Today", .tint = Palette::kSky};
    /// Where the flag stands, from the line's middle, in world units; the label ends just before it.
    float flagX = 0.0f;
    Camera* camera = nullptr;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show(Mark& mark, float bonus, float finalScore, float startHeight) const;
    void KeepTodaysBest() const;
};

}  // namespace qb
