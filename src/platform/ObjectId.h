// Identity of a scene object that outlives it: resolving a stale id yields nothing.
#pragma once

#include <cstdint>
#include <functional>

namespace qb {

struct ObjectId {
    std::uint64_t value = 0;  ///< 0 is no object; ids are never reused within a process
    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

}  // namespace qb

template <>
struct std::hash<qb::ObjectId> {
    std::size_t operator()(qb::ObjectId id) const noexcept { return std::hash<std::uint64_t>{}(id.value); }
};
