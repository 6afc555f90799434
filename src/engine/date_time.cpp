/*
 * Converts between calendar fields, text and a single count of ticks since the start of year 1.
 * Arithmetic and rounding work on the count; fields are computed when needed and checked when
 * turned back. Formatting and parsing walk a pattern run by run through the same letter table, so
 * both read a pattern alike. The general parser tries fixed patterns in turn and falls back to the
 * twelve-hour forms.
 */
#include "engine/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "engine/text.h"

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerSecond = DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = kTicksPerSecond * 3600;
constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;
// Day zero of the count: midnight on this date is tick 0.
constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
constexpr std::string_view kGeneralForm = "yyyy-MM-dd HH:mm:ss";

// Case matters: M is the month, m the minute. H and h share the hour, so callers treat the
// twelve-hour clock themselves. Null marks a character that stands for itself.
int* FieldOf(DateTime::Parts& parts, char letter) {
    switch (letter) {
        case 'y': return &parts.year;
        case 'M': return &parts.month;
        case 'd': return &parts.day;
        case 'H':
        case 'h': return &parts.hour;
        case 'm': return &parts.minute;
        case 's': return &parts.second;
        default: return nullptr;
    }
}

/// Removes the leading run of equal characters from a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. "yyyy-MM" gives "yyyy" and leaves "-MM"; when one character
    // fills the pattern, the search finds nothing and the whole of it is taken.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

/// The ISO 8601 text without its fraction of a second and its zone.
std::string_view WithoutIsoTail(std::string_view text) {
    // The search starts at the first colon, so the hyphens of the date are not taken for a zone.
    // "2024-05-06T07:08:09.5+09:00" loses ".5+09:00"; a text without a colon stays whole.
    const std::size_t tail = text.find_first_of(".Z+-", text.find(':'));
    const bool well_formed = text.find_first_not_of("0123456789.:Z+-", tail) == std::string_view::npos;
    return well_formed ? text.substr(0, tail) : text;
}

