#include "pets/PetStatTables.h"

#include <array>
#include <cmath>

#include "shell/SavedState.h"

namespace qb {
namespace {

constexpr std::array<LevelRow, 5> kLevelTable{{
    {1, 3.0f, 50, false},
    {2, 4.0f, 250, false},
    {3, 5.0f, 500, false},
    {4, 6.0f, 800, false},
    {5, 7.0f, 800, true},
}};
static_assert(kLevelTable.front().level == PetStatTables::kFirstLevel &&
              kLevelTable.back().level == PetStatTables::kLastLevel);

// Two-decimal values compare exactly against these floats: k / 100 rounds to the same float as the
// constant written with two decimals.
constexpr float kGreatMood = 0.9f;
constexpr float kGoodMood = 0.4f;
constexpr float kCleanShare = 0.3f;
constexpr float kPercent = 100.0f;

/// The stored hygiene as a share of full hygiene, rounded to whole percent (halves to even).
float WholePercentShare(float hygiene) {
    return std::nearbyint(hygiene / PetStatTables::kFullHygiene * kPercent) / kPercent;
}

}  // namespace

const LevelRow* PetStatTables::LevelRowFor(int level) {
    if (level < kFirstLevel || level > kLastLevel) return nullptr;
    return &kLevelTable[static_cast<std::size_t>(level - kFirstLevel)];
}

// One chain, first match wins, so no two-decimal value falls between two labels; not-a-number
// fails every test and reads "Exhausted".
std::string_view PetStatTables::MoodLabel(float storedMood) {
    const float mood = round2(storedMood);
    if (mood >= kGreatMood) return kGreat;
    if (mood >= kGoodMood) return kGood;
    if (mood > 0.0f) return kTired;
    return kExhausted;
}

std::string_view PetStatTables::HygieneLabel(float storedHygiene) {
    const float share = WholePercentShare(round2(storedHygiene));
    if (share >= kCleanShare) return kClean;
    if (share > 0.0f) return kMucky;
    return kVeryMucky;
}

DirtShown PetStatTables::DirtFor(float storedHygiene) {
    const float share = WholePercentShare(storedHygiene);
    if (share >= kCleanShare) return DirtShown::None;
    if (share > 0.0f) return DirtShown::HeadOnly;
    return DirtShown::HeadAndBody;
}

}  // namespace qb
