#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// A program's arguments: "--help", options of the form "--name VALUE", and operands.
class CommandLine {
public:
    /// Throws a one-line reason for an option that is not among `known` or lacks its value, and for more than
    /// `most_operands` operands.
    CommandLine(int argc, const char* const* argv, std::initializer_list<std::string_view> known,
                std::size_t most_operands);

    bool WantsHelp() const { return wants_help_; }
    std::optional<std::string> Option(const std::string& name) const;
    const std::vector<std::string>& Operands() const { return operands_; }

private:
    bool wants_help_ = false;
    std::map<std::string, std::string> options_;
    std::vector<std::string> operands_;
};
