/*
 * Cuts text into views, decodes UTF-8, and turns numbers into text and back. The slicing functions
 * return views into the caller's text, which must outlive them. Character counting rests on
 * TakeCodePoint, which shortens the view it is given, while FormatPattern takes its own scientific
 * notation apart with Before, After and ParseInteger.
 */
#include "engine/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Trailing nines become zeros and the digit before them goes up, so "0199" gives "0200". With
// nothing but nines, npos + 1 wraps to 0, the whole string is zeroed and a leading 1 lengthens it:
// "99" gives "100".
void Increment(std::string& digits) {
    const std::size_t last_below_nine = digits.find_last_not_of('9');
    std::fill(digits.begin() + static_cast<std::ptrdiff_t>(last_below_nine + 1), digits.end(), '0');
    if (last_below_nine == std::string::npos) {
        digits.insert(0, 1, '1');
    } else {
        ++digits[last_below_nine];
    }
}

// For 0.285f and "0.00", seven digits give 2.850000e-01. That becomes "02850000", is cut to "028",
// goes up to "029" because the first dropped digit is 5, and ends as "0.29".
std::string FormatPattern(double value, int significant_digits, std::string_view pattern) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    const std::size_t whole_places = Before(pattern, '.').size();
    const std::size_t decimals = After(pattern, '.').value_or("").size();

    // Rounding is done on decimal digits, where a half is exactly a half.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant_digits - 1);
    const int exponent = *ParseInteger(*After(scientific, 'e'));
    std::string digits(Before(scientific, 'e'));
    std::erase(digits, '.');
    // Leading zeros make the first digit the units digit, which the count of kept digits relies
    // on.
    if (exponent < 0) digits.insert(0, static_cast<std::size_t>(-exponent), '0');

    const std::size_t kept = static_cast<std::size_t>(std::max(exponent, 0)) + 1 + decimals;
    const bool round_up = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (round_up) Increment(digits);

    // Decided after rounding, so -0.004 under "0.00" gives "0.00" without a minus.
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    if (digits.size() < whole_places + decimals) digits.insert(0, whole_places + decimals - digits.size(), '0');
    // Placed from the end, since a carry may have added a digit: 9.96 under "0.0" goes from "99"
    // to "100", then "10.0".
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
    return negative ? '-' + digits : digits;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // An empty rest is still a piece; only a missing separator ends the loop. So an empty text
    // gives one empty piece.
    for (std::optional rest = text; rest; rest = After(*rest, separator)) pieces.push_back(Before(*rest, separator));
    return pieces;
}

std::string_view Before(std::string_view text, char separator) {
    return text.substr(0, text.find(separator));
}

std::optional<std::string_view> After(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    return text.substr(at + 1);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For a text of blanks alone the search gives npos, which the minimum turns into removing
    // everything.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool IsAlphanumericOr(char character, std::string_view others) {
    const auto within = [character](char first, char last) { return character >= first && character <= last; };
    return within('a', 'z') || within('A', 'Z') || within('0', '9') || others.find(character) != std::string_view::npos;
}

std::string PercentEncode(std::string_view text, std::string_view spared) {
    std::string encoded;
    for (const char c : text) {
        // The cast keeps bytes above 0x7F from being formatted as negative numbers: C3 A9 becomes
        // "%C3%A9".
        encoded +=
            IsAlphanumericOr(c, spared) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 lie beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    const int followers = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = lead & (0x3FU >> followers);
    for (int i = 0; i < followers; ++i) {
        // The offending byte stays in the text and is read as a lead next time, so E2 82 'A' gives
        // one replacement character and then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
    return text.substr(0, text.size() - rest.size());
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) units += TakeCodePoint(text) > 0xFFFF ? 2 : 1;
    return units;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", hence the check for a finite value.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string FormatNumber(float value, std::string_view pattern) {
    return FormatPattern(value, 7, pattern);
}

std::string FormatNumber(double value, std::string_view pattern) {
    return FormatPattern(value, 15, pattern);
}

std::string FormatGeneral(float value) {
    return fmt::format("{:.7G}", value);
}
