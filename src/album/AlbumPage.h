// One pet's album page: how and when it joined, its names, its favourite food's discovery, the levels
// it reached and its runs, kept as a JSON value of the save store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

class KeyValueStore;

/// A day is "YYYY-MM-DD"; an empty day means the thing happened before the album was kept.
struct AlbumPage {
    enum class Arrival { BeforeAlbum, Adopted, Starter, RewardRay };
    struct Name {
        std::string name;
        std::string day;
        bool operator==(const Name&) const = default;
    };
    struct Level {
        std::int32_t level = 1;
        std::string day;
        bool operator==(const Level&) const = default;
    };

    /// The page keeps the first name and the latest renames up to this many names.
    static constexpr std::size_t kMaxNames = 20;

    Arrival arrival = Arrival::BeforeAlbum;
    std::string joinedDay;
    /// Oldest first: the name it came with, then each rename.
    std::vector<Name> names;
    /// The day it first ate its favourite food; empty while it has not.
    std::string favouriteFoundDay;
    /// Each level reached, in order; the first is the level it came with.
    std::vector<Level> levels;
    std::int32_t runs = 0;
    /// Runs played before the album were not counted.
    bool runsBeforeAlbum = false;
    /// The best score and its day; no best before a scored run (or one known from before the album).
    std::optional<std::int32_t> bestScore;
    std::string bestDay;
    std::int32_t coinsEarned = 0;
    std::int32_t enemiesKnockedOut = 0;

    bool operator==(const AlbumPage&) const = default;

    /// A new page for a pet that joins on `day`, with its name and level then.
    static AlbumPage Joined(Arrival arrival, std::string day, std::string name, std::int32_t level);
    /// The page of a pet owned before the album: what the save knows of it (its name, its level, and
    /// the best score when the best run's ghost is its own), everything else before the album.
    static AlbumPage FromSave(const KeyValueStore& store, std::string_view petId);

    /// Adds a rename unless the name is the current one; past kMaxNames the oldest rename goes.
    void Rename(std::string name, std::string day);
    /// Adds the level unless it is already the last one reached.
    void Reach(std::int32_t level, std::string day);

    std::string ToJson() const;
    /// Reads a text made by ToJson; nullopt, with `error` saying why, for anything else.
    static std::optional<AlbumPage> FromJson(std::string_view text, std::string& error);
};

std::string_view ArrivalName(AlbumPage::Arrival arrival);

}  // namespace qb
