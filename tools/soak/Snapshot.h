// A store seen at one moment, as canonical JSON texts.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "SaveInvariants.h"

namespace qb::soak {

/// Each key with its type and value, both as the driver prints them (bytes that are not UTF-8 replaced),
/// so a store read from the file and one the driver printed compare alike.
using Snapshot = std::map<std::string, std::string>;

/// A key or a value as a snapshot holds it.
std::string SnapshotText(const nlohmann::json& value);
Snapshot SnapshotOf(const StoreContents& store);
/// The store in the driver's answer to `keys`.
Snapshot SnapshotFromKeysAnswer(const nlohmann::json& answer);

}  // namespace qb::soak
