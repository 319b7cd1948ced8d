// Today's best score, kept in the save store as one value with its date: "YYYY-MM-DD score".
#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace qb {

class KeyValueStore;

class DailyBest {
public:
    /// The best score of `today`: 0 when none is kept, it is of another day, or it cannot be read.
    static std::int32_t Read(const KeyValueStore& store, const CalendarDate& today);
    /// Keeps `score` as today's best when it beats the one kept; false when it does not (nothing
    /// is written then).
    static bool Offer(KeyValueStore& store, const CalendarDate& today, std::int32_t score);
};

}  // namespace qb
