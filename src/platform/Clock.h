// Wall clock and calendar date, injectable so tests and scripts can set the day.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

struct CalendarDate {
    int year = 2000;
    int month = 1;
    int day = 1;

    auto operator<=>(const CalendarDate&) const = default;
    /// "YYYY-MM-DD".
    std::string ToString() const;
    /// Parses "YYYY-MM-DD"; nullopt for anything that is not a real date.
    static std::optional<CalendarDate> Parse(std::string_view text);
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual CalendarDate Today() const = 0;
    /// Seconds since 1970-01-01 UTC.
    virtual std::int64_t UnixSeconds() const = 0;
};

/// The machine's clock, in local time for the date.
class SystemClock final : public Clock {
public:
    CalendarDate Today() const override;
    std::int64_t UnixSeconds() const override;
};

/// A clock that shows the date it is given; time starts at that date's midnight UTC.
class FixedClock final : public Clock {
public:
    explicit FixedClock(CalendarDate date) : date_(date) {}
    void SetDate(CalendarDate date) { date_ = date; }
    CalendarDate Today() const override { return date_; }
    std::int64_t UnixSeconds() const override;

private:
    CalendarDate date_;
};

}  // namespace qb
