#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout. Nothing here depends on the process locale.

/// The pieces between separators, empty ones included: "a||b|" has four.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The text up to the first `separator`, or all of it when there is none.
std::string_view Before(std::string_view text, char separator);

/// The text after the first `separator`, or nothing when there is none.
std::optional<std::string_view> After(std::string_view text, char separator);

std::string_view Trim(std::string_view text);
std::string ToLowerAscii(std::string_view text);

/// An ASCII letter or digit, or one of `others`.
bool IsAlphanumericOr(char character, std::string_view others);
/// Writes every byte as "%XX" but ASCII letters, digits and those in `spared`.
std::string PercentEncode(std::string_view text, std::string_view spared);

/// True for one or more of '0'..'9' and nothing else.
bool IsDigits(std::string_view text);

/// Removes the first character from a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

/// The first `count` characters, or all of a shorter text.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

/// The length in UTF-16 code units; a Hangul syllable is one.
std::size_t Utf16Length(std::string_view text);

/// A whole decimal number that fits `T`, with optional blanks around it and an optional sign.
template <std::integral T = int>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && IsDigits(text.substr(1))) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A finite decimal number.
std::optional<float> ParseFloat(std::string_view text);

/// The number patterns "0", "00", "0.0", "0.00", "000.0" and so on. Halves round away from zero, judged on the
/// decimal digits that the value stands for (7 of a float, 15 of a double), so 0.285f gives "0.29".
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);

/// The general form: at most 7 significant digits and no trailing zeros, as in "42.6" and "100".
std::string FormatGeneral(float value);
