/*
 * Keeps one dated score, so a value from another day reads as 0 and the next positive offer
 * replaces it.
 */
#include "run/DailyBest.h"

#include <charconv>
#include <string>

#include "platform/KeyValueStore.h"
#include "shell/SaveKeys.h"

namespace qb {

std::int32_t DailyBest::Read(const KeyValueStore& store, const CalendarDate& today) {
    const std::string text = store.GetString(SaveKeys::kDailyBest);
    const std::string date = today.ToString();
    // At least one character must follow the date and its space, or there is nothing to parse.
    if (text.size() <= date.size() + 1 || !text.starts_with(date) || text[date.size()] != ' ') return 0;
    std::int32_t score = 0;
    const char* first = text.data() + date.size() + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, score);
    // Leftover characters reject the whole value: "120x" reads as 0, not 120.
    return error == std::errc{} && end == last && score > 0 ? score : 0;
}

bool DailyBest::Offer(KeyValueStore& store, const CalendarDate& today, std::int32_t score) {
    if (score <= Read(store, today)) return false;
    store.SetString(SaveKeys::kDailyBest, today.ToString() + " " + std::to_string(score));
    return true;
}

}  // namespace qb
