#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A moment on the local calendar, from year 1 to 9999 in steps of 100 ns, without a time zone.
/// The smallest and the largest value serve as markers; arithmetic stops at them and never overflows.
class DateTime {
public:
    struct Parts {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    /// The smallest value.
    constexpr DateTime() = default;
    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return DateTime(kMaxTicks); }

    /// Nothing when the calendar has no such moment.
    static std::optional<DateTime> FromParts(Parts parts);
    Parts ToParts() const;

    // Arithmetic.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    double SecondsSince(DateTime earlier) const;
    DateTime Date() const;
    DateTime WholeHour() const;
    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr auto operator<=>(const DateTime&) const = default;

    // Fixed forms. A pattern is made of yyyy, yy, MM, dd, HH, hh, mm, ss and other characters, which stand for
    // themselves; M, d, H and h take one or two digits. Two-digit years are read as 20yy.
    std::string Format(std::string_view pattern) const;
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern, int year_if_absent = 1);

    // The general form. It is written as "yyyy-MM-dd HH:mm:ss"; the reader also takes the Korean and American
    // forms and ISO 8601, whose fraction and zone it ignores.
    std::string ToString() const;
    static std::optional<DateTime> Parse(std::string_view text);

private:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

/// A length of time as "-d.hh:mm:ss.fffffff". The sign, the days and the fraction show only where there are any.
std::string FormatTimeSpan(std::int64_t ticks);
