// The decoration catalogue: the shipped file loads, every mistake in a file is named by file and
// field, and every painting draws something of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "DecorationFixture.h"
#include "decoration/DecorationArt.h"
#include "decoration/DecorationCatalogue.h"
#include "../support/StoreTestSupport.h"

namespace qb::test {
namespace {

using nlohmann::json;

// Holds a catalogue that meets every rule the cases below break: names used once, a free first
// skin, known paintings, orders above 0. Each call parses a new document, so a test can spoil its
// copy without touching another's.
json ValidCatalogue() {
    return json::parse(R"({"decorations": [
        {"name": "Bed", "area": "House", "position": [0, 0], "scale": 1, "sortingOrder": 1,
         "skins": [{"name": "Blue Quilt Bed", "price": 0, "art": "bed/blueQuilt"},
                   {"name": "Pink Hearts Bed", "price": 300, "art": "bed/pinkHearts"}]},
        {"name": "Lamp", "area": "Backyard", "position": [1.5, -2], "scale": 0.5, "sortingOrder": 2,
         "skins": [{"name": "Moon Lamp", "price": 0, "art": "lamp/moon"}]}]})");
}

// Turns the document back into text and parses it as a content file, so the tests take the path of
// real file text. The file name passed here is the one that error messages start with.
std::vector<DecorationDef> Read(const json& document) {
    return DecorationCatalogue::Read(ContentFile::Parse("content/decorations.json", document.dump()));
}

TEST(DecorationCatalogue, ReadsEveryFieldOfAValidFile) {
    const std::vector<DecorationDef> decorations = Read(ValidCatalogue());
    ASSERT_EQ(decorations.size(), 2u);
    EXPECT_EQ(decorations[1].name, "Lamp");
    EXPECT_EQ(decorations[0].area, "House");
    EXPECT_EQ(decorations[1].area, "Backyard");
    EXPECT_EQ(decorations[1].position, (Vec2{1.5f, -2.0f}));
    EXPECT_FLOAT_EQ(decorations[1].scale, 0.5f);
    EXPECT_EQ(decorations[1].sortingOrder, 2);
    ASSERT_EQ(decorations[0].skins.size(), 2u);
    EXPECT_EQ(decorations[0].skins[1].decoSkins, "Pink Hearts Bed");
    EXPECT_EQ(decorations[0].skins[1].decoPrice, 300);
    EXPECT_EQ(decorations[0].skins[1].art, "bed/pinkHearts");
}

// Each case starts from the valid catalogue and makes a single mistake, so the message can only
// come from that mistake. A new rule in the reader needs a row here, and a changed wording needs
// its row changed.
TEST(DecorationCatalogue, AMistakeIsNamedByFileAndField) {
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"no list", [](json& d) { d.erase("decorations"); }, "decorations: is missing"},
        {"no name", [](json& d) { d["decorations"][0].erase("name"); }, "decorations[0].name: is missing"},
        {"an area the home has not", [](json& d) { d["decorations"][1]["area"] = "Garden"; },
         "decorations[1].area: expected \"House\" or \"Backyard\""},
        {"a skin named like another decoration's",
         [](json& d) { d["decorations"][1]["skins"][0]["name"] = "Blue Quilt Bed"; },
         "decorations[1].skins[0].name: \"Blue Quilt Bed\" is used twice: every decoration and skin "
         "needs a name of its own"},
        {"a skin named like a decoration", [](json& d) { d["decorations"][1]["skins"][0]["name"] = "Bed"; },
         "decorations[1].skins[0].name: \"Bed\" is used twice: every decoration and skin needs a name of its "
         "own"},
        {"a painting that does not exist",
         [](json& d) { d["decorations"][0]["skins"][1]["art"] = "bed/bunk"; },
         "decorations[0].skins[1].art: \"bed/bunk\" is no painting of DecorationArt"},
        {"a first skin with a price", [](json& d) { d["decorations"][0]["skins"][0]["price"] = 10; },
         "decorations[0].skins[0].price: the first skin is owned from the start: expected 0"},
        {"a price below 0", [](json& d) { d["decorations"][0]["skins"][1]["price"] = -1; },
         "decorations[0].skins[1].price: expected a price from 0 to 99999"},
        {"a price no balance reaches", [](json& d) { d["decorations"][0]["skins"][1]["price"] = 100000; },
         "decorations[0].skins[1].price: expected a price from 0 to 99999"},
        {"no skins", [](json& d) { d["decorations"][1]["skins"] = json::array(); },
         "decorations[1].skins: expected at least one skin"},
        {"a position of three numbers",
         [](json& d) {
             // The braces become a JSON array of three numbers; nlohmann would make an object only
             // of pairs that start with a string.
             d["decorations"][0]["position"] = {1, 2, 3};
         },
         "decorations[0].position: expected two numbers [x, y]"},
        {"a scale of 0", [](json& d) { d["decorations"][0]["scale"] = 0; },
         "decorations[0].scale: expected a number above 0"},
        {"an order behind the backdrop", [](json& d) { d["decorations"][0]["sortingOrder"] = 0; },
         "decorations[0].sortingOrder: expected a whole number above 0"},
    };
    // A case that fails is recorded without ending the loop, so one run reports every message that
    // is off.
    for (const Case& c : cases) {
        json document = ValidCatalogue();
        c.spoil(document);
        try {
            Read(document);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ContentError& error) {
            // Compares the whole text, so the file, the field's path with its indices and the
            // reason all have to match.
            EXPECT_EQ(std::string(error.what()), std::string("content/decorations.json: ") + c.message)
                << c.what;
        }
    }
}

