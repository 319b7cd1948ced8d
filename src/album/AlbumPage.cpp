/*
 * Builds, updates and stores the record an album keeps of one pet. A page starts from Joined, when
 * the day is known, or from FromSave, which rebuilds what it can from the save and leaves days
 * empty; Rename and Reach then append to its histories. ToJson and FromJson must agree on field
 * names and on the arrival texts, and FromJson hands back a page only when the whole of it reads
 * well.
 */
#include "album/AlbumPage.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "pets/PetStatTables.h"
#include "platform/KeyValueStore.h"
#include "run/RunRecording.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

using Json = nlohmann::json;

// These texts are written into saved pages, so changing one makes FromJson refuse the pages that
// hold the old text.
constexpr std::array<std::pair<AlbumPage::Arrival, std::string_view>, 4> kArrivals{{
    {AlbumPage::Arrival::BeforeAlbum, "before the album"},
    {AlbumPage::Arrival::Adopted, "adopted"},
    {AlbumPage::Arrival::Starter, "first pet"},
    {AlbumPage::Arrival::RewardRay, "reward ray"},
}};

std::optional<AlbumPage::Arrival> ArrivalNamed(std::string_view name) {
    for (const auto& [arrival, text] : kArrivals) {
        if (text == name) return arrival;
    }
    return std::nullopt;
}

// The best score is the pet's own when the best run's ghost is its run.
std::optional<std::int32_t> KnownBest(const KeyValueStore& store, std::string_view petId) {
    if (!store.HasKey(SaveKeys::kHighScore)) return std::nullopt;
    std::string ignored;
    const auto ghost = RunRecording::Decode(store.GetString(SaveKeys::kBestRunGhost), ignored);
    // A ghost that does not decode leaves the score's owner unknown, so it is treated like another
    // pet's ghost and gives no best.
    if (!ghost || ghost->petId != petId) return std::nullopt;
    return store.GetInt(SaveKeys::kHighScore);
}

// A count or score: a whole number from 0 up that fits the page's fields.
std::int32_t Count(const Json& json, std::string_view field) {
    const Json& value = json.at(field);
    // The type is tested first because get would throw on text and would cut 3.7 down to 3. The
    // range is tested in 64 bits, before narrowing: 2147483647 passes, 2147483648 is refused.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
        value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
        throw std::out_of_range("its " + std::string(field) + " is not a whole number from 0 up");
    }
    return value.get<std::int32_t>();
}

}  // namespace

std::string_view ArrivalName(AlbumPage::Arrival arrival) {
    for (const auto& [each, text] : kArrivals) {
        if (each == arrival) return text;
    }
    return {};
}

AlbumPage AlbumPage::Joined(Arrival arrival, std::string day, std::string name, std::int32_t level) {
    AlbumPage page;
    page.arrival = arrival;
    page.joinedDay = day;
    // The day is copied here and moved only in the next line, its last use.
    page.names.push_back({std::move(name), day});
    page.levels.push_back({level, std::move(day)});
    return page;
}

AlbumPage AlbumPage::FromSave(const KeyValueStore& store, std::string_view petId) {
    AlbumPage page;
    page.names.push_back({store.GetString(SaveKeys::PetKey(petId, SaveKeys::kGivenNameSuffix), petId), {}});
    const std::string levelKey = SaveKeys::PetKey(petId, SaveKeys::kCharLevelSuffix);
    const std::int32_t level = store.HasKey(levelKey) ? store.GetInt(levelKey) : PetStatTables::kFirstLevel;
    // The save holds only the current level, so each level up to it is listed without a day. A pet
    // two levels above the first gets three entries, and a saved level past the last is capped
    // there.
    for (std::int32_t each = PetStatTables::kFirstLevel; each <= std::min(level, PetStatTables::kLastLevel);
         ++each)
        page.levels.push_back({each, {}});
    page.runsBeforeAlbum = true;
    page.bestScore = KnownBest(store, petId);
    return page;
}

void AlbumPage::Rename(std::string name, std::string day) {
    if (!names.empty() && names.back().name == name) return;
    names.push_back({std::move(name), std::move(day)});
    // The oldest name is kept for good and the second oldest makes room. If the limit were 3,
    // adding D to A, B, C would leave A, C, D. One erase is enough, as each call adds at most one
    // name.
    if (names.size() > kMaxNames) names.erase(names.begin() + 1);
}

void AlbumPage::Reach(std::int32_t level, std::string day) {
    // Levels are kept rising, so a repeated or lower level changes nothing and the first day
    // stands. A jump from 3 to 5 adds only 5.
    if (!levels.empty() && levels.back().level >= level) return;
    levels.push_back({level, std::move(day)});
}

std::string AlbumPage::ToJson() const {
    Json nameList = Json::array();
    for (const Name& each : names) nameList.push_back({{"name", each.name}, {"day", each.day}});
    Json levelList = Json::array();
    for (const Level& each : levels) levelList.push_back({{"level", each.level}, {"day", each.day}});
    Json page{
        {"arrival", ArrivalName(arrival)},
        {"joined", joinedDay},
        {"names", std::move(nameList)},
        {"favouriteFound", favouriteFoundDay},
        {"levels", std::move(levelList)},
        {"runs", runs},
        {"runsBeforeAlbum", runsBeforeAlbum},
        {"bestDay", bestDay},
        {"coins", coinsEarned},
        {"enemies", enemiesKnockedOut},
    };
    // The key is left out when no best is known, and FromJson reads its absence the same way; a
    // null would fail in Count.
    if (bestScore) page["best"] = *bestScore;
    // Names are kept as typed: invalid UTF-8 is replaced rather than refused.
    return page.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<AlbumPage> AlbumPage::FromJson(std::string_view text, std::string& error) {
    // With exceptions off, text that does not parse gives a discarded value, which is not an
    // object either, so both cases end in the error below.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = "the page is not a JSON object";
        return std::nullopt;
    }
    try {
        AlbumPage page;
        const auto arrival = ArrivalNamed(json.at("arrival").get<std::string>());
        if (!arrival) {
            error = "its arrival is not one the album knows";
            return std::nullopt;
        }
        page.arrival = *arrival;
        page.joinedDay = json.at("joined").get<std::string>();
        for (const Json& each : json.at("names"))
            page.names.push_back({each.at("name").get<std::string>(), each.at("day").get<std::string>()});
        page.favouriteFoundDay = json.at("favouriteFound").get<std::string>();
        for (const Json& each : json.at("levels"))
            page.levels.push_back({Count(each, "level"), each.at("day").get<std::string>()});
        page.runs = Count(json, "runs");
        page.runsBeforeAlbum = json.at("runsBeforeAlbum").get<bool>();
        if (json.contains("best")) page.bestScore = Count(json, "best");
        page.bestDay = json.at("bestDay").get<std::string>();
        page.coinsEarned = Count(json, "coins");
        page.enemiesKnockedOut = Count(json, "enemies");
        if (page.names.empty() || page.levels.empty()) {
            error = "it has no name or no level";
            return std::nullopt;
        }
        return page;
    } catch (const Json::exception& failure) {
        error = failure.what();
    } catch (const std::out_of_range& failure) {
        // Count's own range error is a standard exception outside the JSON library's family, so it
        // needs this second handler.
        error = failure.what();
    }
    return std::nullopt;
}

}  // namespace qb
