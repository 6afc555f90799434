#include "engine/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"

namespace {

using nlohmann::json;

json values = json::object();

std::string FilePath() {
    return Files::DataFolder() + "/preferences.json";
}

void Save() {
    Files::Write(FilePath(), values.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
}

void Set(std::string_view key, json value) {
    json& slot = values[key];
    if (slot == value) return;
    slot = std::move(value);
    Save();
}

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

void Preferences::Load() {
    values = json::parse(Files::Exists(FilePath()) ? Files::Read(FilePath()).value_or("") : "{}", nullptr, false);
    if (values.is_object()) return;
    Log::Write("{} is damaged; the preferences start afresh", FilePath());
    Files::KeepDamagedCopy(FilePath());
    values = json::object();
}
