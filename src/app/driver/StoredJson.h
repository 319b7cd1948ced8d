// A stored value as the script driver prints it: {"type": "int"|"float"|"string", "value": ...}; and
// the store's commits as `keys writes` prints them.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/JournaledStore.h"
#include "platform/KeyValueStore.h"

namespace qb {

nlohmann::json StoredToJson(const StoredValue& value);
/// Each commit a list of its changes: {"key", "type", "value"}, {"key", "deleted": true} or
/// {"deleteAll": true}.
nlohmann::json CommitsToJson(const std::vector<StoreCommit>& commits);

}  // namespace qb
