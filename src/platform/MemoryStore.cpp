/*
 * Keeps the entries in an ordered map, so Entries comes out in byte order of the keys without
 * sorting. Nothing here locks or touches the disk.
 */
#include "platform/MemoryStore.h"

namespace qb {

bool MemoryStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

std::optional<StoredValue> MemoryStore::Get(std::string_view key) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

void MemoryStore::Set(std::string_view key, StoredValue value) {
    // The map's transparent comparison finds a string_view directly; a key string is built only
    // when a new entry is added.
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        found->second = std::move(value);
    } else {
        entries_.emplace(std::string(key), std::move(value));
    }
}

void MemoryStore::DeleteKey(std::string_view key) {
    auto found = entries_.find(key);
    if (found != entries_.end()) entries_.erase(found);
}

void MemoryStore::DeleteAll() {
    entries_.clear();
}

std::vector<std::pair<std::string, StoredValue>> MemoryStore::Entries() const {
    // Copies the pairs, so later changes to the store do not affect the returned list.
    return {entries_.begin(), entries_.end()};
}

}  // namespace qb
