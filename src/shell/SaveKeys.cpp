#include "shell/SaveKeys.h"

namespace qb::SaveKeys {
namespace {

std::string Joined(std::string_view name, std::string_view suffix) {
    std::string key(name);
    key += suffix;
    return key;
}

}  // namespace

std::string PetKey(std::string_view petId, std::string_view suffix) { return Joined(petId, suffix); }

std::string SelectedSkinKey(std::string_view decorationName) { return Joined(decorationName, kSelectedSkinSuffix); }

std::string BoughtKey(std::string_view skinName) { return Joined(skinName, kBoughtSuffix); }

std::string UnlockedKey(std::string_view achievementName) { return Joined(achievementName, kUnlockedSuffix); }

std::string PoopPositionKey(std::string_view area, int index, Axis axis) {
    return Joined(area, "_Poop_") + std::to_string(index) + (axis == Axis::X ? "_X" : "_Y");
}

}  // namespace qb::SaveKeys
