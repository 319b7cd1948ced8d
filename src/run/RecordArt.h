// The art of the run's records: the mark line and flag drawn across the tower at a best score, the
// glow of the "New best!" moment, and the game-over picture of a run's height over time.
#pragma once

#include <string>
#include <vector>

#include "platform/PixelImage.h"
#include "platform/Vec2.h"

namespace qb {

class SpriteLibrary;

class RecordArt {
public:
    /// The mark art is painted at this many pixels per world unit.
    static constexpr float kPixelsPerUnit = 64.0f;
    static constexpr const char* kFlag = "record/flag";
    static constexpr const char* kFlash = "record/flash";
    static constexpr float kFlagHeight = 1.8f;

    /// A dashed line `width` world units long, white so a tint colours it.
    static PixelImage Line(float width);
    /// A pennant on a short pole whose foot is the sprite's pivot; the cloth is white for a tint.
    static PixelImage Flag();
    /// A warm glow in from the screen's edges.
    static PixelImage Flash(int width, int height);

    /// What the game-over picture shows, in run seconds and world heights above the start.
    struct Climb {
        std::vector<Vec2> run;    ///< this run's (seconds, height), in time order
        std::vector<Vec2> ghost;  ///< the best run's, empty when there is none
        std::vector<Vec2> hits;   ///< where this run was hit
    };
    /// The climb as a small chart on a soft card: the ghost's line faint behind this run's, which
    /// is filled below, with a heart at each hit.
    static PixelImage Summary(const Climb& climb, int width, int height);

    /// The sprite of a line this long, registered on first use.
    static std::string LineSprite(SpriteLibrary& library, float width);
    static void RegisterAll(SpriteLibrary& library);
};

}  // namespace qb
