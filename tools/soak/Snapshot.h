// A store seen at one moment, as canonical JSON texts, and the check that a store read after a kill
// still holds every acknowledged value.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "SaveInvariants.h"

namespace qb::soak {

/// Each key with its type and value, both as the driver prints them (bytes that are not UTF-8 replaced),
/// so a store read from the file and one the driver printed compare alike.
using Snapshot = std::map<std::string, std::string>;

Snapshot SnapshotOf(const StoreContents& store);
/// The store in the driver's answer to `keys`.
Snapshot SnapshotFromKeysAnswer(const nlohmann::json& answer);

/// Each key of `found` must hold a value it had in one of the `allowed` snapshots (absence included);
/// one line for each key that does not.
std::vector<std::string> ValuesLost(const Snapshot& found, const std::vector<const Snapshot*>& allowed);

}  // namespace qb::soak
