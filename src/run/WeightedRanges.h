// The weighted draw's bookkeeping, shared by the floor pool and the spawn points: contiguous ranges
// 1..w1, w1+1..w1+w2, ... in list order, and the entry whose range holds a drawn number.
#pragma once

#include <cstdint>

namespace qb::WeightedRanges {

/// Gives every entry its range (`minRNGRange`..`maxRNGRange`) and returns the weights' total.
/// `weightOf(entry)` is its `spawnChance`; `entryOf(item)` reaches the record behind a list item.
template <class List, class EntryOf>
std::int32_t Assign(List& list, EntryOf entryOf) {
    std::int32_t total = 0;
    for (auto& item : list) {
        auto& entry = entryOf(item);
        entry.minRNGRange = total + 1;
        total += entry.spawnChance;
        entry.maxRNGRange = total;
    }
    return total;
}

/// The first entry whose range holds `drawn`, or nullptr.
template <class List, class EntryOf>
auto* Find(List& list, std::int32_t drawn, EntryOf entryOf) {
    decltype(&entryOf(*list.begin())) found = nullptr;
    for (auto& item : list) {
        auto& entry = entryOf(item);
        if (drawn >= entry.minRNGRange && drawn <= entry.maxRNGRange) {
            found = &entry;
            break;
        }
    }
    return found;
}

}  // namespace qb::WeightedRanges
