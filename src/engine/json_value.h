#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A value in a JSON text from outside. Reading never fails: what is missing or of another kind reads as empty.
/// It is cheap to copy and keeps its document alive.
class JsonValue {
public:
    /// A missing value.
    JsonValue() = default;
    /// Missing when the text is not JSON.
    static JsonValue Parse(std::string_view text);

    /// False when it is missing or null.
    bool Exists() const;
    bool IsObject() const;

    /// An object's member.
    JsonValue operator[](std::string_view key) const;
    /// An array's elements.
    std::vector<JsonValue> Items() const;
    /// An object's members.
    std::vector<std::pair<std::string, JsonValue>> Members() const;

    /// A string as it is, a number or a truth value as it is written.
    std::string Text() const;
    /// A whole number that fits, given as a number or as a string of digits.
    std::optional<int> ToInt() const;
    int Int() const { return ToInt().value_or(0); }
    bool IsTrue() const { return Text() == "true"; }

private:
    explicit JsonValue(std::shared_ptr<const nlohmann::json> value) : value_(std::move(value)) {}

    JsonValue Within(const nlohmann::json& part) const {
        return JsonValue(std::shared_ptr<const nlohmann::json>(value_, &part));
    }

    std::shared_ptr<const nlohmann::json> value_;
};
