/*
 * Converts calendar dates to and from fixed-width text, and answers the time either from the
 * system or from a set date. Parsing accepts only what denotes a real day.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace qb {

std::string CalendarDate::ToString() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::optional<CalendarDate> CalendarDate::Parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // Gives -1 at the first character that is not a digit, which the check on the finished date
    // then rejects.
    auto number = [&](std::size_t from, std::size_t count) -> int {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    CalendarDate date{number(0, 4), number(5, 2), number(8, 2)};
    const std::chrono::year_month_day ymd{std::chrono::year{date.year}, std::chrono::month(date.month),
                                          std::chrono::day(date.day)};
    // The negative checks catch failed fields, and ok() catches impossible days such as
    // 2023-02-30.
    if (date.year < 1 || date.month < 0 || date.day < 0 || !ymd.ok()) return std::nullopt;
    return date;
}

CalendarDate SystemClock::Today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::int64_t SystemClock::UnixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t FixedClock::UnixSeconds() const {
    // Whole days since the epoch, so 1970-01-02 gives 86400.
    const std::chrono::sys_days days{std::chrono::year{date_.year} / date_.month / date_.day};
    return std::chrono::duration_cast<std::chrono::seconds>(days.time_since_epoch()).count();
}

}  // namespace qb
