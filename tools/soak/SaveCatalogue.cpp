/*
 * Collects the names and limits the save layout depends on, and turns them into a list of save
 * keys. Load fills the catalogue through the game's own loaders, and AllKeys joins those names
 * with the key builders of SaveKeys. The poop keys follow the loaded maxPoop, not a fixed count.
 */
#include "SaveCatalogue.h"

#include "decoration/DecorationCatalogue.h"
#include "home/Food.h"
#include "home/FoodDataManager.h"
#include "home/HomeTuning.h"
#include "pets/PetCatalogue.h"
#include "platform/ContentFile.h"
#include "services/AchievementsManager.h"
#include "shell/SaveKeys.h"

namespace qb::soak {
namespace {

// Poop indices past the pool that hostile values also aim at.
constexpr int kPoopIndicesPastPool = 2;

}  // namespace

SaveCatalogue SaveCatalogue::Load(const std::filesystem::path& contentFolder) {
    const ContentPaths paths{contentFolder};
    SaveCatalogue catalogue;
    std::string error;
    const auto pets = PetCatalogue::Load(paths, error);
    // The pet loader reports failure by an empty result and a text, which becomes an exception
    // here.
    if (!pets) throw ContentError(error);
    for (const PetKind& kind : pets->kinds()) catalogue.pets.push_back(kind.id);
    catalogue.maxBackyardPets = pets->maxBackyardCharacters();

    for (const FoodData& food : FoodDataManager::ReadCatalogue(ContentFile::Load(paths, "foods.json"))) {
        catalogue.foods.push_back(food.name);
    }
    // The food types come from a table in the game's code, not from a content file.
    catalogue.foodTypes.assign(Food::kTypeNames.begin(), Food::kTypeNames.end());

    for (const DecorationDef& def :
         DecorationCatalogue::Read(ContentFile::Load(paths, DecorationCatalogue::kFile))) {
        Decoration decoration{def.name, {}};
        for (const DecorationSkins& skin : def.skins) decoration.skins.push_back(skin.decoSkins);
        catalogue.decorations.push_back(std::move(decoration));
    }
    for (const achievement& a :
         AchievementsManager::ReadList(ContentFile::Load(paths, "achievements.json"))) {
        catalogue.achievements.push_back(a.achievementName);
    }
    catalogue.maxPoop = HomeTuning::Read(ContentFile::Load(paths, HomeTuning::kFile)).poop.maxPoop;
    return catalogue;
}

std::vector<std::string> SaveCatalogue::AllKeys() const {
    using namespace SaveKeys;
    std::vector<std::string> keys(kGlobalKeys.begin(), kGlobalKeys.end());
    for (const std::string& pet : pets) {
        for (std::string_view suffix : kPetSuffixes) keys.push_back(PetKey(pet, suffix));
    }
    // A food's bare name is its key, the one SaveInvariants reads as the count owned.
    keys.insert(keys.end(), foods.begin(), foods.end());
    for (const Decoration& decoration : decorations) {
        keys.push_back(SelectedSkinKey(decoration.name));
        for (const std::string& skin : decoration.skins) keys.push_back(BoughtKey(skin));
    }
    for (const std::string& name : achievements) {
        keys.push_back(name);
        keys.push_back(UnlockedKey(name));
    }
    for (std::string_view area : {kHouse, kBackyard}) {
        // With a maxPoop of 10, indices 0 to 11 are listed for each area, and 10 and 11 lie past
        // the pool.
        for (int index = 0; index < maxPoop + kPoopIndicesPastPool; ++index) {
            keys.push_back(PoopPositionKey(area, index, Axis::X));
            keys.push_back(PoopPositionKey(area, index, Axis::Y));
        }
    }
    return keys;
}

}  // namespace qb::soak
