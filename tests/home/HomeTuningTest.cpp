// The home's tuning file: the shipped one reads, and every value that would break the home is refused
// with the file and the field named.
#include <gtest/gtest.h>

#include <string>

#include "home/HomeTuning.h"

namespace qb {
namespace {

// Baseline tuning text, read as it stands by one test and with one fragment swapped by the other.
// Its area keeps bottom < floorTop < top (-4, -2, -1) and left < right. The swaps match this text
// exactly, so changing a number or the spacing here means changing the table of cases too.
constexpr const char* kGood = R"({
  "pets": {"moveSpeed": 1.5, "favFoodMoveSpeed": 2.5, "wanderSpeed": 0.5, "maxWanderdistanceX": 1,
           "maxWanderdistanceY": 0.5, "minAndMaxIdleTime": [2, 5], "markSeconds": 0.2},
  "area": {"left": -2, "right": 2, "top": -1, "bottom": -4, "floorTop": -2, "thickness": 0.5},
  "poop": {"maxPoop": 4, "spawnTime": 10, "firstPoopOnHouse": 5, "firstPoopOnBackyard": 0},
  "panel": {"groomingCost": 25}
})";

// The path only labels the text passed in; the refusal test looks for it in the error message.
HomeTuning ReadText(const std::string& text) {
    return HomeTuning::Read(ContentFile::Parse("content/home.json", text));
}

// Swaps the first match only. When the fragment is absent, find gives npos and replace throws
// std::out_of_range, so a stale case cannot pass unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(HomeTuningTest, TheShippedFileAndAGoodOneRead) {
    EXPECT_NO_THROW(HomeTuning::Read(ContentFile::Load(ContentPaths{QB_CONTENT_DIR}, HomeTuning::kFile)));
    const HomeTuning tuning = ReadText(kGood);
    EXPECT_EQ(tuning.pets.minAndMaxIdleTime, (Vec2{2.0f, 5.0f}));
    EXPECT_EQ(tuning.poop.maxPoop, 4);
    // Zero is accepted here, while moveSpeed and markSeconds refuse it.
    EXPECT_EQ(tuning.poop.firstPoopOnBackyard, 0.0f);
    EXPECT_EQ(tuning.groomingCost, 25);
}

TEST(HomeTuningTest, BadValuesAreRefusedNamingTheField) {
    struct Case {
        const char* from;
        const char* to;
        // Text the message must contain; it may go beyond the field's name, as the maxPoop case
        // that also pins the range does.
        const char* field;
    };
    // Each case breaks one rule: floorTop 0 lies above top -1, and -5 lies below bottom -4. The
    // last renames the key, leaving groomingCost absent.
    const Case cases[] = {
        {"\"moveSpeed\": 1.5", "\"moveSpeed\": 0", "pets.moveSpeed"},
        {"\"wanderSpeed\": 0.5", "\"wanderSpeed\": -1", "pets.wanderSpeed"},
        {"[2, 5]", "[5, 2]", "pets.minAndMaxIdleTime"},
        {"[2, 5]", "[0, 5]", "pets.minAndMaxIdleTime[0]"},
        {"[2, 5]", "[2]", "pets.minAndMaxIdleTime"},
        {"\"markSeconds\": 0.2", "\"markSeconds\": 0", "pets.markSeconds"},
        {"\"right\": 2", "\"right\": -3", "area.right"},
        {"\"bottom\": -4", "\"bottom\": 0", "area.bottom"},
        {"\"floorTop\": -2", "\"floorTop\": 0", "area.floorTop"},
        {"\"floorTop\": -2", "\"floorTop\": -5", "area.floorTop"},
        {"\"thickness\": 0.5", "\"thickness\": 0", "area.thickness"},
        {"\"maxPoop\": 4", "\"maxPoop\": 0", "poop.maxPoop"},
        // a pool this size is all made when the home opens
        {"\"maxPoop\": 4", "\"maxPoop\": 1000000", "poop.maxPoop: expected a whole number from 1 to 50"},
        {"\"spawnTime\": 10", "\"spawnTime\": -1", "poop.spawnTime"},
        {"\"groomingCost\": 25", "\"groomingCost\": -5", "panel.groomingCost"},
        {"\"groomingCost\": 25", "\"price\": 25", "panel.groomingCost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        try {
            ReadText(Replaced(kGood, c.from, c.to));
            // Reached only when nothing was thrown; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("content/home.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace qb
