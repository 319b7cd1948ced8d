// The pet stat tables: the level table, the mood and hygiene labels, and the dirt overlays.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "pets/PetStatTables.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

using Tables = PetStatTables;

TEST(LevelTable, HoldsFiveRowsOfTotalsAndNothingOutside) {
    struct Row {
        int level;
        float hitPoints;
        int expNeeded;
        bool last;
    };
    // The last two rows both need 800, so only the final flag tells the top level from the one
    // before it.
    const Row rows[] = {
        {1, 3, 50, false}, {2, 4, 250, false}, {3, 5, 500, false}, {4, 6, 800, false}, {5, 7, 800, true}};
    for (const Row& row : rows) {
        const LevelRow* found = Tables::LevelRowFor(row.level);
        // Fatal, because the checks below dereference the row.
        ASSERT_NE(found, nullptr) << row.level;
        EXPECT_EQ(found->level, row.level);
        EXPECT_EQ(found->hitPoints, row.hitPoints) << row.level;
        EXPECT_EQ(found->expNeededForNextLevel, row.expNeeded) << row.level;
        EXPECT_EQ(found->maxLevelReached, row.last) << row.level;
    }
    // 0 and 6 lie just outside the table at either end, where an index off by one would show.
    for (const int outside : {0, -1, 6, 1000}) EXPECT_EQ(Tables::LevelRowFor(outside), nullptr) << outside;
}

TEST(MoodLabel, NamedValuesAndTheValuesThatOnceFellBetweenRanges) {
    struct Case {
        float stored;
        std::string_view label;
    };
    // The value is rounded to two decimals before a label is chosen, so 0.004 becomes 0 and is
    // Exhausted while 0.01 stays Tired. Labels change between 0.89 and 0.9 and between 0.39 and
    // 0.4. Values outside 0 to 1 take the label of the nearer end.
    const Case cases[] = {
        {1.0f, "Great"},     {0.9f, "Great"},      {0.895f, "Great"},  // 0.895 rounds to 0.9 (halves to even)
        {0.89f, "Good"},     {0.88f, "Good"},      {0.85f, "Good"},       {0.84f, "Good"},
        {0.4f, "Good"},      {0.39f, "Tired"},     {0.38f, "Tired"},      {0.36f, "Tired"},
        {0.35f, "Tired"},    {0.01f, "Tired"},     {0.004f, "Exhausted"},  // rounds to 0
        {0.0f, "Exhausted"}, {-0.2f, "Exhausted"}, {1.5f, "Great"},
    };
    for (const Case& c : cases) EXPECT_EQ(Tables::MoodLabel(c.stored), c.label) << c.stored;
}

// The earlier rule: "Great" from 0.9 in single precision, "Good" and "Tired" by limits compared in
// double precision, leaving 0.85-0.89 and 0.36-0.39 without a word. Wherever it gave a word, the one
// chain gives the same.
TEST(MoodLabel, EveryTwoDecimalValueTheEarlierRangesNamedKeepsItsWord) {
    // Counts in whole hundredths from -0.20 to 1.00, so no rounding error builds up from step to
    // step.
    for (int hundredths = -20; hundredths <= 100; ++hundredths) {
        const float m = round2(static_cast<float>(hundredths) / 100.0f);
        // Widening keeps the float's error, which decides the limits: 0.4 becomes slightly more
        // than 0.4 and counts as Good, 0.85 becomes slightly more than 0.85 and gets no word, and
        // 0.35 becomes slightly less and stays Tired.
        const double wide = m;
        std::string_view earlier;
        // Compared as floats because 0.9 in single precision is slightly below 0.9 in double; a
        // double limit would miss it.
        if (m >= 0.9f) {
            earlier = "Great";
        } else if (wide <= 0.85 && wide > 0.4) {
            earlier = "Good";
        } else if (wide > 0.0 && wide <= 0.35) {
            earlier = "Tired";
        } else if (m <= 0.0f) {
            earlier = "Exhausted";
        }
        const std::string_view now = Tables::MoodLabel(m);
        EXPECT_FALSE(now.empty()) << hundredths;
        // In the gaps the earlier rule has no word to compare, so there only the check for a
        // non-empty label applies.
        if (!earlier.empty()) {
            EXPECT_EQ(now, earlier) << hundredths;
        }
    }
}

TEST(HygieneLabel, WholePercentOfFullHygiene) {
    struct Case {
        float stored;
        std::string_view label;
    };
    // Full hygiene is 15, and the share is rounded to a whole percent first. From 30 % up it is
    // Clean, from 1 to 29 % Mucky, and at 0 or below Very Mucky: 0.1 is 0.67 %, rounds to 1 % and
    // is still Mucky.
    const Case cases[] = {
        {15.0f, "Clean"},     {4.5f, "Clean"},                               // exactly 30 %
        {4.43f, "Clean"},                                                    // 29.53 % rounds to 30 %
        {4.4f, "Mucky"},      {0.1f, "Mucky"},       {0.07f, "Very Mucky"},  // 0.47 % rounds to 0 %
        {0.0f, "Very Mucky"}, {-3.0f, "Very Mucky"},
    };
    for (const Case& c : cases) EXPECT_EQ(Tables::HygieneLabel(c.stored), c.label) << c.stored;
}

TEST(DirtOverlays, FollowTheShareOfFullHygiene) {
    struct Case {
        float stored;
        DirtShown dirt;
    };
    // The limits match those of the hygiene label, so the picture and the word change together:
    // Clean shows no dirt, Mucky a dirty head, Very Mucky both overlays.
    const Case cases[] = {
        {15.0f, DirtShown::None},        {4.5f, DirtShown::None},      // 30 %
        {4.43f, DirtShown::None},                                      // 29.53 % rounds to 30 %
        {4.4f, DirtShown::HeadOnly},     {0.1f, DirtShown::HeadOnly},  // 29.33 %, 0.67 %
        {0.07f, DirtShown::HeadAndBody},                               // 0.47 % rounds to 0
        {0.0f, DirtShown::HeadAndBody},  {-1.0f, DirtShown::HeadAndBody},
    };
    for (const Case& c : cases) EXPECT_EQ(Tables::DirtFor(c.stored), c.dirt) << c.stored;
}

}  // namespace
}  // namespace qb
