// The run's content files: the shipped ones load, and a value the game would divide by, draw from or
// stack on is refused with the file and the field named.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "../support/ContentEdits.h"
#include "platform/ContentFile.h"
#include "run/FloorCatalogue.h"
#include "run/RunTuning.h"

namespace qb::test {
namespace {

// Loads the run's two shipped content files, then feeds their readers bad input and compares the
// error text. Tuning cases swap one value in the shipped JSON, while floor cases are small
// catalogues written out in full. Both go through a helper that turns a ContentError into its
// message and an accepted text into an empty string, so a single substring search settles each
// case.
const ContentPaths kContent{QB_CONTENT_DIR};
const SpawnableNames kNames = ShippedSpawnableNames();

// Keeps the text exactly as written, spaces included, because the tuning cases look for fragments
// such as "maxLiveFloors": 8 in it; reading with >> would skip the whitespace.
std::string ShippedRunJson() {
    std::ifstream in(kContent.root / RunTuning::kFile);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Catches ContentError alone, so another kind of exception leaves the helper and fails the test.
// The name given to Parse is the one the expected messages start with.
std::string TuningError(const std::string& text) {
    try {
        RunTuning::Read(ContentFile::Parse("content/run.json", text));
    } catch (const ContentError& error) {
        return error.what();
    }
    // Empty means the text was accepted. The callers search for a non-empty message, find nothing
    // in an empty string, and so fail the case.
    return {};
}

std::string FloorsError(const std::string& text) {
    try {
        FloorCatalogue::Read(ContentFile::Parse("content/floors.json", text), kNames);
    } catch (const ContentError& error) {
        return error.what();
    }
    return {};
}

// Has no try block: a ContentError from either reader escapes and fails the test. The counts are
// tied to the shipped content, at least nine designs but exactly two floor sets, so adding or
// removing a set means changing this test.
TEST(RunContent, TheShippedFilesLoad) {
    const RunTuning tuning = RunTuning::Read(ContentFile::Load(kContent, RunTuning::kFile));
    const FloorCatalogue floors =
        FloorCatalogue::Read(ContentFile::Load(kContent, FloorCatalogue::kFile), kNames);
    EXPECT_GE(floors.designs.size(), 9u);
    EXPECT_EQ(floors.floorSets.size(), 2u);
    EXPECT_GT(tuning.runner.jumpForce, 0.0f);
}

TEST(RunContent, TuningThatWouldDivideByZeroOrHangTheStartIsRefusedByName) {
    const std::string shipped = ShippedRunJson();
    struct Case {
        std::string from, to, field;
    };
    // Each "from" must match the shipped file character for character, so retuning one of these
    // values there means updating its case here. The bound of 7 in the fourth case is one less
    // than the shipped maxLiveFloors of 8, which makes 8 the smallest value refused.
    const Case cases[] = {
        {"\"seedInterval\": 5.0", "\"seedInterval\": 0", "hazards.seedInterval"},
        {"\"maxLiveFloors\": 8", "\"maxLiveFloors\": 1", "playArea.maxLiveFloors"},
        {"\"runningSpeed\": 8.0", "\"runningSpeed\": 0", "runner.runningSpeed"},
        {"\"spawnFloorsInAdvance\": 5", "\"spawnFloorsInAdvance\": 100000",
         "playArea.spawnFloorsInAdvance: expected a whole number from 0 to 7"},
        // as many in advance as may live would drop the start floor from under the runner
        {"\"spawnFloorsInAdvance\": 5", "\"spawnFloorsInAdvance\": 8", "playArea.spawnFloorsInAdvance"},
        {"\"maxLiveFloors\": 8", "\"maxLiveFloors\": 5000", "playArea.maxLiveFloors"},
        {"\"maxLiveObjects\": 8", "\"maxLiveObjects\": 100000", "scenery.maxLiveObjects"},
        {"\"extraJumps\": 1", "\"extraJumps\": 1000000", "runner.extraJumps"},
    };
    for (const Case& c : cases) {
        const std::string error = TuningError(Replace(shipped, c.from, c.to));
        // A substring is enough, so a case may give just the field or also the reason that follows
        // it.
        EXPECT_NE(error.find("content/run.json: " + c.field), std::string::npos) << error;
    }
}

TEST(RunContent, FloorsThatCannotBeDrawnOrStackedAreRefusedByName) {
    // A design that passes on its own, so that a case built on it fails for the fault placed
    // around it.
    const std::string design =
        R"({"name": "a", "height": 12, "platforms": [{"x": 0, "y": 1, "width": 5, "landing": true}]})";
    // The same shape without "landing", which makes it unfit for the pool and for the warm-up
    // floors.
    const std::string ledgeOnly =
        R"({"name": "b", "height": 12, "platforms": [{"x": 0, "y": 1, "width": 5}]})";
    struct Case {
        std::string text, expected;
    };
    // Where a text has two faults, the expected message shows which is reported first: the design
    // of height 0 comes with an empty pool, yet the height is named, so designs are checked before
    // the pool. The weights of a floor set count together with the pool's: 600000 alone is under
    // the limit of 1000000, but 600000 + 600000 = 1200000 is over it, and the set's entry is
    // named. The coin's 2147483647 is the largest 32-bit int, so adding the other weight of 1
    // would overflow a plain int sum.
    const Case cases[] = {
        {R"({"initialFloor": "a", "designs": [)" + design + R"(], "pool": []})",
         "pool: expected at least one floor"},
        {R"({"initialFloor": "a", "designs": [)" + design + R"(], "pool": [{"floor": "z", "weight": 1}]})",
         "pool[0].floor: no floor design is named \"z\""},
        {R"({"initialFloor": "a", "designs": [)" + design + R"(], "pool": [{"floor": "a", "weight": 0}]})",
         "pool[0].weight"},
        {R"({"initialFloor": "b", "designs": [)" + ledgeOnly + R"(], "pool": [{"floor": "b", "weight": 1}]})",
         "pool[0].floor: floor \"b\" has no landing platform"},
        {R"({"initialFloor": "a", "designs": [{"name": "a", "height": 12, "platforms": [{"x": 0, "y": 1, "width": 5,
           "landing": true}], "spawnPoints": [{"position": [0, 1], "contents": []}]}], "pool": [{"floor": "a", "weight": 1}]})",
         "designs[0].spawnPoints[0].contents: expected at least one content"},
        {R"({"initialFloor": "a", "designs": [{"name": "a", "height": 0, "platforms": []}], "pool": []})",
         "designs[0].height: expected a number above 0"},
        // weights whose sum would pass the int range of the draw
        {R"({"initialFloor": "a", "designs": [)" + design +
             R"(], "pool": [{"floor": "a", "weight": 2000000000}, {"floor": "a", "weight": 2000000000}]})",
         "pool[0].weight: the weights of this draw add up to more than 1000000"},
        {R"({"initialFloor": "a", "designs": [)" + design + R"(], "pool": [{"floor": "a", "weight": 600000}],
           "floorSets": [{"requireScoreToSpawn": 10, "floors": [{"floor": "a", "weight": 600000}]}]})",
         "floorSets[0].floors[0].weight: the weights of this draw add up"},
        {R"({"initialFloor": "a", "warmUpFloors": ["z"], "designs": [)" + design +
             R"(], "pool": [{"floor": "a", "weight": 1}]})",
         "warmUpFloors[0]: no floor design is named \"z\""},
        {R"({"initialFloor": "a", "warmUpFloors": ["a", "b"], "designs": [)" + design + ", " + ledgeOnly +
             R"(], "pool": [{"floor": "a", "weight": 1}]})",
         "warmUpFloors[1]: floor \"b\" has no landing platform"},
        // a warm-up floor that could place a saw, however rarely
        {R"({"initialFloor": "a", "warmUpFloors": ["a"], "designs": [{"name": "a", "height": 12, "platforms": [{"x": 0,
           "y": 1, "width": 5, "landing": true}], "spawnPoints": [{"position": [0, 6], "contents": [{"kind": "none",
           "weight": 9}, {"kind": "saw", "weight": 1}]}]}], "pool": [{"floor": "a", "weight": 1}]})",
         "warmUpFloors[0]: floor \"a\" holds something that hurts"},
        {R"({"initialFloor": "a", "designs": [{"name": "a", "height": 12, "platforms": [{"x": 0, "y": 1, "width": 5,
           "landing": true}], "spawnPoints": [{"position": [0, 1], "contents": [{"kind": "coin", "weight": 2147483647},
           {"kind": "none", "weight": 1}]}]}], "pool": [{"floor": "a", "weight": 1}]})",
         "designs[0].spawnPoints[0].contents[0].weight: the weights of this draw add up"},
    };
    for (const Case& c : cases) {
        const std::string error = FloorsError(c.text);
        // The file name and the path of the field must appear together, so an error about the
        // right field under another index fails the case.
        EXPECT_NE(error.find("content/floors.json: " + c.expected), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace qb::test
