/*
 * Wraps a parsed document in small handles that can be chained without checks. A handle made by
 * Within points at one part but shares ownership of the whole document. A missing value is a null
 * pointer, and each reader tests for it before looking further.
 */
#include "engine/json_value.h"

#include <nlohmann/json.hpp>

#include "engine/text.h"

// Arrays and objects are never copied or written out here: both recurse, and outside text can nest without end.

JsonValue JsonValue::Parse(std::string_view text) {
    // The false turns off exceptions: malformed text comes back as a discarded value instead.
    auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    return document->is_discarded() ? JsonValue() : JsonValue(std::move(document));
}

bool JsonValue::Exists() const {
    return value_ && !value_->is_null();
}

bool JsonValue::IsObject() const {
    return value_ && value_->is_object();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    // The test comes first because at throws for an unknown key.
    return IsObject() && value_->contains(key) ? Within(value_->at(key)) : JsonValue();
}

std::vector<JsonValue> JsonValue::Items() const {
    std::vector<JsonValue> items;
    if (!value_ || !value_->is_array()) return items;
    // By reference, since Within keeps the element's address; that of a copy would dangle.
    for (const nlohmann::json& item : *value_) items.push_back(Within(item));
    return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    std::vector<std::pair<std::string, JsonValue>> members;
    if (!IsObject()) return members;
    for (const auto& [key, member] : value_->items()) members.emplace_back(key, Within(member));
    return members;
}

std::string JsonValue::Text() const {
    // Keeps dump to single values: 12 gives "12" and true gives "true", just as the string "true"
    // does.
    if (!Exists() || value_->is_structured()) return {};
    return value_->is_string() ? value_->get<std::string>() : value_->dump();
}

std::optional<int> JsonValue::ToInt() const {
    return ParseInteger(Text());
}
