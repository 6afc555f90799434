/*
 * Holds the preferences as one JSON object in memory and rewrites the whole file after a change.
 * Getters read memory only, so Load has to run first for stored values to be seen; setters go
 * through Set, which saves. Load feeds the file to a reader that stops at the first unfit value,
 * and takes its object only if the whole text passes.
 */
#include "engine/preferences.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"

namespace {

using nlohmann::json;

json values = json::object();

std::string FilePath() {
    return Files::DataFolder() + "/preferences.json";
}

void Save() {
    // Replaces invalid UTF-8, which would otherwise make dump throw.
    Files::Write(FilePath(), values.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
}

void Set(std::string_view key, json value) {
    json& slot = values[key];
    // A new key's slot is null, which equals no integer or text, so even 0 or an empty text is
    // stored and saved.
    if (slot == value) return;
    slot = std::move(value);
    Save();
}

/// Takes the one object of a preferences file, whose values are integers and texts. Anything else ends the reading
/// at once: a value nested in another above all, so that no depth of nesting is ever built, walked or written.
class FlatObjectReader final : public json::json_sax_t {
public:
    json object = json::object();

    bool null() override { return false; }
    bool boolean(bool /*value*/) override { return false; }
    bool number_integer(number_integer_t value) override { return IsInt(value) && Take(static_cast<int>(value)); }
    // The parser reports integers without a minus sign here: 2147483647 is taken, and 2147483648
    // ends the reading.
    bool number_unsigned(number_unsigned_t value) override {
        return value <= std::numeric_limits<int>::max() && Take(static_cast<int>(value));
    }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return false; }
    bool string(string_t& value) override { return Take(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }

    // The exchange returns false for the first object and true for one nested in it, which is
    // refused.
    bool start_object(std::size_t /*size*/) override { return !std::exchange(is_open_, true); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return true; }
    bool start_array(std::size_t /*size*/) override { return false; }
    bool end_array() override { return false; }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

private:
    static bool IsInt(number_integer_t value) {
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }

    bool Take(json value) {
        // A bare value such as 5 comes before any object has opened.
        if (!is_open_) return false;
        object[key_] = std::move(value);
        return true;
    }

    bool is_open_ = false;
    string_t key_;
};

}  // namespace

int Preferences::GetInt(std::string_view key) {
    const auto found = values.find(key);
    return found != values.end() && found->is_number_integer() ? found->get<int>() : 0;
}

std::string Preferences::GetString(std::string_view key) {
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : "";
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::Delete(std::string_view key) {
    if (values.erase(key) > 0) Save();
}

void Preferences::KeepDamaged(std::string_view key) {
    const std::string path = Files::DataFolder() + "/preferences." + PercentEncode(key, "-_");
    Log::Write("{} can't be used; its text is kept in {}.damaged", key, path);
    Files::KeepDamagedText(path, GetString(key));
}

void Preferences::Load() {
    // A file not yet there counts as an empty object; one that exists but can't be read gives
    // empty text, which fails to parse and is treated as damaged.
    const std::string text = Files::Exists(FilePath()) ? Files::Read(FilePath()).value_or("") : "{}";
    FlatObjectReader reader;
    if (json::sax_parse(text, &reader)) {
        values = std::move(reader.object);
        return;
    }
    Log::Write("{} is damaged; the preferences start afresh", FilePath());
    // Kept before a later Save can overwrite it.
    Files::KeepDamagedCopy(FilePath());
    values = json::object();
}
