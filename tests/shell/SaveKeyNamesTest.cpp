// Names from the catalogues form saved keys in one namespace: a name that forms a key another name or
// the game itself has is refused at load, naming the file and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "../support/StoreTestSupport.h"
#include "app/scenes/SceneBuilder.h"
#include "platform/ContentFile.h"

namespace qb::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// The shipped content copied into a scratch folder, one file changed.
class ContentCopy {
public:
    // The member initialisers have already set the root path when this body runs; the recursive
    // copy then creates that folder and fills it.
    ContentCopy() { fs::copy(QB_CONTENT_DIR, root_, fs::copy_options::recursive); }

    // Edits the parsed document and writes it back, so a case can change one field without
    // repeating the rest of the file. The input stream is a temporary and is closed before the
    // same file is truncated for writing.
    void Change(const std::string& file, const std::function<void(json&)>& change) {
        json document = json::parse(std::ifstream(root_ / file));
        change(document);
        std::ofstream(root_ / file, std::ios::trunc) << document.dump(2);
    }
    /// The refusal, or an empty text when every name is accepted.
    std::string CheckError() const {
        // Only a content refusal becomes text; any other exception escapes and fails the test, so
        // it cannot be mistaken for a refused name.
        try {
            SceneBuilder::CheckSaveKeyNames(ContentPaths{root_});
        } catch (const ContentError& error) {
            return error.what();
        }
        return {};
    }

private:
    // Must stay declared before the root path, which is built from it: members are initialised in
    // the order of declaration.
    TempFolder folder_;
    fs::path root_ = folder_.path() / "content";
};

// The baseline for the cases below: since the unchanged copy is accepted, a refusal there comes
// from the one field that was changed.
TEST(SaveKeyNames, TheShippedCataloguesFormDistinctKeys) {
    EXPECT_EQ(ContentCopy().CheckError(), "");
}

TEST(SaveKeyNames, ANameThatFormsAKeyTakenElsewhereIsRefusedWhereItIsRead) {
    struct Case {
        const char* what;
        // The file to change, which need not be the file the refusal names.
        const char* file;
        std::function<void(json&)> change;
        // Only the beginning of the expected message, so a case may stop once the field and the
        // key are named.
        const char* error;
    };
    // The refusal names the name that is read second. Pets come before foods, so a food called
    // "Pip" is blamed and the pet is given as the earlier holder. Achievements come before
    // decorations, so in the last case the changed achievement is accepted and the untouched skin
    // "Sunny Window" is refused, because its key "Sunny Window_Bought" is already taken.
    const Case cases[] = {
        {"a pet named like the balance", "pets.json", [](json& f) { f["pets"][3]["id"] = "Coins"; },
         "content/pets.json: pets[3].id: \"Coins\" forms the saved key \"Coins\", which the game keeps for "
         "itself"},
        {"a food named like the balance", "foods.json", [](json& f) { f["foods"][0]["name"] = "Coins"; },
         "content/foods.json: foods[0].name: \"Coins\" forms the saved key \"Coins\", which the game keeps"},
        {"a pet named like a food", "foods.json", [](json& f) { f["foods"][7]["name"] = "Pip"; },
         "content/foods.json: foods[7].name: \"Pip\" forms the saved key \"Pip\", which content/pets.json: "
         "pets[3].id forms too"},
        {"a food named like a pet's key", "foods.json",
         [](json& f) { f["foods"][2]["name"] = "Bun_charLevel"; },
         "content/foods.json: foods[2].name: \"Bun_charLevel\" forms the saved key \"Bun_charLevel\", which "
         "content/pets.json: pets[1].id forms too"},
        {"an achievement named like a poop position", "achievements.json",
         [](json& f) { f["achievements"][4]["achievementName"] = "Backyard_Poop_12_Y"; },
         "content/achievements.json: achievements[4].achievementName: \"Backyard_Poop_12_Y\" forms the saved "
         "key "
         "\"Backyard_Poop_12_Y\", which the game keeps for itself"},
        {"an achievement whose unlock mark is a food", "achievements.json",
         [](json& f) { f["achievements"][0]["achievementName"] = "Apple"; },
         "content/achievements.json: achievements[0].achievementName: \"Apple\" forms the saved key "
         "\"Apple\""},
        {"an achievement named like a skin's bought mark", "achievements.json",
         [](json& f) { f["achievements"][2]["achievementName"] = "Sunny Window_Bought"; },
         "content/decorations.json: decorations[0].skins[0].name: \"Sunny Window\" forms the saved key "
         "\"Sunny Window_Bought\", which content/achievements.json: achievements[2].achievementName forms "
         "too"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh copy, so the changes do not add up and an earlier clash cannot
        // hide a later one.
        ContentCopy content;
        content.Change(c.file, c.change);
        const std::string error = content.CheckError();
        // Cuts the message to the length of the expected text and compares the two. If the name
        // was wrongly accepted the message is empty, which matches no case and fails.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace qb::test
