/*
 * Turns record text into checked values and back. RecordReader cuts one field after another off
 * the front of the text, and RecordField converts it or calls Reject, whose RecordError TryParse
 * catches and logs. RecordWriter and ToField produce the text that Next and Amount take apart, so
 * both directions must change together.
 */
#include "economy/record.h"

#include <fmt/core.h>

#include "economy/digit_string.h"
#include "engine/log.h"
#include "engine/text.h"

namespace {

/// The start of a text that may be anything, fit for one line of the log.
std::string Excerpt(std::string_view text) {
    constexpr std::size_t kShown = 24;
    std::string excerpt(text.substr(0, kShown));
    // Bytes outside printable ASCII become '?', so a line break can't split the log line and a
    // character cut at byte 24 leaves no broken half.
    std::ranges::replace_if(
        excerpt, [](char character) { return character < ' ' || character > '~'; }, '?');
    return text.size() > kShown ? excerpt + "..." : excerpt;
}

template <class T>
T Require(std::optional<T> value, RecordField field, std::string_view expected) {
    // Reject throws and never returns, so value holds something below.
    if (!value) field.Reject(expected);
    return *value;
}

}  // namespace

bool TryParse(std::string_view source, std::string_view record, const RecordParser& parse) {
    try {
        parse(record);
        return true;
    } catch (const RecordError& error) {
        Log::Write("can't parse {}: {}", source, error.what());
        return false;
    }
}

int RecordField::Int() const {
    return Require(ParseInteger(text_), *this, "an integer");
}

int RecordField::Int(int lowest, int highest) const {
    const int value = Int();
    if (value < lowest || value > highest) Reject(fmt::format("between {} and {}", lowest, highest));
    return value;
}

std::uint32_t RecordField::Unsigned() const {
    return Require(ParseInteger<std::uint32_t>(text_), *this, "a count");
}

float RecordField::Float() const {
    return Require(ParseFloat(text_), *this, "a number");
}

std::string RecordField::Digits() const {
    if (!IsDigits(text_)) Reject("digits");
    return std::string(NormalDigits(text_));
}

Money RecordField::Amount() const {
    const std::string_view digits = Before(text_, ',');
    // In "738020413648,20" the length is 20. Without a comma the length is empty text, which is no
    // integer, so the field is rejected. Whatever follows a second comma is ignored.
    const auto length = ParseInteger(Before(After(text_, ',').value_or(""), ','));
    if (!IsDigits(digits) || !length || *length < 0 || *length > Money::kMaxLength) Reject("an amount");
    return Money(digits, *length);
}

DateTime RecordField::Date() const {
    return Require(DateTime::Parse(text_), *this, "a date");
}

DateTime RecordField::Date(std::string_view pattern, int year_if_absent) const {
    return Require(DateTime::ParseExact(text_, pattern, year_if_absent), *this, "a date");
}

void RecordField::Reject(std::string_view expected) const {
    throw RecordError(fmt::format("\"{}\" is not {}", Excerpt(text_), expected));
}

RecordField RecordReader::Next() {
    if (AtEnd()) throw RecordError("a field is missing");
    const RecordField field(Before(rest_, separator_));
    // Without a separator nothing is left, so "a|b" and "a|b|" both give two fields, while "a||b"
    // gives three, the middle one empty.
    rest_ = After(rest_, separator_).value_or("");
    return field;
}

RecordField RecordReader::NextClosed() {
    if (!After(rest_, separator_)) throw RecordError("the record is cut off");
    return Next();
}

std::optional<RecordField> RecordReader::Optional() {
    if (AtEnd()) return std::nullopt;
    // An empty field is still consumed, so the fields after it keep their places.
    const RecordField field = Next();
    return field.IsEmpty() ? std::nullopt : std::optional(field);
}

std::string ToField(Money amount) {
    return fmt::format("{},{}", amount.number(), amount.length());
}

RecordWriter& RecordWriter::operator<<(std::string_view text) {
    // Nothing is escaped, so the text must not contain the separator.
    text_ += text;
    text_ += separator_;
    return *this;
}
