// What a script itself did to the save store: the values it wrote with `set` and how often it touched
// the screen. The save rules are judged against it, since a hostile value is the script's, not the
// game's, until the game writes the key again.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/KeyValueStore.h"

namespace qb::soak {

struct ScriptWrites {
    /// The last value `set` wrote under each key, as the store kept it.
    std::map<std::string, StoredValue, std::less<>> values;
    /// Commands that put a finger on the screen; each can clean at most one poop.
    long touches = 0;

    bool Wrote(std::string_view key) const { return values.find(key) != values.end(); }
    /// The int the script wrote under the key, if it wrote one.
    std::optional<std::int32_t> WrittenInt(std::string_view key) const;
    /// The float the script wrote under the key, if it wrote one.
    std::optional<float> WrittenFloat(std::string_view key) const;
    /// Whether the store still holds exactly what the script wrote there.
    bool StillHolds(std::string_view key, const StoredValue& stored) const;
};

/// `int 5`, `float 0.5`, `string "Pip"` (bytes that are not UTF-8 shown replaced).
std::string Describe(const StoredValue& value);

}  // namespace qb::soak
