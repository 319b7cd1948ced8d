// The game's one flat save store: every key maps to an int, a float or a string, written through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qb {

/// One stored value: a 32-bit int, a 32-bit float or a byte string.
using StoredValue = std::variant<std::int32_t, float, std::string>;

/// All progress the game keeps between launches. Keys and strings are arbitrary bytes, kept exactly.
/// A key that cannot be read is simply absent. A change the disk refuses is still served from memory,
/// held, and written again in order once the disk takes writes; until then UnsavedReason says why.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    /// The value under the key, nullopt when absent.
    virtual std::optional<StoredValue> Get(std::string_view key) const = 0;
    /// Stores the value, replacing any earlier one of any type; durable when it returns, unless
    /// UnsavedReason says otherwise.
    virtual void Set(std::string_view key, StoredValue value) = 0;
    /// Removes the key; nothing happens when it is absent.
    virtual void DeleteKey(std::string_view key) = 0;
    /// Removes every key.
    virtual void DeleteAll() = 0;
    /// Every entry in byte order of the keys, for diagnostics and the script driver.
    virtual std::vector<std::pair<std::string, StoredValue>> Entries() const = 0;

    /// Why some changes have not reached the disk, in one line a player understands; nullopt while
    /// every change made so far would be there at the next launch.
    virtual std::optional<std::string> UnsavedReason() const { return std::nullopt; }
    /// Writes the held changes again, in order; true when none is left waiting.
    virtual bool RetryUnsavedChanges() { return true; }

    /// The int under the key; the fallback when the key is absent or holds another type.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    /// The float under the key; the fallback when the key is absent or holds another type.
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    /// The string under the key; the fallback when the key is absent or holds another type.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, std::int32_t value) { Set(key, StoredValue{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, StoredValue{value}); }
    void SetString(std::string_view key, std::string_view value) {
        Set(key, StoredValue{std::in_place_type<std::string>, value});
    }
};

}  // namespace qb
