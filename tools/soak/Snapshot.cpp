/*
 * Turns a store's contents or the driver's answer into a snapshot, passing keys and values alike
 * through SnapshotText so both sources can be compared as strings.
 */
#include "Snapshot.h"

#include <nlohmann/json.hpp>

#include "app/driver/StoredJson.h"

namespace qb::soak {

using nlohmann::json;

std::string SnapshotText(const json& value) {
    // The default error handler would throw on bytes that are not UTF-8.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

Snapshot SnapshotOf(const StoreContents& store) {
    Snapshot snapshot;
    for (const auto& [key, value] : store) {
        snapshot[SnapshotText(json(key))] = SnapshotText(StoredToJson(value));
    }
    return snapshot;
}

Snapshot SnapshotFromKeysAnswer(const json& answer) {
    Snapshot snapshot;
    for (const auto& [key, value] : answer.at("keys").items())
        snapshot[SnapshotText(json(key))] = SnapshotText(value);
    return snapshot;
}

}  // namespace qb::soak