// Cuts the half-day mark out, reads the rest as a morning time and adds the hours. "5/6/2024
// 12:30:00 PM" is read as 0:30, because the parser turns hour 12 into 0, and becomes 12:30.
std::optional<DateTime> ParseTwelveHourForm(std::string_view text) {
    struct Form {
        std::string_view mark;
        std::string_view pattern;
        int hours_ahead;
    };
    static constexpr std::array kForms{
        Form{"오전 ", "yyyy-MM-dd h:mm:ss", 0},
        Form{"오후 ", "yyyy-MM-dd h:mm:ss", 12},
        Form{" AM", "M/d/yyyy h:mm:ss", 0},
        Form{" PM", "M/d/yyyy h:mm:ss", 12},
    };
    for (const Form& form : kForms) {
        const std::size_t at = text.find(form.mark);
        if (at == std::string_view::npos) continue;
        const auto morning = DateTime::ParseExact(std::string(text).erase(at, form.mark.size()), form.pattern);
        if (morning) return morning->AddHours(form.hours_ahead);
    }
    return std::nullopt;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(Parts parts) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges come first because the chrono types hold small numbers and do not keep arbitrary
    // integers. The check of the whole date below then catches days such as 30 February.
    if (!within(parts.year, 1, 9999) || !within(parts.month, 1, 12) || !within(parts.day, 1, 31) ||
        !within(parts.hour, 0, 23) || !within(parts.minute, 0, 59) || !within(parts.second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year{parts.year} / parts.month / parts.day;
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = (chrono::sys_days{date} - kFirstDay).count();
    return DateTime(days * kTicksPerDay + (parts.hour * 3600 + parts.minute * 60 + parts.second) * kTicksPerSecond);
}

DateTime::Parts DateTime::ToParts() const {
    const chrono::year_month_day date{kFirstDay + chrono::days{ticks_ / kTicksPerDay}};
    // The fraction of a second is dropped here, so a trip through the fields and back can lose it.
    const auto seconds = static_cast<int>(ticks_ % kTicksPerDay / kTicksPerSecond);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = seconds / 3600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60};
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr auto kWholeRange = static_cast<double>(kMaxTicks);
    // Clamped before rounding, as llround has no defined result for a value beyond 64 bits. The
    // step is then at most the whole range either way, so adding it to the ticks cannot overflow
    // before the second clamp.
    const std::int64_t step = std::llround(std::clamp(seconds * kTicksPerSecond, -kWholeRange, kWholeRange));
    return DateTime(std::clamp<std::int64_t>(ticks_ + step, 0, kMaxTicks));
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracted as integers first: a double cannot hold present-day tick counts exactly. The
    // result is negative when the other moment is later.
    return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
}

DateTime DateTime::Date() const {
    // Ticks are never negative, so taking off the remainder rounds down to midnight.
    return DateTime(ticks_ - ticks_ % kTicksPerDay);
}

DateTime DateTime::WholeHour() const {
    return DateTime(ticks_ - ticks_ % kTicksPerHour);
}

std::string DateTime::Format(std::string_view pattern) const {
    Parts parts = ToParts();
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const int* field = FieldOf(parts, run.front());
        if (!field) {
            text += run;
            continue;
        }
        // The twelve-hour clock has no 0: hour 0 gives (0 + 11) % 12 + 1 = 12, and 13 gives 1.
        const int value = run == "yy" ? *field % 100 : run.front() == 'h' ? (*field + 11) % 12 + 1 : *field;
        // The length of the run is a least width: for month 5, "MM" writes "05" and "M" writes
        // "5", while month 11 under "M" still writes both digits.
        text += fmt::format("{:0{}}", value, run.size());
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, int year_if_absent) {
    // Fields that the pattern does not name keep their defaults: the first of January at midnight,
    // in the given year.
    Parts parts{.year = year_if_absent};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        int* field = FieldOf(parts, run.front());
        // A single letter takes two digits where two follow: "h" reads 12 from "12:30" but 3 from
        // "3:04".
        const bool takes_two = field && run.size() == 1 && text.size() >= 2 && IsDigits(text.substr(0, 2));
        const std::string_view taken = text.substr(0, takes_two ? 2 : run.size());
        text.remove_prefix(taken.size());
        // Text that ends early fails here too, since what was taken is then shorter than the run.
        if (field ? taken.size() < run.size() || !IsDigits(taken) : taken != run) return std::nullopt;
        if (!field) continue;

        *field = *ParseInteger(taken) + (run == "yy" ? 2000 : 0);
        // Hour 12 is stored as 0 so that a caller can add twelve hours for the afternoon; 13 and
        // above are refused.
        if (run.front() == 'h') {
            if (*field > 12) return std::nullopt;
            *field %= 12;
        }
    }
    // Left-over text is a failure, so a pattern must match to the end. Ranges such as month 13 are
    // left to FromParts.
    return text.empty() ? FromParts(parts) : std::nullopt;
}

std::string DateTime::ToString() const {
    return Format(kGeneralForm);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    static constexpr std::array<std::string_view, 5> kForms{kGeneralForm, "MM/dd/yyyy HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                                                            "yyyy-MM-ddTHH:mm", "yyyy-MM-dd"};
    text = Trim(text);
    for (const std::string_view form : kForms) {
        // The ISO tail is cut for these forms alone; the twelve-hour reader below gets the full
        // text with its mark.
        if (const auto time = ParseExact(WithoutIsoTail(text), form)) return time;
    }
    return ParseTwelveHourForm(text);
}

std::string FormatTimeSpan(std::int64_t ticks) {
    // The sign is written once and the rest is worked out on a positive length, so no remainder
    // below is negative.
    if (ticks < 0) return '-' + FormatTimeSpan(-ticks);
    const std::int64_t seconds = ticks % kTicksPerDay / kTicksPerSecond;
    std::string text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (ticks >= kTicksPerDay) text = fmt::format("{}.{}", ticks / kTicksPerDay, text);
    // Seven digits, as a tick is a ten-millionth of a second: a day, an hour and 5,000,000 ticks
    // give "1.01:00:00.5000000".
    if (ticks % kTicksPerSecond != 0) text += fmt::format(".{:07}", ticks % kTicksPerSecond);
    return text;
}
