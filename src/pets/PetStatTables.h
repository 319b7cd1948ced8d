// The tables behind a pet's stats: hit points and experience thresholds per level, the mood and
// hygiene labels, and which dirt overlays a hygiene value shows.
#pragma once

#include <cstdint>
#include <string_view>

namespace qb {

/// One row of the level table, the first level's by default. Thresholds are totals of the running
/// experience, not amounts per level.
struct LevelRow {
    int level = 1;
    float hitPoints = 3.0f;
    std::int32_t expNeededForNextLevel = 50;
    /// The last row: the pet levels up no further.
    bool maxLevelReached = false;
};

/// Which dirt overlays a pet shows.
enum class DirtShown { None, HeadOnly, HeadAndBody };

class PetStatTables {
public:
    /// Full mood; a new pet starts with it.
    static constexpr float kFullMood = 1.0f;
    /// Full hygiene; a new pet starts with it.
    static constexpr float kFullHygiene = 15.0f;
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 5;
    /// Mood lost at each game over (and by the run's spawner).
    static constexpr float kMoodStep = 0.1f;

    static constexpr std::string_view kGreat = "Great";
    static constexpr std::string_view kGood = "Good";
    static constexpr std::string_view kTired = "Tired";
    static constexpr std::string_view kExhausted = "Exhausted";
    static constexpr std::string_view kClean = "Clean";
    static constexpr std::string_view kMucky = "Mucky";
    static constexpr std::string_view kVeryMucky = "Very Mucky";

    /// The row for the level; nullptr for a level outside kFirstLevel..kLastLevel.
    static const LevelRow* LevelRowFor(int level);

    /// The mood label of a stored "_StatusPoints" value, taken to two decimals: at least 0.90 "Great",
    /// else at least 0.40 "Good", else above 0 "Tired", else "Exhausted". Every value has a label.
    static std::string_view MoodLabel(float storedMood);
    /// The hygiene label of a stored "_HygienePoints" value, as a share of full hygiene in whole
    /// percent: at least 30 % "Clean", above 0 "Mucky", else "Very Mucky".
    static std::string_view HygieneLabel(float storedHygiene);
    /// The dirt overlays for a stored hygiene value, as a share of full hygiene in whole percent:
    /// 0 % or less both, below 30 % the head's only, from 30 % none.
    static DirtShown DirtFor(float storedHygiene);
};

}  // namespace qb
