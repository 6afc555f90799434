#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "economy/money.h"
#include "engine/date_time.h"

// A record is the text in which an owner keeps its state: fields, each closed by a separator.
//
//     RecordReader fields(record);                                  RecordWriter fields;
//     level = fields.Next().Int(0, kMaxLevel);                      fields << level << price;
//     price = fields.Next().Amount();                               fields << day.Format("yyMMdd");
//     if (auto field = fields.Optional()) day = field->Date("yyMMdd");
//
// Whatever is missing or does not convert throws RecordError. A parser lets it pass: SaveFile::Load and
// TryParse catch it and write the one log line, and what the parser had set until then stays.

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using RecordParser = std::function<void(std::string_view record)>;

/// Runs the parser. A RecordError gives false and a log line that names `source`.
bool TryParse(std::string_view source, std::string_view record, const RecordParser& parse);

/// The text of one field, which it does not own, and its checked conversions.
class RecordField {
public:
    explicit RecordField(std::string_view text) : text_(text) {}

    std::string_view Text() const { return text_; }
    bool IsEmpty() const { return text_.empty(); }
    bool Contains(char character) const { return text_.find(character) != std::string_view::npos; }

    int Int() const;
    /// Both ends are included.
    int Int(int lowest, int highest) const;
    std::uint32_t Unsigned() const;
    /// A finite number.
    float Float() const;
    /// A digit string, without its leading zeros.
    std::string Digits() const;
    /// Leading digits, "," and the digit count.
    Money Amount() const;
    /// The general form, or a pattern of DateTime::ParseExact.
    DateTime Date() const;
    DateTime Date(std::string_view pattern, int year_if_absent = 1) const;

    /// Throws the error of a field that is not `expected`, such as "a bingo card".
    [[noreturn]] void Reject(std::string_view expected) const;

private:
    std::string_view text_;
};

/// Walks over the fields of a text, which must outlive it. A field that has parts gets a reader of its own.
class RecordReader {
public:
    explicit RecordReader(std::string_view text, char separator = '|') : rest_(text), separator_(separator) {}
    RecordReader(RecordField field, char separator) : RecordReader(field.Text(), separator) {}

    /// No text is left. The nothing after a closing separator is not a field.
    bool AtEnd() const { return rest_.empty(); }
    std::string_view Rest() const { return rest_; }

    /// The next field, which must be there. The last one needs no separator after it.
    RecordField Next();
    /// The same, but a field without its separator counts as cut off.
    RecordField NextClosed();
    /// Nothing when the next field is empty or the text has ended, as an older record does.
    std::optional<RecordField> Optional();

private:
    std::string_view rest_;
    char separator_;
};

/// An amount as a record holds it: "738020413648,20".
std::string ToField(Money amount);

/// Builds a text of fields, each followed by the separator.
class RecordWriter {
public:
    explicit RecordWriter(char separator = '|') : separator_(separator) {}

    RecordWriter& operator<<(std::string_view text);
    RecordWriter& operator<<(int value) { return *this << std::to_string(value); }
    RecordWriter& operator<<(std::uint32_t value) { return *this << std::to_string(value); }
    RecordWriter& operator<<(Money amount) { return *this << ToField(amount); }
    /// In the general form.
    RecordWriter& operator<<(DateTime time) { return *this << time.ToString(); }

    const std::string& Text() const { return text_; }

private:
    std::string text_;
    char separator_;
};
