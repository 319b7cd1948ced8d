// Every name the save store's layout is made of, read from the game's own content files: the pets, the
// foods, the decorations with their skins, the achievements, and the home's limits.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qb::soak {

struct SaveCatalogue {
    struct Decoration {
        std::string name;
        std::vector<std::string> skins;
    };

    std::vector<std::string> pets;
    std::vector<std::string> foods;
    std::vector<std::string> foodTypes;
    std::vector<Decoration> decorations;
    std::vector<std::string> achievements;
    std::int32_t maxPoop = 0;
    std::int32_t maxBackyardPets = 0;

    /// Reads the content folder with the game's loaders; throws ContentError as the game would.
    static SaveCatalogue Load(const std::filesystem::path& contentFolder);

    /// The global keys and every per-pet and per-item key, poop positions included (a few indices past
    /// the pool too): the keys a hostile `set` aims at.
    std::vector<std::string> AllKeys() const;
};

}  // namespace qb::soak
