/*
 * Composes saved keys by plain concatenation and recognises those reserved for the game. The poop
 * check must accept exactly what PoopPositionKey writes for the two areas, so both share one infix
 * and must change together.
 */
#include "shell/SaveKeys.h"

namespace qb::SaveKeys {
namespace {

constexpr std::string_view kPoopInfix = "_Poop_";

std::string Joined(std::string_view name, std::string_view suffix) {
    std::string key(name);
    key += suffix;
    return key;
}

// "<area>_Poop_<index>_X" or "..._Y", the index in decimal without leading zeros.
bool IsPoopPositionKey(std::string_view key) {
    for (std::string_view area : {kHouse, kBackyard}) {
        const std::string prefix = Joined(area, kPoopInfix);
        if (!key.starts_with(prefix) || !(key.ends_with("_X") || key.ends_with("_Y"))) continue;
        // "House_Poop_12_X" has 15 characters, less 11 of prefix and 2 of axis, leaving "12". In
        // "House_Poop_X" prefix and ending share an underscore, so the count wraps to the maximum
        // and substr gives "X", which the digit test rejects.
        const std::string_view index = key.substr(prefix.size(), key.size() - prefix.size() - 2);
        const bool digits = !index.empty() && index.find_first_not_of("0123456789") == std::string_view::npos;
        // "07" is refused because std::to_string never writes a leading zero.
        if (digits && (index == "0" || index.front() != '0')) return true;
    }
    return false;
}

}  // namespace

std::string PetKey(std::string_view petId, std::string_view suffix) { return Joined(petId, suffix); }

std::string SelectedSkinKey(std::string_view decorationName) { return Joined(decorationName, kSelectedSkinSuffix); }

std::string BoughtKey(std::string_view skinName) { return Joined(skinName, kBoughtSuffix); }

std::string UnlockedKey(std::string_view achievementName) { return Joined(achievementName, kUnlockedSuffix); }

std::string PoopPositionKey(std::string_view area, int index, Axis axis) {
    return Joined(area, kPoopInfix) + std::to_string(index) + (axis == Axis::X ? "_X" : "_Y");
}

bool IsGameKey(std::string_view key) {
    for (std::string_view global : kGlobalKeys) {
        if (key == global) return true;
    }
    return IsPoopPositionKey(key);
}

}  // namespace qb::SaveKeys
