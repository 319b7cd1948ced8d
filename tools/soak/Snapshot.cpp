/*
 * Turns stores into maps of JSON text and compares them key by key. Both builders go through the
 * same Dump, so equal values give equal text whichever source they came from.
 */
#include "Snapshot.h"

#include <nlohmann/json.hpp>
#include <set>

#include "app/driver/StoredJson.h"

namespace qb::soak {
namespace {

using nlohmann::json;

// Cannot be mistaken for a stored value, since a bare word is not valid JSON text and a string
// would carry quotes.
constexpr const char* kAbsent = "absent";

std::string Dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ValueIn(const Snapshot& snapshot, const std::string& key) {
    const auto found = snapshot.find(key);
    return found == snapshot.end() ? kAbsent : found->second;
}

}  // namespace

Snapshot SnapshotOf(const StoreContents& store) {
    Snapshot snapshot;
    for (const auto& [key, value] : store) {
        snapshot[Dump(json(key))] = Dump(StoredToJson(value));
    }
    return snapshot;
}

Snapshot SnapshotFromKeysAnswer(const json& answer) {
    Snapshot snapshot;
    for (const auto& [key, value] : answer.at("keys").items()) snapshot[Dump(json(key))] = Dump(value);
    return snapshot;
}

// Each key is judged alone, so a store may mix snapshots: with {x:1, y:1} and {x:2, y:2} allowed,
// x 1 with y 2 passes. Keys are gathered from both sides, so one that vanished is reported as well
// as one that appeared.
std::vector<std::string> ValuesLost(const Snapshot& found, const std::vector<const Snapshot*>& allowed) {
    std::set<std::string> keys;
    for (const auto& [key, value] : found) keys.insert(key);
    for (const Snapshot* snapshot : allowed) {
        for (const auto& [key, value] : *snapshot) keys.insert(key);
    }
    std::vector<std::string> lost;
    for (const std::string& key : keys) {
        const std::string value = ValueIn(found, key);
        std::vector<std::string> wanted;
        for (const Snapshot* snapshot : allowed) wanted.push_back(ValueIn(*snapshot, key));
        if (std::find(wanted.begin(), wanted.end(), value) != wanted.end()) continue;
        std::string expected;
        for (const std::string& w : std::set<std::string>(wanted.begin(), wanted.end())) {
            expected += (expected.empty() ? "" : " or ") + w;
        }
        lost.push_back(key + " is " + value + " where the game had acknowledged " + expected);
    }
    return lost;
}

}  // namespace qb::soak
