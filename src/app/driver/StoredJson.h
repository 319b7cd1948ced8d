// A stored value as the script driver prints it: {"type": "int"|"float"|"string", "value": ...}.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/KeyValueStore.h"

namespace qb {

nlohmann::json StoredToJson(const StoredValue& value);

}  // namespace qb
