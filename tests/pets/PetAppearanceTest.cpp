// The pet catalogue: the shipped file's kinds, and errors that name the file and the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "pets/PetCatalogue.h"

namespace qb {
namespace {

// Checks the loading of the pet catalogue from two sides: the shipped file through Load, and small
// files made in memory through Parse. For the second kind a valid JSON document is built, altered
// by the test and turned back into text, so it takes the parser's full path from text to fields. A
// failure comes back as an empty result with a message that begins with this file name and, for a
// bad field, goes on with the path to that field.
constexpr const char* kFileName = "content/pets.json";

TEST(PetCatalogue, ShippedFileHasSixDistinctKindsAndTheThreeCheapestAreStarters) {
    std::string error;
    const auto catalogue = PetCatalogue::Load({QB_CONTENT_DIR}, error);
    ASSERT_TRUE(catalogue) << error;
    const std::vector<PetKind>& kinds = catalogue->kinds();
    // Depends on the shipped content: a change to the number of kinds, to the starters or to their
    // prices has to be matched in this test.
    ASSERT_EQ(kinds.size(), 6u);

    std::set<std::string> ids;
    std::vector<std::int32_t> starterPrices, otherPrices;
    for (const PetKind& kind : kinds) {
        ids.insert(kind.id);
        EXPECT_FALSE(kind.displayName.empty()) << kind.id;
        (kind.starter ? starterPrices : otherPrices).push_back(kind.price);
        // Compares addresses: Find must return the entry in the catalogue's own list, not a copy
        // of it.
        EXPECT_EQ(catalogue->Find(kind.id), &kind);
    }
    EXPECT_EQ(ids.size(), kinds.size()) << "ids are distinct";
    EXPECT_TRUE(ids.contains("Quillby")) << "the game's namesake is one of the pets";
    // Also makes the next check possible: with three starters among six kinds neither price list
    // is empty, so both the largest and the smallest element exist.
    ASSERT_EQ(starterPrices.size(), 3u);
    // The dearest starter must cost less than the cheapest other pet; an equal price already
    // fails.
    EXPECT_LT(*std::max_element(starterPrices.begin(), starterPrices.end()),
              *std::min_element(otherPrices.begin(), otherPrices.end()));
    EXPECT_GT(catalogue->randomCharPrice(), 0);
    EXPECT_GT(catalogue->maxBackyardCharacters(), 0);
    EXPECT_EQ(catalogue->Find("Nobody"), nullptr);
}

/// A small valid file to break one field of at a time.
nlohmann::json ValidFile() {
    // The JSON library turns a braced list into an object when each element is a pair that begins
    // with a string, and into an array otherwise. One pair of braces more or less therefore
    // changes the shape of the file.
    const nlohmann::json appearance = {{"palette",
                                        {{"fur", "#F7A65E"},
                                         {"belly", "#FFEBD2"},
                                         {"accent", "#D9743A"},
                                         {"outline", "#7A4228"},
                                         {"cheek", "#FF8F9E"}}},
                                       {"ears", "pointed"},
                                       {"snout", "whiskered"},
                                       {"tail", "curl"},
                                       {"coat", "smooth"},
                                       {"markings", "stripes"},
                                       {"feet", "paws"},
                                       {"gait", "trot"}};
    // The second pet leaves out "starter", so the default can be tested, and the first is the only
    // starter, so one change is enough to leave none.
    return {{"pets",
             {{{"id", "Kitty"},
               {"displayName", "Kitty"},
               {"price", 250},
               {"starter", true},
               {"appearance", appearance}},
              {{"id", "Bun"}, {"displayName", "Bun"}, {"price", 300}, {"appearance", appearance}}}},
            {"randomCharPrice", 400},
            {"maxBackyardCharacters", 4}};
}

std::optional<PetCatalogue> ParseJson(const nlohmann::json& file, std::string& error) {
    // Goes through text again, so the parser reads the document just as it would read a file.
    return PetCatalogue::Parse(kFileName, file.dump(), error);
}

TEST(PetCatalogue, ReadsEveryFieldAndIgnoresTuningItDoesNotKnow) {
    nlohmann::json file = ValidFile();
    // Of the four additions the run speed and the head size are read. The walking speed and the
    // shared run tuning are passed over: homeSpeed stays at 1.0 despite the 1.5 here.
    file["pets"][0]["home"] = {{"walkSpeed", 1.5}};
    file["pets"][0]["run"] = {{"speed", 1.2}};
    file["pets"][0]["appearance"]["proportions"] = {{"headSize", 1.2}};
    file["runTuning"] = {{"gravity", 10}};
    std::string error;
    const auto catalogue = ParseJson(file, error);
    ASSERT_TRUE(catalogue) << error;
    // A reference into the catalogue's list, valid as long as the catalogue itself.
    const PetKind& kitty = catalogue->kinds()[0];
    EXPECT_EQ(kitty.id, "Kitty");
    EXPECT_EQ(kitty.price, 250);
    EXPECT_TRUE(kitty.starter);
    EXPECT_FALSE(catalogue->kinds()[1].starter) << "starter defaults to false";
    EXPECT_EQ(kitty.appearance.ears, EarStyle::Pointed);
    EXPECT_EQ(kitty.appearance.snout, SnoutStyle::Whiskered);
    EXPECT_EQ(kitty.appearance.tail, TailStyle::Curl);
    EXPECT_EQ(kitty.appearance.markings, Markings::Stripes);
    // The text "#F7A65E" and the number 0xF7A65E must give the same colour, which fixes the order
    // of red, green and blue.
    EXPECT_EQ(kitty.appearance.palette.fur, Color::Hex(0xF7A65E));
    EXPECT_FLOAT_EQ(kitty.appearance.proportions.headSize, 1.2f);
    EXPECT_FLOAT_EQ(kitty.appearance.proportions.bodyWidth, 1.0f)
        << "missing proportions keep the standard build";
    EXPECT_FLOAT_EQ(kitty.runSpeed, 1.2f);
    EXPECT_FLOAT_EQ(kitty.jumpPower, 1.0f) << "a missing multiplier keeps the shared tuning";
    EXPECT_FLOAT_EQ(kitty.homeSpeed, 1.0f);
    EXPECT_EQ(catalogue->randomCharPrice(), 400);
    EXPECT_EQ(catalogue->maxBackyardCharacters(), 4);
}

// One way to spoil a valid file: a label for the test output, the change to make, and the message
// it must lead to.
struct BadFile {
    const char* what;
    std::function<void(nlohmann::json&)> breakIt;
    const char* expected;  // the whole message after "content/pets.json: ", or its start
};

// Each row breaks a single rule, so no other error can be reported in its place. Some rows spoil
// the first pet and some the second, which shows that the index in the message follows the pet.
// Rows that end in "expected one of" or "expected a colour" check only the start of the message.
const BadFile kBadFiles[] = {
    {"unknown ear style", [](auto& f) { f["pets"][1]["appearance"]["ears"] = "floppy2"; },
     "pets[1].appearance.ears: unknown ear style \"floppy2\"; expected one of nubs, long, pointed, big, "
     "floppy, tuft"},
    {"unknown gait", [](auto& f) { f["pets"][0]["appearance"]["gait"] = "moonwalk"; },
     "pets[0].appearance.gait: unknown gait \"moonwalk\"; expected one of"},
    {"style not a text", [](auto& f) { f["pets"][0]["appearance"]["tail"] = 3; },
     "pets[0].appearance.tail: expected a text"},
    {"colour without #", [](auto& f) { f["pets"][0]["appearance"]["palette"]["fur"] = "F7A65E"; },
     "pets[0].appearance.palette.fur: expected a colour written \"#RRGGBB\""},
    {"colour with a bad digit", [](auto& f) { f["pets"][0]["appearance"]["palette"]["cheek"] = "#FF8F9G"; },
     "pets[0].appearance.palette.cheek: expected a colour"},
    {"missing palette colour", [](auto& f) { f["pets"][0]["appearance"]["palette"].erase("belly"); },
     "pets[0].appearance.palette.belly: is missing"},
    {"proportion too big",
     [](auto& f) {
         // 2.0 lies above the upper limit of 1.3; the inner pair makes this an object with one
         // field.
         f["pets"][0]["appearance"]["proportions"] = {{"legLength", 2.0}};
     },
     "pets[0].appearance.proportions.legLength: expected a factor from 0.7 to 1.3"},
    {"jump multiplier out of range", [](auto& f) { f["pets"][0]["run"] = {{"jump", 2.0}}; },
     "pets[0].run.jump: expected a multiplier from 0.5 to 1.5"},
    {"missing appearance", [](auto& f) { f["pets"][1].erase("appearance"); },
     "pets[1].appearance: is missing"},
    {"missing display name", [](auto& f) { f["pets"][0].erase("displayName"); },
     "pets[0].displayName: is missing"},
    {"id with a space", [](auto& f) { f["pets"][1]["id"] = "Bun Bun"; },
     "pets[1].id: \"Bun Bun\" is not a pet id"},
    {"id used twice", [](auto& f) { f["pets"][1]["id"] = "Kitty"; },
     "pets[1].id: \"Kitty\" is already the id of"},
    {"free pet", [](auto& f) { f["pets"][0]["price"] = 0; },
     "pets[0].price: expected a whole number above 0"},
    {"no starter", [](auto& f) { f["pets"][0]["starter"] = false; },
     "pets: no pet is marked \"starter\": true"},
    {"pets not a list",
     [](auto& f) {
         // A single pair that begins with a string becomes an object, not an array with one pet,
         // and that is the wrong kind of value this row needs.
         f["pets"] = {{"id", "Kitty"}};
     },
     "pets: expected a list"},
    {"missing random price", [](auto& f) { f.erase("randomCharPrice"); }, "randomCharPrice: is missing"},
    {"no backyard room", [](auto& f) { f["maxBackyardCharacters"] = -1; },
     "maxBackyardCharacters: expected a whole number from 1 to 50"},
    {"a backyard for a crowd", [](auto& f) { f["maxBackyardCharacters"] = 1000000; },
     "maxBackyardCharacters: expected a whole number from 1 to 50"},
};

TEST(PetCatalogue, BadFieldsAreRejectedNamingTheFileAndTheField) {
    for (const BadFile& bad : kBadFiles) {
        // Built anew for each row, so the damage of one row never reaches the next.
        nlohmann::json file = ValidFile();
        bad.breakIt(file);
        std::string error;
        EXPECT_FALSE(ParseJson(file, error)) << bad.what;
        const std::string expected = std::string(kFileName) + ": " + bad.expected;
        // Compares only as many characters as the expected text has. A shorter message is compared
        // whole and fails, because substr starting at 0 does not throw.
        EXPECT_EQ(error.substr(0, expected.size()), expected) << bad.what;
    }
}

TEST(PetCatalogue, UnreadableFilesAreErrorsNotExceptions) {
    std::string error;
    // The text breaks off inside the list; the parser must report this through the result and the
    // message, not by throwing.
    EXPECT_FALSE(PetCatalogue::Parse(kFileName, "{\"pets\": [", error));
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // message begins.
    EXPECT_EQ(error.rfind("content/pets.json: is not valid JSON", 0), 0u) << error;
    EXPECT_FALSE(PetCatalogue::Load({"/nonexistent/content"}, error));
    // The message names the file relative to the content folder, whichever folder was given. It
    // also has to replace the text left in the same variable by the call before.
    EXPECT_EQ(error.rfind("content/pets.json: cannot be read", 0), 0u) << error;
}

}  // namespace
}  // namespace qb
