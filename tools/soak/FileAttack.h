// Damage to the files the game keeps beside its save, done between two launches of a monkey seed: the
// stand-in services' records ("NAME-purchases.json", "NAME-game-services.json",
// "NAME-permissions.json") truncated, given members of the wrong types, nested deep, given a counter
// at its end, or replaced by a folder, a FIFO or a link; and the cache folder "NAME-cache/" replaced by
// a file or a link, or a link or a folder put where the screenshot goes. The game must start on
// whatever it finds and keep the save's rules; a link's target must stay as it was.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace qb::soak {

class FileAttack {
public:
    explicit FileAttack(std::filesystem::path save);

    /// Damages one of the files beside the save, chosen by `random`; what was done, in one line.
    std::string Strike(std::mt19937_64& random);
    /// Nothing when every file a link pointed to still holds what it held; else which changed.
    std::string LinkTargetsChanged() const;

private:
    std::filesystem::path Beside(const std::string& suffix) const;
    /// Clears the place: a folder, link or FIFO a strike left there goes, a file stays.
    static void ClearPlace(const std::filesystem::path& place);
    std::string StrikeRecord(const std::filesystem::path& record, int how);
    std::string StrikeCache(int how);
    /// A link at `place` to a file of known text outside the game's reach.
    void LinkToTarget(const std::filesystem::path& place);

    std::filesystem::path save_;
    std::filesystem::path target_;
};

}  // namespace qb::soak
