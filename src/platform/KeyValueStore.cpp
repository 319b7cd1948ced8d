/*
 * Typed reads built on the virtual Get, so a store only has to supply the untyped one. HeldOr
 * picks the type from the fallback and never converts: an int read through GetFloat yields the
 * fallback.
 */
#include "platform/KeyValueStore.h"

namespace qb {
namespace {

template <class T>
T HeldOr(const std::optional<StoredValue>& value, T fallback) {
    if (value) {
        if (const T* held = std::get_if<T>(&*value)) return *held;
    }
    return fallback;
}

}  // namespace

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return HeldOr(Get(key), fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return HeldOr(Get(key), fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return HeldOr(Get(key), std::string(fallback));
}

}  // namespace qb