// The entry has a valid name and nothing else, so area is the first field found missing. The build
// has to read the whole file before it creates objects or writes to the store, or a half-built
// home would remain after the error.
TEST(DecorationCatalogue, ABadFileStopsTheBuildBeforeAnyDecorationExists) {
    const TempFolder temp;  // of this run alone: test programs of other builds may run at once
    const std::filesystem::path folder = temp.path() / "content";
    std::filesystem::create_directories(folder);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // builder reads it.
    std::ofstream(folder / "decorations.json") << R"({"decorations": [{"name": "Bed"}]})";
    MemoryStore store;
    Services services;
    services.store = &store;
    Scene scene(services);
    // The home itself is built from the shipped content and only the decorations from the bad
    // folder, so the error caught below belongs to the decorations.
    GameStateManager& flow = HomeSceneBuilder::Build(scene, ContentPaths{QB_CONTENT_DIR});
    try {
        DecorationSceneBuilder::Build(scene, flow, ContentPaths{folder});
        ADD_FAILURE() << "the bad file was accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()), "content/decorations.json: decorations[0].area: is missing");
    }
    // The name Bed was readable, so a builder that created each decoration while reading it would
    // have left this object behind.
    EXPECT_EQ(scene.Find("Bed", true), nullptr);
    EXPECT_EQ(scene.Find("DecorationType", true), nullptr);
    // A selection saved for a decoration that failed to load would outlast this run, so none may
    // be written.
    for (const auto& [key, value] : store.Entries()) EXPECT_FALSE(key.ends_with("_Selected_Skin")) << key;
}

TEST(DecorationCatalogue, TheShippedHomeHasFiveSkinsOrMoreOnEveryDecorationAndAFurnishedBackyard) {
    const std::vector<DecorationDef> decorations = DecorationCatalogue::Read(
        ContentFile::Load(ContentPaths{QB_CONTENT_DIR}, DecorationCatalogue::kFile));
    std::set<std::string> backyard;
    int house = 0;
    // Prices must rise strictly, skin by skin. As the reader demands 0 for the first skin, every
    // later one costs something.
    for (const DecorationDef& decoration : decorations) {
        EXPECT_GE(decoration.skins.size(), 5u) << decoration.name;
        // The editor steps from the cheapest look to the dearest.
        for (std::size_t index = 1; index < decoration.skins.size(); ++index)
            EXPECT_LT(decoration.skins[index - 1].decoPrice, decoration.skins[index].decoPrice)
                << decoration.name;
        // The reader accepts only House and Backyard, so whatever is not in the Backyard counts
        // for the House.
        if (decoration.area == "Backyard")
            backyard.insert(decoration.name);
        else
            ++house;
    }
    EXPECT_GE(house, 5);
    // Comparing sets leaves the order in the file free but fails on a piece added, dropped or
    // renamed.
    EXPECT_EQ(backyard, (std::set<std::string>{"Bench", "Fence", "Flower Bed", "Pond", "Tree"}));
}

TEST(DecorationArt, EveryPaintingIsItsOwnAndTheSameOnEveryCall) {
    std::set<std::uint32_t> looks;
    for (std::string_view art : DecorationArt::Ids()) {
        const PixelImage image = DecorationArt::Draw(art);
        ASSERT_FALSE(image.empty()) << art;
        // Something is painted, and nothing is cut off at the image's border: only the faintest
        // tail of a shadow may reach it.
        constexpr std::uint8_t kFaint = 8;
        // A pixel counts from alpha 9 upwards, for the painted area and for the border alike. In
        // an image of 80 by 80 more than 800 such pixels are needed, and none of them may lie in
        // the outermost rows or columns.
        int painted = 0, onBorder = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.At(x, y).a <= kFaint) continue;
                ++painted;
                if (x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1) ++onBorder;
            }
        }
        EXPECT_GT(painted, image.width() * image.height() / 8) << art;
        EXPECT_EQ(onBorder, 0) << art;
        // A second drawing must give the same hash, so a painting may not depend on state left
        // over from an earlier call.
        EXPECT_EQ(DecorationArt::Draw(art).Hash(), image.Hash()) << art;
        // The insert reports false when an earlier painting already had this hash, which is how
        // two ids with the same picture are found.
        EXPECT_TRUE(looks.insert(image.Hash()).second) << art << " looks like another skin";
    }
    // An unknown id gives an empty image instead of an error. The same id is used above for the
    // painting the catalogue must refuse.
    EXPECT_TRUE(DecorationArt::Draw("bed/bunk").empty());
}

}  // namespace
}  // namespace qb::test
